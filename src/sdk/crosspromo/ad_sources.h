/*
 * Declares the two concrete sources, each of which gives `CommonAdSource` its ad type and its own
 * steps. The banner source drives a canvas, while the in-game source leaves the showing to a
 * separate controller.
 */
#pragma once

#include "sdk/crosspromo/banner_view.h"
#include "sdk/crosspromo/common_ad_source.h"

namespace MorvaneSDK {

class BannerAdsSource : public CommonAdSource {
public:
    /// Without a canvas no banner is shown.
    explicit BannerAdsSource(engine::Ref<CrossPromoAdViewCanvas> canvas)
        : CommonAdSource(CrossPromoAdType::Banner), _canvas(std::move(canvas)) {}

    void ShowAdContent(const std::string& placement, const Content& content) override;

private:
    Content LoadAdContent(const CrossPromoAdData& data) override;
    bool IsAdContentValid(const AdContent& content, std::string& error) override;
    void HideAdContent(const Content& content, const AdCallback& callback) override;
    void FullyWatchAdContentReaction() override;

    // Writes the sprites into the given content and returns that same object under its real type,
    // not a copy.
    std::shared_ptr<BannerAdsAdContent> Fill(const Content& content) const;

    // May be empty, so showing and hiding test it first.
    engine::Ref<CrossPromoAdViewCanvas> _canvas;
};

/// Its contents are played by an `InGameAdsViewController`, which checks them out itself.
class InGameAdsSource : public CommonAdSource {
public:
    // `ShowAdContent` isn't overridden here, so the base class's version runs unchanged.
    InGameAdsSource() : CommonAdSource(CrossPromoAdType::InGameAds) {}

private:
    Content LoadAdContent(const CrossPromoAdData& data) override;
    bool IsAdContentValid(const AdContent& content, std::string& error) override;
    void HideAdContent(const Content& content, const AdCallback& callback) override;
};

}  // namespace MorvaneSDK
