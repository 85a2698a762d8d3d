/*
 * Answers in world space for a curve kept in local space, which is built from the waypoints on
 * first use and dropped when `SetWaypoint` moves one. `PathCart` advances a distance along it and
 * takes its pose from there.
 */
#include "engine/camera/smooth_path.h"

namespace engine {

void SmoothPath::Describe(Fields<SmoothPath>& fields) {
    fields.Add("waypoints", &SmoothPath::_waypoints);
}

void SmoothPath::SetWaypoint(size_t index, Vec3 localPosition) {
    // Throws before the curve is dropped, so a bad index changes nothing.
    _waypoints.at(index) = localPosition;
    _shape.reset();
}

Vec3 SmoothPath::PositionAt(float distance) const {
    return Owner().ToWorld(Shape().Point(WaypointAt(distance)));
}

Quat SmoothPath::RotationAt(float distance) const {
    return Owner().Rotation() * LookRotation(Shape().Tangent(WaypointAt(distance)));
}

const Spline& SmoothPath::Shape() const {
    if (!_shape) _shape.emplace(_waypoints);
    return *_shape;
}

void PathCart::Describe(Fields<PathCart>& fields) {
    fields.Add("path", &PathCart::path).Add("speed", &PathCart::speed).Add("distance", &PathCart::distance);
}

void PathCart::Update() {
    if (!path) return;
    // Clamped at both ends, so a negative speed stops at the start.
    distance = Clamp(distance + speed * Time::Delta(), 0, path->Length());
    Owner().SetPosition(path->PositionAt(distance));
    Owner().SetRotation(path->RotationAt(distance));
}

}  // namespace engine
