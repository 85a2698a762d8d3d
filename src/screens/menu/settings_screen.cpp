/*
 * Handles the clicks of the settings screen and of the button that opens it. The audio toggles
 * share one click path in MuteToggle and differ in the mute object and the analytics names they
 * supply. Vibration is kept as a 0 or 1 in the saves instead. In both cases the state is written
 * first and the icons are then redrawn from it. The consent and policy buttons pass their clicks
 * straight on.
 */
#include "screens/menu/settings_screen.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/saves/saves.h"
#include "foundation/ui/ui.h"
#include "sdk/analytics/events_analytics_screens.h"
#include "sdk/audio/audio_player_service.h"
#include "sdk/consent/morvane_privacy_policy.h"

using namespace engine;
using MorvaneSDK::MorvanePrivacyPolicy;
using MorvaneSDK::Module::Audio::IAudioMute;

void SettingsPanel::Describe(Fields<SettingsPanel>& fields) {
    fields.Base<Panel>().Method("OnCloseClick", &SettingsPanel::OnCloseClick);
}

void SettingsPanel::OnCloseClick() {
    UI::Instance()->Back();
}

void MuteToggle::Describe(Fields<MuteToggle>& fields) {
    fields.Base<ButtonClickHandler>().Add("_on", &MuteToggle::_on).Add("_off", &MuteToggle::_off);
}

void MuteToggle::ClickHandler() {
    const bool wasMuted = Mute().IsMuted();
    // A click on a muted player turns it on, so wasMuted serves as turnsOn: SoundToggle reports
    // "sound_on" when it was muted.
    EventsAnalyticsScreens::ScreenActionEvent(EventsAnalyticsScreens::Screen::settings, ActionName(wasMuted));
    Mute().SetIsMuted(!wasMuted);
    ShowLook();
}

void MuteToggle::ShowLook() {
    // Reads the mute object again instead of taking a value from the caller, so the same method
    // serves start-up and clicks.
    _on->SetActive(!Mute().IsMuted());
    _off->SetActive(Mute().IsMuted());
}

IAudioMute& SoundToggle::Mute() const {
    // Sound stands for the one-shot player. Music has a mute of its own, so each toggle works on
    // its own player.
    return AudioManager::AudioPlayer().OneShot().AudioMute();
}

IAudioMute& MusicToggle::Mute() const {
    return AudioManager::AudioPlayer().Music().AudioMute();
}

namespace CompleteProjectCoverTemplate {

void VibroButtonSettings::Describe(Fields<VibroButtonSettings>& fields) {
    fields.Add("_on", &VibroButtonSettings::_on)
        .Add("_off", &VibroButtonSettings::_off)
        .Add("_settings", &VibroButtonSettings::_settings)
        .Method("OnClick", &VibroButtonSettings::OnClick);
}

void VibroButtonSettings::OnClick() {
    // A saved 0 becomes 1 and is reported as "vibration_on"; a saved 1 becomes 0 and is reported
    // as "vibration_off".
    const bool turnsOn = Saves::VibrationSetting.Value() == 0;
    Saves::VibrationSetting.SetValue(turnsOn ? 1 : 0);
    // Has to follow SetValue, because ShowLook reads the saved setting.
    ShowLook();
    EventsAnalyticsScreens::ScreenActionEvent(EventsAnalyticsScreens::Screen::settings,
                                              turnsOn ? "vibration_on" : "vibration_off");
}

void VibroButtonSettings::ShowLook() {
    const bool isOn = Saves::VibrationSetting.Value() == 1;
    _on->SetActive(isOn);
    _off->SetActive(!isOn);
}

}  // namespace CompleteProjectCoverTemplate

namespace Shimra {

void SettingsButton::ClickHandler() {
    UI::Instance()->Open(PanelId::Settings);
    // Counted under the main screen, unlike the toggles' events, which go under settings.
    EventsAnalyticsScreens::ScreenActionEvent(EventsAnalyticsScreens::Screen::main, "settings");
}

void OpenCmpButton::Enabled() {
    if (!MorvanePrivacyPolicy::IsConsentFormAvailable()) Owner().SetActive(false);
}

void OpenCmpButton::ClickHandler() {
    MorvanePrivacyPolicy::ShowUpdateConsentForm();
}

void OpenPrivacyPolicyButton::ClickHandler() {
    MorvanePrivacyPolicy::ShowPrivacyPolicy();
}

void OpenTermsOfUseButton::ClickHandler() {
    MorvanePrivacyPolicy::ShowTermsOfUse();
}

}  // namespace Shimra
