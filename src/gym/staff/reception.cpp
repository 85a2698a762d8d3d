/*
 * Times the avatar's stay in front of the reception and opens the administration panel once it has
 * lasted long enough. Entering starts the clock, each update passes the elapsed time to her bar,
 * and leaving ends the timing. The saved tutorial steps decide whether the zone is open and
 * whether the finger points to it.
 */
#include "gym/staff/reception.h"

#include "foundation/saves/saves.h"
#include "gym/location/location_events.h"
#include "gym/staff/player_meta_controller.h"
#include "gym/tutorial_steps.h"

using namespace engine;

namespace {

bool IsFirstVisitDue() {
    return Saves::BuildTutorialNew.Value() == GymStep::VISIT_RECEPTION && Saves::BuildTutorialUpgrade.Value() == 0;
}

}  // namespace

void ReceptionInfo::Describe(Fields<ReceptionInfo>& fields) {
    fields.Add("_tutorialFinger", &ReceptionInfo::_tutorialFinger)
        .Add("_tutorialFx", &ReceptionInfo::_tutorialFx)
        .Add("_area", &ReceptionInfo::_area)
        .Add("_areaCollider", &ReceptionInfo::_areaCollider);
}

void ReceptionInfo::ToActivationUpgrade() {
    if (Saves::BuildTutorialNew.Value() == GymStep::VISIT_RECEPTION) Saves::BuildTutorialNew.SetValue(GymStep::DONE);
    Saves::BuildTutorialUpgrade.SetValue(1);
    LocationEvents::OnOpenPanelLocation(PanelLocation::Administration);
    if (_currentPlayerMetaController) _currentPlayerMetaController->CloseAdministaration();
}

void ReceptionInfo::BeforeFirstFrame() {
    Saves::BuildTutorialNew.OnChanged().Add(this, &ReceptionInfo::BuildTutorial_OnChanged);
    // Applies the saved step at once, since the handler otherwise waits for a change.
    BuildTutorial_OnChanged(Saves::BuildTutorialNew.Value());
}

void ReceptionInfo::Update() {
    if (!isEnter) return;
    const float stayed = Time::Real() - _timeOpen;
    _currentPlayerMetaController->UpdateTimeAdministration(stayed);
    if (stayed <= _durationOpenInfo) return;
    // Cleared before the panel opens, so that the next update returns early instead of opening it
    // again.
    isEnter = false;
    ToActivationUpgrade();
}

void ReceptionInfo::AvatarEntered(PlayerMetaController& avatar) {
    _timeOpen = Time::Real();
    HideTutorial();
    _durationOpenInfo = avatar.GetDurationAdministration();
    avatar.EnterAdministaration();
    isEnter = true;
    _currentPlayerMetaController = &avatar;
}

void ReceptionInfo::AvatarLeft(PlayerMetaController& avatar) {
    isEnter = false;
    // Leaving too soon brings the finger back; after a completed stay the saved steps have moved
    // on and it stays hidden.
    if (IsFirstVisitDue()) ShowTutorial();
    avatar.CloseAdministaration();
    _currentPlayerMetaController = nullptr;
}

void ReceptionInfo::BuildTutorial_OnChanged(int step) {
    // Relies on the order of the steps: those from fetching the bottles onwards keep the zone
    // open.
    const bool isOpen = step >= GymStep::FETCH_BOTTLES;
    SetShown(_area, isOpen);
    _areaCollider->SetEnabled(isOpen);
    SetFingerShown(IsFirstVisitDue());
}

void ReceptionInfo::SetFingerShown(bool isShown) {
    SetShown(_tutorialFinger, isShown);
    SetShown(_tutorialFx, isShown);
}

void Administration::Describe(Fields<Administration>& fields) {
    fields.Add("_administratorAnimator", &Administration::_administratorAnimator);
}
