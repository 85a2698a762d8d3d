/*
 * Gives the player's states their shared tools: probing for ground, answering her death, turning
 * and moving her through exchangeable strategies, and switching to the common follow-up states.
 * The helpers that both animate and switch fire the animation trigger first and leave the switch
 * to the state switcher. Movement and facing do nothing until a state has set a strategy.
 */
#include "player/states/base_state.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "player/states/beam_fall.h"
#include "player/states/end_states.h"
#include "player/states/idle_state.h"
#include "player/states/physics_movement.h"

using namespace engine;
using Shimrea::Utils::FunctionTimer;

BaseState::BaseState(const StateContext& context)
    : _player(context.player),
      _stateSwitcher(context.stateSwitcher),
      _touchInput(context.touchInput),
      _cameraController(context.cameraController),
      _playerSettings(context.playerSettings) {}

// Casts a ray down from the middle of four side faces of her collider's bounds, and one hit is
// enough, so she still counts as grounded with part of her over an edge. With bounds 1 wide, the
// side rays start 0.5 left and right of the centre.
bool BaseState::IsControllerGrounded() const {
    const Bounds bounds = _player->GetCollider().WorldBounds();
    return std::ranges::any_of(std::array{BACK, FORWARD, LEFT, RIGHT}, [&](Vec3 side) {
        const Vec3 origin = bounds.Center() + side * bounds.Size() * 0.5f;
        return Physics::CastRay(origin, DOWN, RAYCAST_LENGHT, _player->GetLayerMask()).has_value();
    });
}

void BaseState::ListenForDeath() {
    // Once, however often she enters the state.
    _player->OnDeadPlayer.Remove(this, &BaseState::HearDeath);
    _player->OnDeadPlayer.Add(this, &BaseState::HearDeath);
}

void BaseState::HearDeath() {
    // A transition may put another state in this one's place without stopping it, and a switch inside another
    // state's start leaves one started that never becomes current: only the current state may answer.
    if (_stateSwitcher.GetCurrentState() == this) OnDeadPlayer();
}

void BaseState::FaceAlongMotion(float speed) {
    SetRotate(std::make_unique<RotateForward>(_player->RootPlayer(), speed));
    // The strategy is new, so it is given her present position as the old one to measure her first
    // motion from.
    _rotateForward->SetPositionOld(_player->RootPlayer().Position());
}

void BaseState::Movement(Vec3 direction, float speedForward, float speedSide) {
    if (_movement) _movement->Movement(direction, speedForward, speedSide);
}

void BaseState::ToRotateMovingForward(Vec3 offset, Vec3 direction) {
    if (_rotateForward) _rotateForward->ToRotateMovingForward(offset, direction);
}

void BaseState::StandStill() {
    Play(AnimationState::Idle);
    SwitchState<IdleState>();
}

void BaseState::Run() {
    Play(AnimationState::Run);
    SwitchState<PhysicsMovement>();
}

void BaseState::ReturnToRun() {
    HasDirection() ? Run() : StandStill();
}

void BaseState::Tumble() {
    Play(AnimationState::Fall);
    _player->BeamFall().FallDown();
    SwitchState<FallMovementState>();
}

void BaseState::SwitchToDead() {
    SwitchState<DeadState>();
}

// Takes the pending arguments from the player. On true the switch has already been made, so a
// caller should do nothing more as the current state.
bool BaseState::StartPendingFinishRun() {
    const std::optional<FinishMoveArgs> finishRun = _player->TakePendingFinishRun();
    if (finishRun) SwitchState<MovementFinish>(DataProvider(*finishRun));
    return finishRun.has_value();
}

// Limits x alone and sends no move while she is inside. With limits -3 and 3, an x of 3.4 becomes
// 3. `left` must not exceed `right`.
void BaseState::KeepBetween(float left, float right) const {
    Vec3 position = Body().Position();
    if (position.x >= left && position.x <= right) return;
    position.x = Clamp(position.x, left, right);
    Body().MovePosition(position);
}

// The action is tied to this state's lifetime as well as to the scene. Keep the returned timer if
// the action may have to be cancelled, as `PhysicsJumpCurve` does.
Ref<FunctionTimer> BaseState::After(float seconds, std::function<void()> action) const {
    return FunctionTimer::Create(_player->GetScene(), WhileAlive(*this, std::move(action)), seconds);
}
