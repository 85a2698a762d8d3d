/*
 * Declares the controls of the settings screen, most of them as small handlers on top of
 * ButtonClickHandler. MuteToggle fixes the order of a click and leaves two questions to its
 * subclasses: which mute to use and what to call the action. The vibration button is a plain
 * component with a similar pair of icons.
 */
#pragma once

#include "foundation/ui/button_click_handler.h"
#include "foundation/ui/panel.h"

namespace MorvaneSDK::Module::Audio {
// Only references to it are named here, so the full type is needed just where its methods are
// called.
class IAudioMute;
}

class SettingsPanel final : public Panel {
public:
    static void Describe(engine::Fields<SettingsPanel>& fields);
    void OnCloseClick();
};

/// Mutes and unmutes one of the audio players.
class MuteToggle : public ButtonClickHandler {
public:
    static void Describe(engine::Fields<MuteToggle>& fields);

private:
    // Asked anew at each use, so no toggle stores a reference to the audio player's mute.
    virtual MorvaneSDK::Module::Audio::IAudioMute& Mute() const = 0;
    /// What analytics is told of a click that turns it on, or off.
    virtual const char* ActionName(bool turnsOn) const = 0;

    // Brings the icons in line with the mute's present state, without a click.
    void StartAdditional() override { ShowLook(); }
    void ClickHandler() override;
    void ShowLook();

    // Active while the player is not muted. ShowLook switches it together with _off, so that one
    // of the two shows.
    engine::Ref<engine::Object> _on;
    engine::Ref<engine::Object> _off;
};

class SoundToggle final : public MuteToggle {
    MorvaneSDK::Module::Audio::IAudioMute& Mute() const override;
    const char* ActionName(bool turnsOn) const override { return turnsOn ? "sound_on" : "sound_off"; }
};

class MusicToggle final : public MuteToggle {
    MorvaneSDK::Module::Audio::IAudioMute& Mute() const override;
    const char* ActionName(bool turnsOn) const override { return turnsOn ? "music_on" : "music_off"; }
};

namespace CompleteProjectCoverTemplate {

// Its click arrives through the "OnClick" method that Describe registers, not through a
// ClickHandler override.
class VibroButtonSettings : public engine::Component {
public:
    static void Describe(engine::Fields<VibroButtonSettings>& fields);
    static bool HapticsSupportedIPhone6() { return false; }
    static bool HapticsSupportedIPad() { return false; }

    void OnClick();

private:
    // Shows the saved setting from the start, where nothing has been clicked yet.
    void BeforeFirstFrame() override { ShowLook(); }
    void ShowLook();

    engine::Ref<engine::Object> _on;
    engine::Ref<engine::Object> _off;
    engine::Ref<engine::Object> _settings;
};

}  // namespace CompleteProjectCoverTemplate

namespace Shimra {

class SettingsButton final : public ButtonClickHandler {
    void ClickHandler() override;
};

/// Shows the consent form again. It hides itself where there is no form.
class OpenCmpButton final : public ButtonClickHandler {
    void Enabled() override;
    void ClickHandler() override;
};

class OpenPrivacyPolicyButton final : public ButtonClickHandler {
    void ClickHandler() override;
};

class OpenTermsOfUseButton final : public ButtonClickHandler {
    void ClickHandler() override;
};

}  // namespace Shimra
