/*
 * Plays the ends of a run: falling, lying dead, the finish run and the stand after it. A fall goes
 * back to running once there is ground; death waits out a set time and then reports the loss,
 * unless she has reached the finish. The finish run can regain its full speed through a tap event,
 * so its subscriptions are taken in Start and dropped in Stop, and it hands over to the standing
 * state in FinishLogic.
 */
#include "player/states/end_states.h"

#include "player/states/idle_state.h"
#include "sdk/analytics/events_analytics.h"

using namespace engine;

namespace {

constexpr float FALL_IMPULSE = 10;
constexpr float TURN_BACK_SPEED = 5;

constexpr float FINISH_RUN_SMOOTHING = 3;
/// The animator's `RunWin` at the full finish speed, and how it fades when the finish run ends.
constexpr float RUN_WIN_FULL = 0.8f;
constexpr float RUN_WIN_FADE_FROM = 1.1f;
constexpr float RUN_WIN_FADE_TO = 0.1f;
constexpr float RUN_WIN_FADE_SECONDS = 0.5f;

}  // namespace

void FallMovementState::Start(const IDataProvider& dataProvider) {
    _isMove = dataProvider.FindData<bool>().value_or(true);
    SetMovement(std::make_unique<MovePhysics>(_player, _touchInput, _playerSettings));
    ListenForDeath();
}

void FallMovementState::Stop() {
    _isMove = true;
}

void FallMovementState::LogicUpdate() {
    if (IsControllerGrounded()) return ReturnToRun();
    if (_isMove) {
        _cameraController->SwitchState(PlayerStates::DeadFallState);
        Movement(_touchInput->GetDirection(), _playerSettings->SpeedForwardFall(), 0);
        KeepInLane();
    }
    // Added in each airborne step, steered or not, so her downward speed keeps building.
    Body().AddImpulse(DOWN * FALL_IMPULSE);
}

void FallMovementState::FinishLogic() {
    SwitchState<IdleState>();
}

void DeadState::Start(const IDataProvider& dataProvider) {
    // Without a bool the earlier value stays, so once true it holds through later deaths until
    // false is passed.
    _isFinish = dataProvider.FindData<bool>().value_or(_isFinish);
    SetRotate(std::make_unique<RotateForwardIdle>(_player->RootPlayer(), TURN_BACK_SPEED));
    _timeDuration = Time::Now();
    StopOverGround();
}

void DeadState::LogicUpdate() {
    if (_isFinish) ToRotateMovingForward({}, BACK);
    if (!IsControllerGrounded()) _cameraController->SwitchState(PlayerStates::DeadFallState);
    if (_isComplete || Time::Now() - _timeDuration <= _playerSettings->DurationDeath()) return;

    // Set before the finish check, so the outcome is settled once per death; Stop clears it for
    // the next.
    _isComplete = true;
    if (_player->IsFinish()) return;
    if (const auto analytics = EventsAnalytics::Instance()) analytics->AnalyticsEventLose();
    GameEvents::OnGameLose();
}

void DeadState::FinishLogic() {
    SwitchState<IdleState>();
}

void FinishState::Start(const IDataProvider&) {
    SetRotate(std::make_unique<RotateForwardIdle>(_player->RootPlayer(), TURN_BACK_SPEED));
    Play(AnimationState::Idle);
}

void FinishState::LogicUpdate() {
    ToRotateMovingForward({}, BACK);
    Body().SetVelocity({});
}

void MovementFinish::Start(const IDataProvider& dataProvider) {
    SetMovement(std::make_unique<MoveFinish>(_player, _playerSettings));
    FaceAlongMotion(FINISH_RUN_SMOOTHING);
    _currentForwardSpeed = _playerSettings->SpeedForwardFinish();
    // Comes after the full speed is set, because it overrides that speed.
    if (const auto finishRun = dataProvider.FindData<FinishMoveArgs>()) SlowDown(finishRun->PercentSlow);

    ListenForDeath();
    if (Animations().AnimatorClipName() != EnumName(AnimationNames::Shimra_Running)) Play(AnimationState::RunTreadmill);
    _player->OnAlternativeFinish.Add(this, &MovementFinish::Restart);
}

void MovementFinish::Stop() {
    GameEvents::OnFinishBonusTap.RemoveAll(this);
    _player->OnAlternativeFinish.RemoveAll(this);
    Animations().ChangeSpeedAnimation(AnimationParametrs::RunWin, RUN_WIN_FADE_FROM, RUN_WIN_FADE_TO,
                                      RUN_WIN_FADE_SECONDS, 0);
}

void MovementFinish::LogicUpdate() {
    const Vec3 touch = _touchInput->GetDirection();
    // The forward part is fixed at 1, so she runs on with the finger up and touch just steers.
    Movement({touch.x, touch.y, 1}, _currentForwardSpeed, _playerSettings->SpeedSide());
    KeepInLane();
    ToRotateMovingForward(_movement->CurrentOffset(), FORWARD);
}

// Scales speed and animation by the same share: 0.5 gives half the finish speed and a RunWin of
// 0.4. A share of 1 or more doesn't announce the tapping, though the tap handler is still added.
void MovementFinish::SlowDown(float percentSlow) {
    if (percentSlow < 1) GameEvents::OnFinishTapStart();
    _currentForwardSpeed = percentSlow * _playerSettings->SpeedForwardFinish();
    GameEvents::OnFinishBonusTap.Add(this, &MovementFinish::FinishBonusTap);
    const float runWin = percentSlow * RUN_WIN_FULL;
    Animations().ChangeSpeedAnimation(AnimationParametrs::RunWin, runWin, runWin, 0, 0);
}

void MovementFinish::FinishBonusTap() {
    _currentForwardSpeed = _playerSettings->SpeedForwardFinish();
    Animations().ChangeSpeedAnimation(AnimationParametrs::RunWin, RUN_WIN_FULL, RUN_WIN_FULL, 0, 0);
}
