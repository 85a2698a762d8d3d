/*
 * Lays out the cross-promotion banner, animates it and counts how long its creative has been on
 * view. `Show` fills and arranges the view and starts two routines: one pulses the download
 * button, the other waits out the viewing time and raises `OnAdFullyWatched`. `Refresh` swaps the
 * creative without a new layout, and `Hide` ends it all and reports the close.
 * `_bannerAdsAdContent` is the creative on view, or null.
 */
#include "sdk/crosspromo/banner_view.h"

#include "sdk/core/morvane.h"
#include "sdk/core/routine_runner.h"
#include "sdk/core/screen_services.h"

namespace MorvaneSDK {

using namespace engine;

namespace {

constexpr float FULL_WIDTH_HEIGHT = 150;
constexpr float SCALE_DURATION = 0.3f;
constexpr float PAUSE_DURATION = 1;
constexpr float SCALE_MULTIPLIER = 1.1f;

struct BannerLayout {
    Vec2 anchor;
    Align alignment = Align::Center;
    engine::Insets padding;
};

// Sizes are in canvas units, not pixels: at a canvas scale of 2, 320x50 covers 640x100 pixels.
Vec2 SizeOf(const CrossPromoAdBannerSettings& settings, float canvasWidth) {
    switch (settings._sizeType) {
        case BannerSizeType::BannerType_320x50: return {320, 50};
        case BannerSizeType::BannerType_300x250: return {300, 250};
        case BannerSizeType::BannerType_728x90: return {728, 90};
        case BannerSizeType::BannerType_160x600: return {160, 600};
        case BannerSizeType::BannerType_FullWidth: return {canvasWidth, FULL_WIDTH_HEIGHT};
        case BannerSizeType::BannerType_Custom: return settings._customBannerSize;
    }
    return {};
}

// The anchor also serves as the pivot, so {0.5, 1} is the middle of the top edge. Only the insets
// of the edges that the position names are passed on; the others stay zero.
BannerLayout LayoutAt(BannerPosition position, const engine::Insets& safe) {
    switch (position) {
        case BannerPosition::Top: return {{0.5f, 1}, Align::Center, {.top = safe.top}};
        case BannerPosition::Bottom: return {{0.5f, 0}, Align::Center, {.bottom = safe.bottom}};
        case BannerPosition::TopLeft: return {{0, 1}, Align::Left, {.left = safe.left, .top = safe.top}};
        case BannerPosition::TopRight: return {{1, 1}, Align::Right, {.top = safe.top, .right = safe.right}};
        case BannerPosition::BottomLeft: return {{0, 0}, Align::Left, {.left = safe.left, .bottom = safe.bottom}};
        case BannerPosition::BottomRight: return {{1, 0}, Align::Right, {.right = safe.right, .bottom = safe.bottom}};
    }
    return {};
}

engine::Insets SafeInsets(float canvasScale) {
    const Insets pixels = ScreenUtility::SafeAreaInsets();
    // Pixels become canvas units and the fraction is dropped: 100 pixels at scale 3 give 33.
    const auto units = [&](int inset) { return std::trunc(static_cast<float>(inset) / canvasScale); };
    return {units(pixels.Left), units(pixels.Top), units(pixels.Right), units(pixels.Bottom)};
}

Routine ScaleOverTime(Ref<Object> object, Vec3 from, Vec3 to) {
    for (float elapsed = 0; elapsed < SCALE_DURATION; elapsed += Time::Delta()) {
        object->SetLocalScale(Lerp(from, to, elapsed / SCALE_DURATION));
        co_await NextFrame{};
    }
    // The last step of the loop falls short of the end, so the exact scale is set here.
    object->SetLocalScale(to);
}

}  // namespace

void CrossPromoBannerView::Describe(Fields<CrossPromoBannerView>& fields) {
    fields.Add("_bannerButton", &CrossPromoBannerView::_bannerButton)
        .Add("_viewRect", &CrossPromoBannerView::_viewRect)
        .Add("_backgroundImage", &CrossPromoBannerView::_backgroundImage)
        .Add("_contentContainer", &CrossPromoBannerView::_contentContainer)
        .Add("_coreContentImage", &CrossPromoBannerView::_coreContentImage)
        .Add("_downloadImage", &CrossPromoBannerView::_downloadImage)
        .Add("_layoutGroup", &CrossPromoBannerView::_layoutGroup);
}

void CrossPromoBannerView::Show(const CrossPromoAdBannerSettings& settings, const Content& content, float canvasScale) {
    // Kept for later, as `Arrange` and `WaitForRefresh` read the settings after this call too.
    _settings = settings;
    // An inactive object ends its routines, so it is made active before any are started.
    Owner().SetActive(true);
    _bannerButton->SetInteractable(true);
    // Has to come before `Arrange`, which does nothing without a content and measures the
    // content's art.
    Refresh(content);
    Arrange(canvasScale);
    // Showing again without a `Hide` keeps the running pulse. A second one could take a half-grown
    // button for its normal size.
    if (!_pulseRoutine.IsRunning()) _pulseRoutine = StartRoutine(Pulse());
    content->OnAdShow();
}

void CrossPromoBannerView::Refresh(const Content& content) {
    // The same content keeps the time it has gathered, and another starts from zero. After `Hide`
    // the field is null, so even the same content starts afresh.
    if (std::exchange(_bannerAdsAdContent, content) != content) _bannerWatchTime = 0;
    FillVisuals();
    // Two waits at once would both add to `_bannerWatchTime`.
    _refreshRoutine.Stop();
    _refreshRoutine = StartRoutine(WaitForRefresh());
}

void CrossPromoBannerView::Hide() {
    // This ends both routines.
    Owner().SetActive(false);
    _bannerButton->SetInteractable(false);
    // The pulse may have been cut off halfway, and the next one takes the scale it finds as the
    // normal size.
    _downloadImage->Owner().SetLocalScale(Vec3(1));
    // The field is emptied before the event, so a second `Hide`, even from a listener, reports no
    // second close.
    if (const Content shown = std::exchange(_bannerAdsAdContent, nullptr))
        shown->OnAdClose(AdActionResultType::Success);
}

void CrossPromoBannerView::Arrange(float canvasScale) {
    // A change of screen size also leads here, and there may be no banner then.
    if (!_bannerAdsAdContent) return;
    const Vec2 size = SizeOf(_settings, Screen::WIDTH / canvasScale);
    engine::Insets safe = SafeInsets(canvasScale);
    const auto artHeight = static_cast<float>(_bannerAdsAdContent->ContentSprite->Size().y);
    // The bottom inset is held to half of what the art's height exceeds the banner's by: art of 90
    // on a banner of 50 allows 20, so an inset of 34 becomes 20.
    safe.bottom = std::min(safe.bottom, std::trunc((artHeight - size.y) / 2));

    const BannerLayout layout = LayoutAt(_settings._position, safe);
    // Both anchors are the same point, so the banner keeps its own size instead of stretching with
    // its parent. With the pivot there too, offset zero puts it right against its edge or corner.
    _viewRect->SetAnchors({layout.anchor, layout.anchor});
    _viewRect->SetPivot(layout.anchor);
    _viewRect->SetSize(size);
    _viewRect->SetAnchoredPosition({0, 0});
    _layoutGroup->SetAlignment(layout.alignment);
    _layoutGroup->SetPadding(layout.padding);
}

void CrossPromoBannerView::FillVisuals() {
    const BannerAdsAdContent& content = *_bannerAdsAdContent;
    _backgroundImage->SetSprite(content.BackgroundSprite);
    // White leaves the sprite's own colours as they are; without a sprite the creative's colour
    // fills the area.
    _backgroundImage->SetColor(content.BackgroundSprite ? WHITE : content.AdData.BackgroundColor);
    _coreContentImage->SetSprite(content.ContentSprite);
    Rect& art = _coreContentImage->GetRect();
    // The height is given as a difference from the container's: art of 90 in a container of 50
    // gets 40.
    art.SetSizeDelta({0, static_cast<float>(content.ContentSprite->Size().y) - _contentContainer->Size().y});
    art.SetAnchoredPosition({0, 0});
    _downloadImage->SetSprite(content.DownloadButtonSprite);
}

void CrossPromoBannerView::Click() {
    // The local copy keeps the content alive while its listeners run, even if one of them hides
    // the banner.
    if (const Content shown = _bannerAdsAdContent) shown->OnAdClicked();
}

Routine CrossPromoBannerView::Pulse() {
    const Ref<Object> button = _downloadImage->Owner();
    // Read once, so that each round starts from the same scale and the button doesn't creep in
    // size.
    const Vec3 rest = button->LocalScale();
    while (true) {
        // A round takes about 1.6 seconds: 0.3 to grow by a tenth, 0.3 to shrink back and 1 at
        // rest.
        co_await ScaleOverTime(button, rest, rest * SCALE_MULTIPLIER);
        co_await ScaleOverTime(button, rest * SCALE_MULTIPLIER, rest);
        co_await Seconds{PAUSE_DURATION};
    }
}

Routine CrossPromoBannerView::WaitForRefresh() {
    // A listener may call `Refresh` during the event below and so replace the member. The copy
    // keeps the watched content alive until its event is done.
    const Content watched = _bannerAdsAdContent;
    // Waits only for what is left: with a `refreshTime` of 30 and 12 seconds counted, 18 more. The
    // time is added as it passes, so a wait that is cut short isn't lost for the same content.
    co_await RoutinesUtility::WaitWithoutBackgroundTime(_settings.refreshTime - _bannerWatchTime,
                                                        [this](float seconds) { _bannerWatchTime += seconds; });
    watched->OnAdFullyWatched();
}

void CrossPromoAdViewCanvas::Describe(Fields<CrossPromoAdViewCanvas>& fields) {
    fields.Add("_crossPromoBannerView", &CrossPromoAdViewCanvas::_crossPromoBannerView);
}

void CrossPromoAdViewCanvas::Created() {
    // Made inactive directly, since there is no content yet whose close `Hide` could report.
    _crossPromoBannerView->Owner().SetActive(false);
    Owner().KeepAcrossLoads();
    // A new screen size can change the scale and the insets, so the scale is asked for anew at
    // each call.
    Resolve<ScreenOrientationService>()->OnScreenSizeChanged.Add(
        this, [this] { _crossPromoBannerView->Arrange(CanvasScale()); });
}

void CrossPromoAdViewCanvas::Show(const CrossPromoAdBannerSettings& settings,
                                  const CrossPromoBannerView::Content& content) {
    _crossPromoBannerView->Show(settings, content, CanvasScale());
}

}  // namespace MorvaneSDK
