/*
 * Fades a hint in when the player has been idle long enough, and out when the pointer goes down.
 * Game events can force it on or off. Update tries its cases in order, so a forced hint outranks
 * the saved setting that blocks the idle one.
 */
#include "screens/hud/gameplay_tutor_panel.h"

#include "engine/input/pointer.h"
#include "engine/ui/tweens.h"
#include "foundation/events/game_events.h"
#include "foundation/saves/saves.h"

using namespace engine;

void GameplayTutorPanel::Describe(Fields<GameplayTutorPanel>& fields) {
    fields.Add("_canvasGroup", &GameplayTutorPanel::_canvasGroup)
        .Add("_idleTimeToShow", &GameplayTutorPanel::_idleTimeToShow)
        .Add("_fadeInDuration", &GameplayTutorPanel::_fadeInDuration)
        .Add("_fadeOutDuration", &GameplayTutorPanel::_fadeOutDuration)
        .Method("PostponeTutorShow", &GameplayTutorPanel::PostponeTutorShow);
}

void GameplayTutorPanel::BeforeFirstFrame() {
    // Read once, so a later change of the saved value does not reach this panel while it runs.
    _idleTutorBlocker = Saves::ValueTutorOnIdle.Value() == "tutor_hide";
    PostponeTutorShow();
    GameEvents::OnTutorShow.Add(this, &GameplayTutorPanel::ShowForcedTutor);
    GameEvents::OnTutorHide.Add(this, &GameplayTutorPanel::HideForcedTutor);
    GameEvents::OnFinishTapStart.Add(this, &GameplayTutorPanel::DisableUpdateLogic);
    GameEvents::OnFinishGame.Add(this, &GameplayTutorPanel::DisableUpdateLogic);
}

void GameplayTutorPanel::Update() {
    if (_tutorOverride) {
        PostponeTutorShow();
    } else if (_idleTutorBlocker) {
        SetShown(false);
    } else if (Pointer::IsDown()) {
        PostponeTutorShow();
        SetShown(false);
    } else if (Time::Now() > _timeShowTutor) {
        SetShown(true);
    }
}

void GameplayTutorPanel::ShowForcedTutor() {
    _tutorOverride = true;
    SetShown(true);
}

void GameplayTutorPanel::HideForcedTutor() {
    // From the next Update on, the idle rules decide again.
    _tutorOverride = false;
    SetShown(false);
}

void GameplayTutorPanel::SetShown(bool isShown) {
    // Update asks for the same state frame after frame, so a repeat must stop here or the fade
    // would keep restarting.
    if (std::exchange(_tutorEnabled, isShown) == isShown) return;
    // Ends the running fade at its final alpha, so two fades do not drive the group at once.
    _tutorFade.Complete();
    _tutorFade = TweenAlpha(_canvasGroup, isShown ? 1 : 0, isShown ? _fadeInDuration : _fadeOutDuration);
}
