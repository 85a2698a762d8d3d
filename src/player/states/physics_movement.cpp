/*
 * Runs her under the finger on open ground, through sneak zones and on treadmills. Each step first
 * checks for a pending finish run, then for lost ground, then for a lifted finger, and otherwise
 * moves her, keeps her between the clamps and turns her. Zone events are heard from construction
 * on and set the speeds, strategies and animation that the steps use, while jump and finish events
 * count just between Start and Stop.
 */
#include "player/states/physics_movement.h"

#include "foundation/audio/vibration_config.h"
#include "player/states/beam_fall.h"
#include "player/states/jump_states.h"

using namespace engine;

int RunIdFor(int weight, int currentId) {
    // The two border weights keep the present id, so the run doesn't flicker around them: at 4 the
    // id stays 1 on the way up from 3 and stays 2 on the way down from 5.
    if (weight == 0 || weight == 4) return currentId;
    return weight < 0 ? 0 : weight < 4 ? 1 : 2;
}

PhysicsMovement::PhysicsMovement(const StateContext& context) : BaseState(context) {
    NarrowLane(false, {});
    EndSneaking();
    _player->OnSneakPlayer.Add(this, &PhysicsMovement::EnterSneakZone);
    _player->OnNotSneakPlayer.Add(this, &PhysicsMovement::LeaveSneakZone);
}

void PhysicsMovement::Start(const IDataProvider&) {
    UseRunStrategies();
    ListenForDeath();
    _player->OnJumpPlayer.Add(this, &PhysicsMovement::Jump);
    // Added once and left in place by Stop, so the lane limits stay current while another state is
    // active.
    if (!std::exchange(_hasStarted, true)) _player->OnClampVerticalWell.Add(this, &PhysicsMovement::NarrowLane);
    _player->OnAlternativeFinish.Add(this, &PhysicsMovement::StartFinishRun);

    _player->BeamFall().FallDownOff();
    _isStop = false;
    // Stop ends the sneaking, so _isSneak is true here when a zone was entered while another state
    // was active.
    if (_isSneak && _infoLastSneak.AnimationState != AnimationState::None) Play(_infoLastSneak.AnimationState);
}

void PhysicsMovement::Stop() {
    _sneakCount = 0;
    _isStop = true;
    EndSneaking();
    Animations().ChangeFloatValueAnimation(AnimationParametrs::Run_Speed, 1);
    _player->OnJumpPlayer.Remove(this, &PhysicsMovement::Jump);
    _player->OnAlternativeFinish.Remove(this, &PhysicsMovement::StartFinishRun);
}

void PhysicsMovement::LogicUpdate() {
    if (StartPendingFinishRun()) return;
    if (_isRunning) WearOnTreadmill();
    if (!IsControllerGrounded()) return Tumble();
    // In a sneak zone she moves on without a touch.
    if (!_touchInput->GetTouch() && !_isSneak) return StopAfterLastSteer();

    // The move completes even in the step in which she stops.
    if (!HasDirection() && !_isRunning) StandStill();
    Move();
    Body().SetVelocity({});
}

void PhysicsMovement::UseRunStrategies() {
    SetMovement(std::make_unique<MovePhysics>(_player, _touchInput, _playerSettings));
    FaceAlongMotion(GirlFacing::RUN_SMOOTHING);
}

void PhysicsMovement::WearOnTreadmill() {
    if (const auto vibration = _playerSettings->VibrationConfigRun()) vibration->Vibrate();
    if (Time::Now() - _lastTime <= _playerSettings->TreadmillTime()) return;
    _player->DamagePlayer(_playerSettings->DamagePerSecRun());
    _lastTime = Time::Now();
}

void PhysicsMovement::Move() {
    UpdateRunAnimation();
    const Vec3 direction = _touchInput->GetDirection();
    Movement(direction, _speedForward, _speedSide);
    KeepBetween(_clampLeft, _clampRight);
    ToRotateMovingForward(_movement->CurrentOffset(), _touchInput->GetTouch() || _isSneak ? direction : FORWARD);
}

void PhysicsMovement::StopAfterLastSteer() {
    // A sideways delta left from the finger's last move still gets one step, held between the
    // clamps, before she stands.
    if (_touchInput->GetDelta().x != 0) {
        Movement({}, _speedForward, _speedSide);
        KeepBetween(_clampLeft, _clampRight);
    }
    StandStill();
}

void PhysicsMovement::UpdateRunAnimation() {
    // The two ids differ just in the step of the change, so Run is played at most once per change.
    run_idOld = std::exchange(run_id, RunIdFor(TruncateToInt(_player->GetWeight()), run_id));
    if (_isRunning) MatchTreadmillSpeed();
    Animations().ChangeIntValueAnimation(AnimationParametrs::Run_id, run_id);
    if (run_id != run_idOld && !_isSneak && !_isStop) Play(AnimationState::Run);
}

void PhysicsMovement::MatchTreadmillSpeed() {
    const float speed = _playerSettings->ArraySpeedAnim().at(run_idOld);
    Animations().ChangeFloatValueAnimation(_infoLastSneak.AnimationParametrs, speed);
}

void PhysicsMovement::EnterSneakZone(const SneakEventArgs& zone) {
    ++_sneakCount;
    _speedSide = zone.SpeedSide;
    _speedForward = zone.SpeedForward;
    _infoLastSneak = zone.InfSneak;
    if (_infoLastSneak.AnimationState != AnimationState::None) Play(_infoLastSneak.AnimationState);
    // Overwrites the copy with the animator's present value for LeaveSneakZone to restore. It must
    // be read before MatchTreadmillSpeed changes that parameter, and the test below must use the
    // zone's own data.
    _infoLastSneak.SpeedAnimation = Animations().GetFloatParametrs(_infoLastSneak.AnimationParametrs);

    if (zone.InfSneak.SpeedAnimation != 0) {
        MatchTreadmillSpeed();
        _isRunning = true;
        SetRotate(std::make_unique<RotateForwardTreadmill>(_player->RootPlayer(), _cameraController, Body()));
        SetMovement(std::make_unique<MoveTreadmill>(_player, _touchInput, _playerSettings));
        _cameraController->SwitchState(PlayerStates::SneakMovement);
        _lastTime = Time::Now();
    }
    _isSneak = true;
}

void PhysicsMovement::LeaveSneakZone() {
    // Stopping inside a zone has ended the sneaking already.
    if (_sneakCount == 0) return;
    // Zones may overlap: of two, leaving the first takes the count from 2 to 1 and she sneaks on.
    --_sneakCount;
    if (_sneakCount > 0) return;
    EndSneaking();
    UseRunStrategies();
    _cameraController->SwitchState(PlayerStates::PhysicsMovement);
    Animations().ChangeFloatValueAnimation(_infoLastSneak.AnimationParametrs, _infoLastSneak.SpeedAnimation);
    Animations().ChangeFloatValueAnimation(AnimationParametrs::Run_Speed, 1);
    if (!_isStop) Play(HasDirection() ? AnimationState::Run : AnimationState::Idle);
}

void PhysicsMovement::EndSneaking() {
    _isSneak = _isRunning = false;
    _speedSide = _playerSettings->SpeedSide();
    _speedForward = _playerSettings->SpeedForward();
}

// Picks the state by view alone; the jump states take the rest of the data from the same event
// themselves.
void PhysicsMovement::Jump(const JumpEventArgs& jump) {
    switch (jump.JumpViewPlayer) {
        case JumpView::Usual:
        case JumpView::Jump: return SwitchState<JumpState>();
        case JumpView::Hole: return SwitchState<HoleJumpState>();
        case JumpView::HoleStack: return SwitchState<HoleGetStack>();
    }
}

void PhysicsMovement::NarrowLane(bool narrowed, Vec2 lane) {
    // When narrowed, lane holds the left and right limits; otherwise it is ignored and the full
    // width applies.
    _clampLeft = narrowed ? lane.x : -_playerSettings->ClampX();
    _clampRight = narrowed ? lane.y : _playerSettings->ClampX();
}
