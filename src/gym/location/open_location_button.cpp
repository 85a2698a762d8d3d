/*
 * Runs the start screen's button into the gym. Each time it is enabled, UpdateUI compares the
 * completed levels with the level that opens the gym, then dresses the button as locked, as an
 * invitation to the first visit, or as plain open. OpenLocation moves the tutorial on, starts
 * loading the scene and covers it with the fade panel. From then on _isOpen blocks further presses
 * until OnCloseMeta arrives.
 */
#include "gym/location/open_location_button.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/events/game_events.h"
#include "foundation/saves/saves.h"
#include "foundation/startup/game_settings_manager.h"
#include "foundation/ui/ui.h"
#include "foundation/utils/function_timer.h"
#include "gym/location/location.h"
#include "gym/tutorial_steps.h"
#include "gym/visibility.h"
#include "sdk/analytics/events_analytics.h"
#include "sdk/analytics/events_meta_tutorial.h"

using namespace engine;
using Shimrea::Utils::FunctionTimer;

namespace {

constexpr float FINGER_DELAY = 0.7f;
constexpr float CLICKABLE_DELAY = 0.5f;

DataProvider CurrentLocation() {
    return DataProvider(ShimraManager::GameSettingsManager::Instance()->Location());
}

}  // namespace

void OpenLocationButton::Describe(Fields<OpenLocationButton>& fields) {
    fields.Add("_loadScene", &OpenLocationButton::_loadScene)
        .Add("_labelBtn", &OpenLocationButton::_labelBtn)
        .Add("_fxGlass", &OpenLocationButton::_fxGlass)
        .Add("_metaTutorOld", &OpenLocationButton::_metaTutorOld)
        .Add("_metaTutorOptional", &OpenLocationButton::_metaTutorOptional)
        .Add("_tapToStart", &OpenLocationButton::_tapToStart)
        .Add("_shopBadge", &OpenLocationButton::_shopBadge)
        .Add("_upgradeSkills", &OpenLocationButton::_upgradeSkills)
        .Add("_fingerImage", &OpenLocationButton::_fingerImage)
        .Add("_spriteMeta", &OpenLocationButton::_spriteMeta)
        .Add("_imageButton", &OpenLocationButton::_imageButton)
        .Add("_metaConfig", &OpenLocationButton::_metaConfig)
        .Add("_buildLocalized", &OpenLocationButton::_buildLocalized)
        .Add("_requirementLocalized", &OpenLocationButton::_requirementLocalized)
        .Add("_buttonLocation", &OpenLocationButton::_buttonLocation)
        .Add("_locationNotification", &OpenLocationButton::_locationNotification)
        .Method("OpenLocation", &OpenLocationButton::OpenLocation)
        .Method("OpenRoom", &OpenLocationButton::OpenRoom);
}

void OpenLocationButton::OpenLocation() {
    // The lock is tested here as well as on the button, and the second flag keeps a double tap
    // from loading the scene twice.
    if (_isLocked || _isOpen) return;
    AudioManager::PlayOneShot("ENTRANCE");
    _isOpen = true;
    // The tutorial step is saved before the load starts, so the gym finds the new one. A first
    // visit leaves ENTER for WALK, a return after PLAY_RUNNER goes on to FETCH_BOTTLES, and other
    // steps stay as they are.
    if (Saves::BuildTutorialNew.Value() == GymStep::ENTER) PrepareFirstVisit();
    if (Saves::BuildTutorialNew.Value() == GymStep::PLAY_RUNNER)
        Saves::BuildTutorialNew.SetValue(GymStep::FETCH_BOTTLES);
    if (const auto analytics = EventsAnalytics::Instance()) analytics->AnalyticsEventMetaEnter();
    _loadScene->LoadSceneGame();
    UI::Instance()->CreateSinglePanel(PanelId::Fade, CurrentLocation());
}

void OpenLocationButton::UpdateUI() {
    bool isOldConfig = false;
    const int levelsNeeded = Saves::GetMetaLevel(isOldConfig);
    _isLocked = Saves::LevelComplete.Value() < levelsNeeded;

    // The button starts out dead in both cases. Only the timer below revives it, and a locked gym
    // never starts that timer.
    _buttonLocation->SetInteractable(false);
    SetShown(_fxGlass, !_isLocked);
    _imageButton->SetSprite(_spriteMeta.at(_isLocked ? 1 : 0));
    if (_isLocked) {
        // The count is of completed levels, the label names the one to be reached: if 3 must be
        // completed, a player with 2 is locked out and reads 4.
        _labelBtn->SetTerm(_requirementLocalized, {std::to_string(levelsNeeded + 1)});
    } else {
        ShowInvitation(Saves::BuildTutorialNew.Value() == GymStep::ENTER);
        // WhileAlive drops the call if this button is gone before the delay ends.
        FunctionTimer::Create(GetScene(), WhileAlive(*this, [this] { _buttonLocation->SetInteractable(true); }),
                              CLICKABLE_DELAY, "OpenLocation");
        _labelBtn->SetTerm(_buildLocalized);
    }
    if (_locationNotification) _locationNotification->Init(_isLocked);
}

void OpenLocationButton::OpenRoom() {
    UI::Instance()->Open(PanelId::Location, CurrentLocation());
}

void OpenLocationButton::Enabled() {
    // Hidden before UpdateUI, which may start the timer that shows it again.
    SetShown(_fingerImage, false);
    UpdateUI();
}

void OpenLocationButton::BeforeFirstFrame() {
    // Not tied to Enabled and Disabled, so the subscription stays while the start screen is hidden
    // and the closing still resets _isOpen.
    GameEvents::OnCloseMeta.Add(this, &OpenLocationButton::CloseMeta);
}

void OpenLocationButton::ShowInvitation(bool isInviting) {
    const bool isOptional = Saves::OptionalMetaTutor.Value();
    SetShown(_metaTutorOld, isInviting && !isOptional);
    SetShown(_metaTutorOptional, isInviting && isOptional);
    SetShown(_tapToStart, !isInviting);
    // These groups are faded rather than switched off, so their objects stay active. A missing
    // group is skipped.
    const auto fade = [&](const Ref<CanvasGroup>& group) {
        if (!group) return;
        group->SetAlpha(isInviting ? 0 : 1);
        // What cannot be seen must not take taps.
        group->SetBlocksPointer(!isInviting);
    };
    fade(_shopBadge);
    for (const auto& group : _upgradeSkills) fade(group);
    if (!isInviting) return;

    EventsMetaTutorial::ReportStepComplete(EventsMetaTutorial::GO_TO_GYM);
    // The finger comes 0.2 seconds after the button has begun to take taps (0.7 against 0.5), so
    // it never points at a dead one.
    FunctionTimer::Create(GetScene(), WhileAlive(*this, [this] { SetShown(_fingerImage, true); }), FINGER_DELAY,
                          "CloseMeta");
}

// Overwrites the bottle count and the diamonds instead of adding to them, so it must not run on
// later visits. Moving the step on from ENTER sees to that, as OpenLocation calls it at that step
// only.
void OpenLocationButton::PrepareFirstVisit() {
    _metaConfig->SetBottleMachineStart(_metaConfig->BottleMachineDefault());
    Saves::DiamondCurrency.SetValue(_metaConfig->DiamondStart());
    EventsMetaTutorial::ReportStepComplete(EventsMetaTutorial::GYM_ENTER);
    Saves::BuildTutorialNew.SetValue(GymStep::WALK);
}
