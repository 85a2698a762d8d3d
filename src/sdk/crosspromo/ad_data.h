#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "sdk/ads/ad_types.h"

namespace MorvaneSDK {

/// What reports call the cross-promotion, as if it were a mediation.
inline constexpr const char* CROSS_PROMO_NAME = "CrossPromo";

/// The same bits as in `AdType`.
NAMED_ENUM(CrossPromoAdType, None = 0, Banner = 4, InGameAds = 8);

enum class ContentSourceType { None, Resources, Url, Atlas };

/// One creative: an ad for another of the maker's games.
struct CrossPromoAdData {
    std::string CreativeName, CreativeId, AppName, CampaignName;
    std::string AndroidAppId, IOSAppId, StoreId;
    std::string ContentPath;
    ContentSourceType SourceType = ContentSourceType::None;

    /// Banners only.
    std::string BackgroundPath, DownloadButtonPath;
    engine::Color BackgroundColor{0, 0, 0, 0};

    bool operator==(const CrossPromoAdData&) const = default;
};

/// The usable creatives of a creative list, in its order.
struct AdSourcesConfiguration {
    /// Text that can't be read is logged, and gives no creatives.
    static AdSourcesConfiguration Read(std::string_view json);

    /// The types that have a creative, banners first.
    std::vector<CrossPromoAdType> AffectedAdTypes() const;

    std::vector<CrossPromoAdData> Banner;
    std::vector<CrossPromoAdData> InGameAds;
};

namespace CrossPromoUtils {

inline constexpr std::string_view RESOURCES_PREFIX = "file://";
inline constexpr std::string_view URL_PREFIX = "https://";
inline constexpr std::string_view ATLAS_PREFIX = "atlas://";

ContentSourceType GetContentTypeForCurrentPath(std::string_view path);
bool IsCreativeForThisApp(const CrossPromoAdData& creative);

}  // namespace CrossPromoUtils

inline AdType ToAdType(CrossPromoAdType type) {
    return static_cast<AdType>(type);
}

inline CrossPromoAdType AdTypeToCrossPromoAdType(AdType type) {
    return type == AdType::Banner || type == AdType::InGameAds ? static_cast<CrossPromoAdType>(type)
                                                               : CrossPromoAdType::None;
}

}  // namespace MorvaneSDK
