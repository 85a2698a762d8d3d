/*
 * Holds her still until touch and direction let her run, and moves to the fall at once if there is
 * no ground at Start. Pause events are heard from construction on, the game start just between
 * Start and Stop.
 */
#include "player/states/idle_state.h"

#include "foundation/utils/utils_class.h"
#include "player/states/end_states.h"

using namespace engine;

IdleState::IdleState(const StateContext& context) : BaseState(context) {
    GameEvents::OnPauseGame.Add(this, [this] { SetPaused(true); });
    GameEvents::OnUnPauseGame.Add(this, [this] { SetPaused(false); });
}

void IdleState::Start(const IDataProvider&) {
    ListenForDeath();
    SetRotate(std::make_unique<RotateForwardIdle>(_player->RootPlayer(), GirlFacing::RUN_SMOOTHING));
    GameEvents::OnGameStart.Add(this, &IdleState::GameStarted);
    if (IsControllerGrounded()) return;
    Play(AnimationState::Fall);
    SwitchState<FallMovementState>();
}

void IdleState::Stop() {
    GameEvents::OnGameStart.Remove(this, &IdleState::GameStarted);
}

void IdleState::LogicUpdate() {
    // A pending finish run comes first, even before the level counts as started or while it is
    // paused.
    if (StartPendingFinishRun() || !_isGameStart || Shimrea::Utils::UtilsClass::IsPointerOverUI()) return;
    if (!HasDirection() || !_touchInput->GetTouch()) {
        ToRotateMovingForward({}, FORWARD);
        StopOverGround();
    } else if (!_player->IsFinish()) {
        Run();
    }
    KeepInLane();
}

void IdleState::GameStarted() {
    if (!_isPauseGame) _isGameStart = true;
}

void IdleState::SetPaused(bool paused) {
    _isPauseGame = paused;
    // Resuming also counts as the level having started.
    _isGameStart = !paused;
}
