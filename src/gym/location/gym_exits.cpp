/*
 * Ends a visit to the gym in one of two ways: the avatar stands still in a door, or the player
 * taps a button. Both go through EndVisit, which saves and reports, and ReturnToRunner, which
 * switches scenes, and then raise OnCloseMetaGame. The tutorial step in Saves::BuildTutorialNew
 * decides when the door works and what it shows, and leaving either way moves the step LEAVE on to
 * PLAY_RUNNER.
 */
#include "gym/location/gym_exits.h"

#include "foundation/events/game_events.h"
#include "foundation/saves/saves.h"
#include "gym/simulation/game_handle_meta.h"
#include "gym/staff/player_meta_controller.h"
#include "gym/tutorial_steps.h"
#include "gym/visibility.h"
#include "sdk/analytics/events_analytics.h"
#include "sdk/analytics/events_meta_tutorial.h"

using namespace engine;

namespace {

constexpr float CLICK_BLOCK_SECONDS = 1;

// Steps are ordered numbers, so the door stays usable at every step after LEAVE, while the prompts
// tied to IsAskedToLeave appear at that one step only.
bool MayLeave() {
    return Saves::BuildTutorialNew.Value() >= GymStep::LEAVE;
}

bool IsAskedToLeave() {
    return Saves::BuildTutorialNew.Value() == GymStep::LEAVE;
}

/// Notes when the visit ended and reports what was done in it.
void EndVisit() {
    const auto gym = GameHandleMeta::Instance();
    // Without a gym instance nothing is saved or reported, but the callers still go on to leave.
    if (!gym) return;
    gym->SaveBackData();
    gym->CloseGame();
    if (const auto analytics = EventsAnalytics::Instance())
        analytics->AnalyticsEventMetaExit(gym->IsUnlock(), gym->GetStateBuildingAnalytics(), gym->IsUpgrade(),
                                          gym->IsCollectMoney(), gym->IsCoolerUpload());
}

void ReturnToRunner(SceneName gym) {
    Scenes::Unload(Scenes::WithIndex(static_cast<int>(gym)));
    if (const Ref<Scene> runner = Scenes::WithIndex(static_cast<int>(SceneName::Game))) Scenes::SetActive(*runner);
}

}  // namespace

void ExitMetaGame::Describe(Fields<ExitMetaGame>& fields) {
    fields.Add("_durationExit", &ExitMetaGame::_durationExit)
        .Add("_scene", &ExitMetaGame::_scene)
        .Add("_deactiveDoor", &ExitMetaGame::_deactiveDoor)
        .Add("_tutorialFinger", &ExitMetaGame::_tutorialFinger)
        .Add("_glowDoor", &ExitMetaGame::_glowDoor)
        .Add("_isMovePlayer", &ExitMetaGame::_isMovePlayer)
        .Add("_isTriggerExit", &ExitMetaGame::_isTriggerExit)
        .Add("_exitMetaGame", &ExitMetaGame::_exitMetaGame)
        .Add("_animator", &ExitMetaGame::_animator);
}

void ExitMetaGame::ExitGame() {
    if (_isExit || (_exitMetaGame && _exitMetaGame->IsExit())) return;
    // Set before the work starts, so that a further call, from Update or from the other door's
    // check, finds the visit already ended.
    _isExit = true;
    EndVisit();
    _playerMetaController = nullptr;
    // Only ever raises the step: a player who is further on in the tutorial keeps that progress.
    if (Saves::BuildTutorialNew.Value() < GymStep::PLAY_RUNNER) Saves::BuildTutorialNew.SetValue(GymStep::PLAY_RUNNER);
    LoadSceneGame();
    GameEvents::OnCloseMetaGame();
}

void ExitMetaGame::LoadSceneGame() const {
    ReturnToRunner(_scene);
}

void ExitMetaGame::Created() {
    Saves::BuildTutorialNew.OnChanged().Add(this, &ExitMetaGame::BuildTutorial_OnChanged);
    // Listening brings later changes only, so the current step is applied by hand. This also
    // starts the clock.
    BuildTutorial_OnChanged(Saves::BuildTutorialNew.Value());
}

void ExitMetaGame::Update() {
    if (!MayLeave()) return;
    const Vec3 position = _playerMetaController ? _playerMetaController->Owner().Position() : _lastPositionPlayer;
    // False when nobody is inside. With _isMovePlayer set, an empty door or a moving avatar
    // therefore restarts the clock each frame, and only unbroken standing for longer than
    // _durationExit (1.5 by default) leaves.
    const bool standsStill = _playerMetaController && glm::distance(position, _lastPositionPlayer) < TINY_LENGTH;
    if (!standsStill && _isMovePlayer) {
        _lastPositionPlayer = position;
        _timeExit = Time::Now();
    } else if (Time::Now() - _timeExit > _durationExit) {
        _timeExit = Time::Now();
        ExitGame();
    }
}

void ExitMetaGame::AvatarEntered(PlayerMetaController& avatar) {
    if (!MayLeave()) return;
    if (_isTriggerExit) ExitGame();
    Swing(AnimationState::Open);
    SetShown(_glowDoor, true);
    if (IsAskedToLeave()) {
        SetShown(_tutorialFinger, false);
        EventsMetaTutorial::ReportStepComplete(EventsMetaTutorial::GYM_EXIT);
    }
    _playerMetaController = &avatar;
    _lastPositionPlayer = avatar.Owner().Position();
    _timeExit = Time::Now();
}

void ExitMetaGame::AvatarLeft(PlayerMetaController&) {
    if (!MayLeave()) return;
    Swing(AnimationState::Idle);
    SetShown(_glowDoor, false);
    if (IsAskedToLeave()) SetShown(_tutorialFinger, true);
    _playerMetaController = nullptr;
    _lastPositionPlayer = {};
}

void ExitMetaGame::BuildTutorial_OnChanged(int step) {
    // Update does not touch the clock before LEAVE. Without this restart, a door that ignores
    // movement would count all the earlier time and leave at once.
    _timeExit = Time::Now();
    SetShown(_deactiveDoor, step == GymStep::LEAVE);
    if (step != GymStep::LEAVE) return;
    SetShown(_tutorialFinger, true);
    SetShown(_glowDoor, false);
}

void ExitMetaGame::Swing(AnimationState state) {
    // The exchange stores the new state and yields the old one, so the trigger fires on a change
    // only and not when the same state is asked for again.
    if (std::exchange(_animationState, state) != state && _animator) _animator->SetTrigger(EnumName(state));
}

void BackMetaGame::Describe(Fields<BackMetaGame>& fields) {
    fields.Add("_tutorialFinger", &BackMetaGame::_tutorialFinger)
        .Add("_scene", &BackMetaGame::_scene)
        .Method("OnClick", &BackMetaGame::OnClick);
}

void BackMetaGame::OnClick() {
    // A tap at 10.0 blocks further taps until 11.0, so that a double tap does not end the visit
    // twice.
    if (Time::Now() < _clickBlockEndTime) return;
    _clickBlockEndTime = Time::Now() + CLICK_BLOCK_SECONDS;
    EndVisit();
    LoadSceneGame();
    // This button also works before LEAVE. An earlier step is left as it is, so the tutorial does
    // not skip ahead.
    if (IsAskedToLeave()) Saves::BuildTutorialNew.SetValue(GymStep::PLAY_RUNNER);
    GameEvents::OnCloseMetaGame();
}

void BackMetaGame::LoadSceneGame() const {
    ReturnToRunner(_scene);
}

void BackMetaGame::Enabled() {
    SetShown(_tutorialFinger, false);
}
