#pragma once

#include <memory>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "sdk/crosspromo/ad_content.h"
#include "sdk/crosspromo/cross_promo_settings.h"

namespace MorvaneSDK {

/// Draws one banner creative, and says when it has been seen for long enough.
class CrossPromoBannerView : public engine::Component {
public:
    using Content = std::shared_ptr<BannerAdsAdContent>;

    static void Describe(engine::Fields<CrossPromoBannerView>& fields);

    void Show(const CrossPromoAdBannerSettings& settings, const Content& content, float canvasScale);
    /// Changes the creative of a banner that is showing.
    void Refresh(const Content& content);
    void Hide();
    /// Places a banner that is showing anew, for a canvas of this scale.
    void Arrange(float canvasScale);

private:
    void Created() override { _bannerButton->onClick.Add(this, &CrossPromoBannerView::Click); }

    void Click();
    void FillVisuals();
    engine::Routine Pulse();
    engine::Routine WaitForRefresh();

    engine::Ref<engine::Button> _bannerButton;
    engine::Ref<engine::Rect> _viewRect;
    engine::Ref<engine::Image> _backgroundImage;
    engine::Ref<engine::Rect> _contentContainer;
    engine::Ref<engine::Image> _coreContentImage;
    engine::Ref<engine::Image> _downloadImage;
    engine::Ref<engine::LayoutGroup> _layoutGroup;

    CrossPromoAdBannerSettings _settings;
    Content _bannerAdsAdContent;
    float _bannerWatchTime = 0;  ///< Foreground seconds that the current creative has been seen.
    engine::RoutineHandle _refreshRoutine;
    engine::RoutineHandle _pulseRoutine;
};

/// The banner's own canvas, kept across scene loads.
class CrossPromoAdViewCanvas : public engine::Component {
public:
    static void Describe(engine::Fields<CrossPromoAdViewCanvas>& fields);

    void Show(const CrossPromoAdBannerSettings& settings, const CrossPromoBannerView::Content& content);
    void Refresh(const CrossPromoBannerView::Content& content) { _crossPromoBannerView->Refresh(content); }
    void Hide() { _crossPromoBannerView->Hide(); }

private:
    void Created() override;
    float CanvasScale() const { return Get<engine::Canvas>()->ScaleFactor(); }

    engine::Ref<CrossPromoBannerView> _crossPromoBannerView;
};

}  // namespace MorvaneSDK
