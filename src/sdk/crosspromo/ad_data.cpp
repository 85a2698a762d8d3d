/*
 * Turns the JSON creative list into banner and in-game creatives, and classifies single creatives
 * by path and by app. `Read` parses the text and calls `ReadCreatives` for each ad type, which
 * picks one art per promotion with `FindArt` and drops the entries that can't be used.
 */
#include "sdk/crosspromo/ad_data.h"

#include <nlohmann/json.hpp>

#include "engine/assets/codec.h"
#include "platform/device.h"
#include "platform/services.h"
#include "sdk/core/logger.h"

namespace MorvaneSDK {
namespace {

using nlohmann::json;

/// Transparent when the digits are no colour.
engine::Color ReadColor(const std::string& hexDigits) {
    try {
        // The list gives the digits without the leading `#` that the decoder is handed here.
        return engine::Decode<engine::Color>(engine::Data("#" + hexDigits));
    } catch (const engine::ContentError&) {
        return {0, 0, 0, 0};
    }
}

// The wanted types form the outer loop, so preference beats position: for IMAGE before VIDEO, a
// promotion that lists a video and then an image yields the image. The result points into
// `promotion` and is valid only as long as that is.
const json* FindArt(const json& promotion, std::initializer_list<std::string_view> contentTypes) {
    const auto arts = promotion.find("ArtInfoModels");
    if (arts == promotion.end()) return nullptr;
    for (const std::string_view type : contentTypes) {
        for (const json& art : *arts) {
            if (art.value("ContentType", "") == type) return &art;
        }
    }
    return nullptr;
}

/// `contentTypes` are the kinds of art that will do, best first.
std::vector<CrossPromoAdData> ReadCreatives(const json& promotions,
                                            std::initializer_list<std::string_view> contentTypes) {
    std::vector<CrossPromoAdData> creatives;
    for (const json& promotion : promotions) {
        const json* art = FindArt(promotion, contentTypes);
        // A promotion that has only IMAGE art is skipped for in-game ads but can still give a
        // banner.
        if (!art) continue;
        const std::string contentPath = art->value("ContentPath", "");
        CrossPromoAdData creative{
            .CreativeName = promotion.value("CreativeName", ""),
            .CreativeId = promotion.value("CreativeId", ""),
            .AppName = promotion.value("AppName", ""),
            .CampaignName = promotion.value("CampaignName", ""),
            .AndroidAppId = promotion.value("AndroidAppId", ""),
            .IOSAppId = promotion.value("IOSAppId", ""),
            .StoreId = promotion.value("StoreId", ""),
            .ContentPath = contentPath,
            .SourceType = CrossPromoUtils::GetContentTypeForCurrentPath(contentPath),
            .BackgroundPath = art->value("BackgroundPath", ""),
            .DownloadButtonPath = art->value("DownloadButtonPath", ""),
            .BackgroundColor = ReadColor(art->value("BackgroundColor", "")),
        };
        // `AndroidAppId` is required on every platform, so an entry with only an `IOSAppId` is
        // dropped too. The second test keeps a game from advertising itself.
        if (creative.AndroidAppId.empty() || CrossPromoUtils::IsCreativeForThisApp(creative)) continue;
        creatives.push_back(std::move(creative));
    }
    return creatives;
}

}  // namespace

AdSourcesConfiguration AdSourcesConfiguration::Read(std::string_view text) {
    try {
        const json model = json::parse(text);
        // A missing section becomes a JSON null, which the loop in `ReadCreatives` passes over
        // zero times.
        return {.Banner = ReadCreatives(model.value("CrossPromoBanner", json()), {"IMAGE", "VIDEO"}),
                .InGameAds = ReadCreatives(model.value("CrossPromoInGameAds", json()), {"VIDEO"})};
    } catch (const json::exception& error) {
        // This catches malformed text and also a field of the wrong type, such as a number for
        // `AppName`. One bad field therefore empties both lists, not just its own.
        LogError("{}", error.what());
        return {};
    }
}

std::vector<CrossPromoAdType> AdSourcesConfiguration::AffectedAdTypes() const {
    std::vector<CrossPromoAdType> types;
    if (!Banner.empty()) types.push_back(CrossPromoAdType::Banner);
    if (!InGameAds.empty()) types.push_back(CrossPromoAdType::InGameAds);
    return types;
}

ContentSourceType CrossPromoUtils::GetContentTypeForCurrentPath(std::string_view path) {
    if (path.starts_with(RESOURCES_PREFIX)) return ContentSourceType::Resources;
    if (path.starts_with(URL_PREFIX)) return ContentSourceType::Url;
    if (path.starts_with(ATLAS_PREFIX)) return ContentSourceType::Atlas;
    return ContentSourceType::None;
}

bool CrossPromoUtils::IsCreativeForThisApp(const CrossPromoAdData& creative) {
    const std::string& identifier = platform::Get<platform::IDevice>().App().identifier;
    // An unknown identifier must match nothing. Without the first test it would equal the empty
    // `IOSAppId` of a creative that has none, and that creative would be dropped.
    return !identifier.empty() && (identifier == creative.AndroidAppId || identifier == creative.IOSAppId);
}

}  // namespace MorvaneSDK
