/*
 * Turns the girl's object by the rule that a state has picked. Strategies that follow her motion
 * take their heading from a trailing point to where she is, and only then pull the point after
 * her; that lag is what smooths the turn. The others blend her towards a target passed in and
 * leave the point alone.
 */
#include "player/movement/facing_strategies.h"

#include "engine/physics/rigidbody.h"
#include "foundation/camera/camera_controller.h"
#include "foundation/utils/utils_class.h"
#include "player/movement/surface_slider.h"

using namespace engine;

namespace {

constexpr float NEARLY_OPPOSITE = 177;
constexpr float SIDEWAYS_NUDGE = 0.05f;

constexpr float DRONE_FULL_TURN_HEADING = 25;
constexpr float DRONE_TURN_BLEND_SPEED = 10;
constexpr float DRONE_YAW_SHARE = 0.15f;
constexpr float DRONE_TURN_LIMIT = 0.01f;

}  // namespace

// The nudge to her right settles which way a half turn goes. An amount of 0 skips it, so her
// forward axis stays as it was.
void TurnTowards(Object& object, Vec3 direction, float amount) {
    Vec3 forward = object.Forward();
    // A blend of opposite vectors never leaves their axis.
    if (amount > 0 && Angle(forward, direction) > NEARLY_OPPOSITE) forward += object.Right() * SIDEWAYS_NUDGE;
    object.SetForward(Lerp(forward, direction, amount));
}

void LimitSidewaysTurn(Object& object, float limit) {
    Vec3 forward = object.Forward();
    forward.x = Clamp(forward.x, -limit, limit);
    object.SetForward(forward);
}

float GirlFacing::HeadingOfMotion() const {
    return Shimrea::Utils::UtilsClass::GetAngleFromVectorFloat(_rotateTransform->Position() - _posOld);
}

// At 60 frames a second and a speed of 1.1 the point covers about 2% of the gap in a call, so
// short swerves hardly show in the heading.
void GirlFacing::Trail(Vec3 offset) {
    _posOld = Lerp(_posOld, offset + _rotateTransform->Position(), Share());
}

void RotateForward::ToRotateMovingForward(Vec3 offset, Vec3 /*direction*/) {
    _rotateTransform->SetEuler({0, HeadingOfMotion(), _rotateTransform->Euler().z});
    Trail(offset);
    LimitSidewaysTurn(*_rotateTransform, RUN_TURN_LIMIT);
}

RotateForwardTreadmill::RotateForwardTreadmill(Object& rotateTransform, Ref<CameraController> cameraController,
                                               Rigidbody& rigidbody)
    : RotateForward(rotateTransform, RUN_SMOOTHING),
      _cameraController(std::move(cameraController)),
      _rigidbody(rigidbody) {}

void RotateForwardTreadmill::ToRotateMovingForward(Vec3 offset, Vec3 direction) {
    if (direction != Vec3{}) return RotateForward::ToRotateMovingForward(offset, direction);
    _cameraController->SwitchState(PlayerStates::PhysicsMovement);
    TurnTowards(*_rotateTransform, FORWARD, Share());
    // With the point on her body, the next run starts its heading from here and not from motion
    // before the stop.
    _posOld = _rigidbody->Position();
}

void RotateForwardDrone::ToRotateMovingForward(Vec3 offset, Vec3 /*direction*/) {
    const float heading = HeadingOfMotion();
    // A heading of 350 counts as -10 and gives -0.4; from 25 degrees to either side the turn is
    // full.
    const float turn = Clamp(DeltaAngle(0, heading) / DRONE_FULL_TURN_HEADING, -1, 1);
    _lastBlendTurnParam = LerpUnclamped(_lastBlendTurnParam, turn, Time::Delta() * DRONE_TURN_BLEND_SPEED);
    _setTurnParameter(_lastBlendTurnParam);

    Vec3 angles = _rotateTransform->Euler();
    // From yaw 0, a heading of 20 gives yaw 3.
    angles.y -= DRONE_YAW_SHARE * DeltaAngle(heading, angles.y);
    _rotateTransform->SetEuler(angles);
    Trail(offset);
    LimitSidewaysTurn(*_rotateTransform, DRONE_TURN_LIMIT);
}

void RotateForwardFinish::ToRotateMovingForward(Vec3 /*offset*/, Vec3 angles) {
    Vec3 current = _rotateTransform->LocalEuler();
    // Rounding can read an upright girl as pitched or rolled by a whole turn, which would flip her over.
    for (const int axis : {0, 2}) {
        // Left at 359.95, a blend towards 0 would sweep back through 180. Yaw is not touched.
        if (current[axis] > 359.9f) current[axis] = 0;
    }
    _rotateTransform->SetLocalEuler(Lerp(current, angles, Share()));
}

void RotateForwardIdle::ToRotateMovingForward(Vec3 /*offset*/, Vec3 direction) {
    TurnTowards(*_rotateTransform, direction, Share());
}

RotateSlerp::RotateSlerp(Object& rotateTransform, SurfaceSlider& surfaceSlider, float speed)
    : GirlFacing(rotateTransform, speed), _surfaceSlider(surfaceSlider) {}

void RotateSlerp::ToRotateMovingForward(Vec3 /*offset*/, Vec3 direction) {
    // This is the whole target rotation, not a tilt added to her present one: an upward direction
    // on level ground gives no rotation.
    const Quat tilted = RotationBetween(direction, _surfaceSlider->Normal());
    _rotateTransform->SetRotation(Slerp(_rotateTransform->Rotation(), tilted, Share()));
}
