/*
 * Supplies the steps in which the two cross-promotion ad types differ: making, checking, showing
 * and hiding a content. A banner content is made bare and gets its images just before the canvas
 * shows it, while an in-game content has its clip or path from the start.
 */
#include "sdk/crosspromo/ad_sources.h"

#include "engine/video/video_player.h"
#include "sdk/core/morvane.h"

namespace MorvaneSDK {

// The creative isn't needed here, because the check and `Fill` take their paths from the content's
// `AdData`, which has to be set before either runs.
CommonAdSource::Content BannerAdsSource::LoadAdContent(const CrossPromoAdData&) {
    return std::make_shared<BannerAdsAdContent>();
}

bool BannerAdsSource::IsAdContentValid(const AdContent& content, std::string& error) {
    // The background isn't checked, since the view can do with a plain colour instead.
    if (!_providers.LoadSprite(content.AdData.ContentPath)) {
        error = "Banner image is not loaded.";
    } else if (!_providers.LoadSprite(content.AdData.DownloadButtonPath)) {
        error = "Banner download button image is not loaded.";
    }
    // The result rests on `error` alone, so it has to be empty on entry.
    return error.empty();
}

std::shared_ptr<BannerAdsAdContent> BannerAdsSource::Fill(const Content& content) const {
    // The cast isn't checked at run time: the content has to be one that this source's
    // `LoadAdContent` made.
    const auto banner = std::static_pointer_cast<BannerAdsAdContent>(content);
    banner->BackgroundSprite = _providers.LoadSprite(banner->AdData.BackgroundPath);
    banner->ContentSprite = _providers.LoadSprite(banner->AdData.ContentPath);
    banner->DownloadButtonSprite = _providers.LoadSprite(banner->AdData.DownloadButtonPath);
    return banner;
}

void BannerAdsSource::ShowAdContent(const std::string& placement, const Content& content) {
    CommonAdSource::ShowAdContent(placement, content);
    if (_canvas) _canvas->Show(Morvane::Settings()._crossPromoSettings._bannerSettings, Fill(content));
}

void BannerAdsSource::HideAdContent(const Content& content, const AdCallback& callback) {
    if (_canvas) {
        // `CrossPromoBannerView::Hide` raises `OnAdClose` itself. Raising it here as well would
        // report one close twice.
        _canvas->Hide();
    } else {
        content->OnAdClose(AdActionResultType::Success);
    }
    Answer(callback, AdActionResultType::Success);
}

void BannerAdsSource::FullyWatchAdContentReaction() {
    const Content next = CheckoutAdContentToShow({}, true);
    // With nothing to follow it, the present banner stays up.
    if (!next) return;
    _canvas->Refresh(Fill(next));
    RefreshAdContent(next);
}

CommonAdSource::Content InGameAdsSource::LoadAdContent(const CrossPromoAdData& data) {
    auto content = std::make_shared<InGameAdsAdContent>();
    // A clip from the resources is loaded now; for other sources only the path is handed on.
    if (data.SourceType == ContentSourceType::Resources) {
        content->VideoClip = _providers.LoadVideo(data.SourceType, data.ContentPath);
    } else {
        content->VideoFilePath = data.ContentPath;
    }
    return content;
}

bool InGameAdsSource::IsAdContentValid(const AdContent& content, std::string& error) {
    const bool needsClip = content.AdData.SourceType == ContentSourceType::Resources;
    // A path isn't tried here, so content that has only a path passes this check.
    if (needsClip && !static_cast<const InGameAdsAdContent&>(content).VideoClip) error = "Video is not loaded.";
    return error.empty();
}

void InGameAdsSource::HideAdContent(const Content& content, const AdCallback& callback) {
    Answer(callback, AdActionResultType::Success);
    content->OnAdClose(AdActionResultType::Success);
}

}  // namespace MorvaneSDK
