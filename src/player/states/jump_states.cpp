/*
 * Flies her along a computed parabola by setting the body's velocity in each step with gravity
 * off. Start fixes the path from her position and the two markers, Fly follows it by the share of
 * ground covered, and LandingEnd restores gravity and goes on to running, or to a tumble if no
 * ground is there. The hole variants change where the landing marker lies or what the landing
 * does.
 */
#include "player/states/jump_states.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/audio/vibration_config.h"
#include "player/states/idle_state.h"
#include "player/states/physics_movement.h"

using namespace engine;

namespace {

constexpr float TURN_SPEED = 10;
/// The camera prepares for the landing from halfway on, or this many seconds ahead if that is earlier.
constexpr float DESCENT_PROGRESS = 0.5f;
constexpr float DESCENT_LEAD_SECONDS = 0.2f;

Vec3 OverGround(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

}  // namespace

JumpState::JumpState(const StateContext& context) : BaseState(context) {
    _player->OnJumpPlayer.Add(this, &JumpState::JumpPlayer);
}

void JumpState::Start(const IDataProvider&) {
    ListenForDeath();
    SetRotate(std::make_unique<RotateForwardIdle>(_player->RootPlayer(), TURN_SPEED));
    _startPos = Body().Position();
    if (IsBiasDestination()) MoveMarkerTo(_startPos.x);

    const Vec3 way = _jump.Destination->Position() - _startPos;
    _highJump = _jump.HeightJump->Position().y - _startPos.y;
    _ds = glm::length(OverGround(way));
    _dh = way.y;
    _dirXZ = Normalized(OverGround(way));

    _isGrounding = false;
    Body().SetUseGravity(false);
    Play(StartTrigger());
    _isJump = true;
}

void JumpState::Stop() {
    if (_isGrounding) Body().SetVelocity({});
    AbortFlight();
}

void JumpState::LogicUpdate() {
    if (_isJump) Fly();
    ToRotateMovingForward({}, FORWARD);
}

void JumpState::FinishLogic() {
    SwitchState<IdleState>();
}

void JumpState::Fly() {
    const float speed = _jump.ForceJump;
    // Guards the division by _ds; without forward speed she would hang in the air with gravity
    // off.
    if (_ds <= TINY_LENGTH || !(speed > 0)) return LandingEnd();

    const Vec3 position = Body().Position();
    const float s = glm::length(OverGround(position - _startPos)) / _ds;
    // Passes through _highJump halfway: with _dh 1 and _highJump 3, s = 0.5 gives 0.5 + 2.5 = 3
    // above the start, and s = 1 gives 1.
    const float height = _startPos.y + s * _dh + 4 * s * (1 - s) * (_highJump - _dh / 2);
    Body().SetVelocity(UP * ((height - position.y) / Time::STEP) + _dirXZ * speed);

    // At speed 10 over 3 units the lead is 2 units, so the switch comes at s = 0.33, not 0.5.
    if (s > std::min(DESCENT_PROGRESS, 1 - DESCENT_LEAD_SECONDS * speed / _ds)) {
        _cameraController->SwitchState(PlayerStates::JumpEnd);
    }
    if (s > 1) LandingEnd();
}

void JumpState::LandingEnd() {
    AbortFlight();
    Play(HasDirection() ? AnimationState::Run : AnimationState::Idle);
    _cameraController->NotLockYPositionCamera();
    _isGrounding = IsControllerGrounded();
    if (!_isGrounding) return Tumble();
    AudioManager::PlayOneShot("JUMP_TO_THE_FEET");
    SwitchState<PhysicsMovement>();
}

void JumpState::AbortFlight() {
    if (std::exchange(_isJump, false)) Body().SetUseGravity(true);
}

void JumpState::MoveMarkerTo(float x) {
    const Vec3 marker = _jump.Destination->Position();
    _jump.Destination->SetPosition({x, marker.y, marker.z});
}

void HoleJumpState::Start(const IDataProvider& dataProvider) {
    const float mirrored = 2 * _jump.Destination->Position().x - Body().Position().x;
    // A marker at x 1 and a start at 0.4 give 1.6, which is then held within the lane. This must
    // precede the base Start, which reads the marker.
    MoveMarkerTo(Clamp(mirrored, -_playerSettings->ClampX(), _playerSettings->ClampX()));
    JumpState::Start(dataProvider);
}

void HoleGetStack::LandingEnd() {
    _playerSettings->VibrationConfigCheeseDeath()->Vibrate();
    // Gravity stays off: she hangs in the hole.
    _isGrounding = true;
    // Cleared by hand, so AbortFlight in Stop won't turn gravity on.
    _isJump = false;
    Body().SetVelocity({});
    Play(AnimationState::HoleGetStuck);
    _cameraController->NotLockYPositionCamera();
    SwitchToDead();
}
