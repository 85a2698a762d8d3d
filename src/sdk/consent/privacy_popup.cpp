/*
 * Fills the privacy popup's two layouts and shows the one that suits the screen's width. Both are
 * filled once, on creation, so a turn of the screen only has to switch between them. The fit runs
 * before the first frame and again when the screen size changes: it rescales the canvas, moves the
 * safe area inside the insets, then picks and sizes a layout. The wording and the clicks both go
 * through the privacy policy service.
 */
#include "sdk/consent/privacy_popup.h"

#include "platform/device.h"
#include "platform/services.h"
#include "sdk/consent/privacy_policy_service.h"
#include "sdk/core/morvane.h"
#include "sdk/core/screen_services.h"

namespace MorvaneSDK {

using namespace engine;

namespace {

constexpr float UNITS_PER_INCH = 160;

IPrivacyPolicyService& Service() {
    return *Resolve<IPrivacyPolicyService>();
}

// Picked once, while a window is filled. Where TCF consent is needed, a user who has already
// accepted gets a different text from a new one. The result refers into `texts`, which must
// outlive it.
const std::string& DescriptionFrom(const PrivacyPolicyTexts& texts) {
    if (!Service().IsTcfGdprNeeded()) return texts.DefaultDescription;
    return Service().IsGdprAccepted() ? texts.DefaultToTcfDescription : texts.TcfDescription;
}

// The general acceptance comes first; the TCF one follows only where it is needed.
void Accept() {
    Service().AcceptPrivacyPolicy();
    if (Service().IsTcfGdprNeeded()) Service().AcceptTcfPrivacyPolicy();
}

// A limit of 0 or less means none. The result is cut to a whole unit: 180.5 without a limit gives
// 180, and 720 with a limit of 500 gives 500.
float Capped(float length, int limit) {
    return std::trunc(limit > 0 ? std::min(length, static_cast<float>(limit)) : length);
}

}  // namespace

void PrivacyWindowView::Describe(Fields<PrivacyWindowView>& fields) {
    fields.Add("_acceptButton", &PrivacyWindowView::_acceptButton)
        .Add("_privacyLinkButton", &PrivacyWindowView::_privacyLinkButton)
        .Add("_termsLinkButton", &PrivacyWindowView::_termsLinkButton)
        .Add("_popup", &PrivacyWindowView::_popup)
        .Add("_header", &PrivacyWindowView::_header)
        .Add("_description", &PrivacyWindowView::_description)
        .Add("_privacyLink", &PrivacyWindowView::_privacyLink)
        .Add("_termsLink", &PrivacyWindowView::_termsLink)
        .Add("_acceptLabel", &PrivacyWindowView::_acceptLabel)
        .Add("_icon", &PrivacyWindowView::_icon)
        .Add("_widthRelativeToScreen", &PrivacyWindowView::_widthRelativeToScreen)
        .Add("_heightRelativeToScreen", &PrivacyWindowView::_heightRelativeToScreen)
        .Add("_maxWidth", &PrivacyWindowView::_maxWidth)
        .Add("_maxHeight", &PrivacyWindowView::_maxHeight);
}

void PrivacyWindowView::SetTexts(const PrivacyPolicyTexts& texts, const std::string& description) {
    _header->SetText(texts.Header);
    _description->SetText(description);
    _privacyLink->SetText(texts.PrivacyPolicyLinkText);
    _termsLink->SetText(texts.TermsOfUseLinkText);
    _acceptLabel->SetText(texts.AcceptButton);
}

// Measures the view's own rectangle, so FitScreen calls it last, when the scale and the safe area
// are set.
void PrivacyWindowView::UpdateSize() {
    const Vec2 room = GetRect().Size();
    _popup->SetSizeDelta(
        {Capped(room.x * _widthRelativeToScreen, _maxWidth), Capped(room.y * _heightRelativeToScreen, _maxHeight)});
}

void PrivacyPolicyController::Describe(Fields<PrivacyPolicyController>& fields) {
    fields.Add("_safeArea", &PrivacyPolicyController::_safeArea)
        .Add("_canvas", &PrivacyPolicyController::_canvas)
        .Add("_landscapeStartWidth", &PrivacyPolicyController::_landscapeStartWidth)
        .Add("_portraitWindow", &PrivacyPolicyController::_portraitWindow)
        .Add("_landscapeWindow", &PrivacyPolicyController::_landscapeWindow)
        .Add("_defaultIcon", &PrivacyPolicyController::_defaultIcon);
}

void PrivacyPolicyController::Created() {
    // Turning the screen changes its size too.
    Resolve<ScreenOrientationService>()->OnScreenSizeChanged.Add(this, &PrivacyPolicyController::FitScreen);
    Fill(*_portraitWindow);
    Fill(*_landscapeWindow);
}

void PrivacyPolicyController::Fill(PrivacyWindowView& window) {
    const auto* given = Resolve<PrivacyPolicyTexts>();
    const PrivacyPolicyTexts texts = given ? *given : PrivacyPolicyTexts::Defaults();
    window.SetTexts(texts, DescriptionFrom(texts));
    const auto& appIcon = Morvane::Settings().AppIconTexture;
    window.SetIcon(appIcon.IsSet() ? appIcon.Load() : _defaultIcon);

    window.AcceptButton().onClick.Add(Accept);
    window.PrivacyLinkButton().onClick.Add([] { Service().OpenPrivacyPolicyLink(); });
    window.TermsLinkButton().onClick.Add([] { Service().OpenTermsOfUseLink(); });
}

void PrivacyPolicyController::FitScreen() {
    // The screen's logical pixels change their size when it turns, so the scale is taken anew.
    _canvas->SetScaleFactor(platform::Get<platform::IDevice>().Dpi() / UNITS_PER_INCH);
    // The width tested below depends on the scale and on these anchors. At 480 dpi the scale is 3,
    // so 1080 pixels without insets make 360 units, which is portrait, and 2400 make 800, which is
    // landscape.
    UpdateSafeArea();

    const bool isLandscape = _safeArea->Size().x >= static_cast<float>(_landscapeStartWidth);
    _portraitWindow->Owner().SetActive(!isLandscape);
    _landscapeWindow->Owner().SetActive(isLandscape);
    (isLandscape ? _landscapeWindow : _portraitWindow)->UpdateSize();
}

void PrivacyPolicyController::UpdateSafeArea() {
    const Insets insets = Resolve<ScreenUtility>()->GetScreenInsets();
    // Anchors are fractions of the screen, lower left corner first: a top inset of 100 on a height
    // of 2000 puts the upper edge at 0.95.
    _safeArea->SetAnchors({glm::abs(Vec2(insets.Left, insets.Bottom) / Screen::Size()),
                           Vec2(1) - glm::abs(Vec2(insets.Right, insets.Top) / Screen::Size())});
    // With no extra size, the rectangle ends exactly at its anchors.
    _safeArea->SetSizeDelta({0, 0});
}

}  // namespace MorvaneSDK
