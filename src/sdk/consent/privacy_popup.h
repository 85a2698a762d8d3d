/*
 * Declares the popup's view, which holds the widgets of one layout, and the controller that owns
 * the choice between two such views. The controller pushes texts, icon and click handlers into
 * both views, then activates one and asks it to size itself. The views decide nothing about
 * consent.
 */
#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "sdk/consent/privacy_policy_texts.h"

namespace MorvaneSDK {

/// The privacy popup as laid out for one shape of screen.
class PrivacyWindowView : public engine::Widget {
public:
    static void Describe(engine::Fields<PrivacyWindowView>& fields);

    // The description comes separately because `texts` holds several, and the caller has to
    // choose.
    void SetTexts(const PrivacyPolicyTexts& texts, const std::string& description);
    void SetIcon(const engine::Ref<engine::Sprite>& icon) { _icon->SetSprite(icon); }
    void UpdateSize();

    engine::Button& AcceptButton() const { return *_acceptButton; }
    engine::Button& PrivacyLinkButton() const { return *_privacyLinkButton; }
    engine::Button& TermsLinkButton() const { return *_termsLinkButton; }

private:
    // These references are used without a null check, so a layout has to set them all.
    engine::Ref<engine::Button> _acceptButton;
    engine::Ref<engine::Button> _privacyLinkButton;
    engine::Ref<engine::Button> _termsLinkButton;
    engine::Ref<engine::Rect> _popup;
    engine::Ref<engine::Text> _header;
    engine::Ref<engine::Text> _description;
    engine::Ref<engine::Text> _privacyLink;
    engine::Ref<engine::Text> _termsLink;
    engine::Ref<engine::Text> _acceptLabel;
    engine::Ref<engine::Image> _icon;
    // A share of the view's own size, applied before the limits below: 0.5 of 800 units is 400.
    float _widthRelativeToScreen = 1;
    float _heightRelativeToScreen = 1;
    int _maxWidth = 0;   ///< 0 for no limit.
    int _maxHeight = 0;  ///< 0 for no limit.
};

/// The popup that asks the user to accept the terms. Its canvas has 160 units to the inch.
class PrivacyPolicyController : public engine::Component {
public:
    static void Describe(engine::Fields<PrivacyPolicyController>& fields);

private:
    void Created() override;
    // Gives the first fit; later ones come from the screen size event that Created subscribes to.
    void BeforeFirstFrame() override { FitScreen(); }

    void Fill(PrivacyWindowView& window);
    void FitScreen();
    void UpdateSafeArea();

    engine::Ref<engine::Rect> _safeArea;
    engine::Ref<engine::Canvas> _canvas;
    // In canvas units, measured inside the safe area: 480 is still portrait, 481 is landscape.
    int _landscapeStartWidth = 481;
    engine::Ref<PrivacyWindowView> _portraitWindow;
    engine::Ref<PrivacyWindowView> _landscapeWindow;
    // Shown when the settings name no app icon.
    engine::Ref<engine::Sprite> _defaultIcon;
};

}  // namespace MorvaneSDK
