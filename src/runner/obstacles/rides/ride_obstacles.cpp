/*
 * Answers a request for a ride or flight with an ObstaclePosition, which says where it starts and
 * ends and on what terms. Asking is also using: each GetPositionWay() switches off a collider of
 * its obstacle. The beam's trigger comes back through Reset(), and the jump curve's also by
 * itself, when Update() finds that the wait is over.
 */
#include "runner/obstacles/rides/ride_obstacles.h"

#include "player/contact/player_handler.h"

using namespace engine;

namespace {
// Goes out as MoreThenPlayerHealth, the same limit that _breakHealth fills for a jump curve.
constexpr int TOO_BIG_TO_RIDE = 40;
}

void BeamObstacle::Describe(Fields<BeamObstacle>& fields) {
    fields.Add("_startPoint", &BeamObstacle::_startPoint)
        .Add("_endPoint", &BeamObstacle::_endPoint)
        .Add("_colider", &BeamObstacle::_colider)
        .Add("_coliderTrigger", &BeamObstacle::_coliderTrigger);
}

ObstaclePosition BeamObstacle::GetPositionWay(PlayerHandler&) {
    // Only the trigger goes off. The pole's own collider stays as it is and travels in the record.
    _coliderTrigger->SetEnabled(false);
    ObstaclePosition way;
    way.StartPosition = _startPoint->Position();
    way.EndPosition = _endPoint->Position();
    way.TypeObstacle = TypeObstaclePositiv::Beam;
    way.ColliderObstacle = _colider;
    way.MoreThenPlayerHealth = TOO_BIG_TO_RIDE;
    return way;
}

void DroneObstacle::Describe(Fields<DroneObstacle>& fields) {
    fields.Add("_mountPosition", &DroneObstacle::_mountPosition)
        .Add("_dismountPosition", &DroneObstacle::_dismountPosition)
        .Add("_firstTrigger", &DroneObstacle::_firstTrigger)
        .Add("_droneRig", &DroneObstacle::_droneRig)
        .Add("_settings", &DroneObstacle::_settings)
        .Add("_droneAnimator", &DroneObstacle::_droneAnimator);
}

ObstaclePosition DroneObstacle::GetPositionWay(PlayerHandler&) {
    _firstTrigger->SetEnabled(false);
    ObstaclePosition way;
    way.StartPosition = _mountPosition->Position();
    way.EndPosition = _dismountPosition->Position();
    way.TypeObstacle = TypeObstaclePositiv::Drone;
    way.MoreThenPlayerHealth = TOO_BIG_TO_RIDE;
    // The drone hands itself over as the provider, so the code that performs the ride can reach
    // its rig, settings and animator through IDrone.
    way.dataProvider = DataProvider(Ref<IDrone>(Ref(this)));
    return way;
}

void JumpCurveObstacle::Describe(Fields<JumpCurveObstacle>& fields) {
    fields.Add("_endPoint", &JumpCurveObstacle::_endPoint)
        .Add("_colider", &JumpCurveObstacle::_colider)
        .Add("_typeObstaclePositiv", &JumpCurveObstacle::_typeObstaclePositiv)
        .Add("_duration", &JumpCurveObstacle::_duration)
        .Add("_damageJump", &JumpCurveObstacle::_damageJump)
        .Add("_breakHealth", &JumpCurveObstacle::_breakHealth)
        .Add("_isRotateJump", &JumpCurveObstacle::_isRotateJump)
        .Add("_isVibro", &JumpCurveObstacle::_isVibro)
        .Add("_isFinal", &JumpCurveObstacle::_isFinal)
        .Add("_deactiveObjects", &JumpCurveObstacle::_deactiveObjects)
        .Add("_isCurve", &JumpCurveObstacle::_isCurve)
        .Add("_animatorCurveDuration", &JumpCurveObstacle::_animatorCurveDuration)
        .Add("_animatorCurveDirectionZ", &JumpCurveObstacle::_animatorCurveDirectionZ)
        .Add("_durationReset", &JumpCurveObstacle::_durationReset);
}

ObstaclePosition JumpCurveObstacle::GetPositionWay(PlayerHandler& player) {
    for (const Ref<Object>& object : _deactiveObjects) object->SetActive(false);
    // Must come before the record is built: it changes _duration and moves the first landing, and
    // both are read below.
    if (_isCurve) FitToSize(player.GetWeight());
    _timeReset = Time::Now();
    // Update() takes the disabled collider as the sign that a wait is running, counted from
    // _timeReset.
    _colider->SetEnabled(false);
    // EndPosition is only the first landing; MultiplyEnd carries the whole chain, that one
    // included. The list needs an entry even without _isCurve, as at(0) throws on an empty one.
    return {.StartPosition = Owner().Position(),
            .EndPosition = _endPoint.at(0)->Position(),
            .MultiplyEnd = _endPoint,
            .Duration = _duration,
            .TypeObstacle = _typeObstaclePositiv,
            .ColliderObstacle = _colider,
            .Damage = _damageJump,
            .MoreThenPlayerHealth = _breakHealth,
            .isRotate = _isRotateJump,
            .isVibro = _isVibro,
            .dataProvider = DataProvider()};
}

void JumpCurveObstacle::FitToSize(float size) {
    if (_endPoint.empty() || !_endPoint.front()) return Log::Warning("ERROR JUMP FINISH");
    _duration = _animatorCurveDuration.Evaluate(size);
    Object& landing = *_endPoint.front();
    const Vec3 place = landing.LocalPosition();
    // The z is set, not added to, so repeated throws don't push the landing further away. The x
    // and y stay as they were placed.
    landing.SetLocalPosition({place.x, place.y, _animatorCurveDirectionZ.Evaluate(size)});
}

void JumpCurveObstacle::Update() {
    // With a _durationReset of 1.5, a throw at second 10 ends its wait at the first update after
    // 11.5. A collider switched off by other means is switched on here as well.
    if (!_colider->IsEnabled() && Time::Now() - _timeReset > _durationReset) Reset();
}
