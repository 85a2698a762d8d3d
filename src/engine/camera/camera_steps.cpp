/*
 * Rework a `CameraState` in place, each step in the stage it names. `Framing` and `TrackedDolly`
 * move the body before the aim, so their result is stored on the object. `CameraOffset` and
 * `Recomposer` come after that and touch just the shot, so they do not add up from frame to frame.
 */
#include "engine/camera/camera_steps.h"

namespace engine {
namespace {

constexpr float LOOSEST_DAMPING = 1;
constexpr float NARROWEST_VIEW = 1;
constexpr float WIDEST_VIEW = 179;

}  // namespace

void Framing::Describe(Fields<Framing>& fields) {
    fields.Add("trackedOffset", &Framing::trackedOffset)
        .Add("distance", &Framing::distance)
        .Add("damping", &Framing::damping);
}

void Framing::Apply(CameraState& state) {
    if (!state.follow) return;
    const Ref<Recomposer> recomposer = Get<Recomposer>();
    const float attachment = recomposer && !state.isCut ? Clamp01(recomposer->followAttachment) : 1;

    const Vec3 tracked = state.follow->Position() + trackedOffset;
    // Measured along the camera's own axes: a target 12 ahead with a distance of 10 leaves a gap
    // of 2 straight ahead.
    Vec3 gap = glm::conjugate(state.rotation) * (tracked - state.position) - FORWARD * distance;
    for (int axis = 0; axis < 3; ++axis) {
        // Full attachment gives the plain damping. With a damping of 0 and an attachment of 0.5
        // the mix is 0.5, which divided by 0.5 makes 1 second; without the floor it would stay 0
        // and follow rigidly.
        const float seconds = Lerp(std::max(LOOSEST_DAMPING, damping[axis]), damping[axis], attachment);
        gap[axis] *= attachment > 0 ? state.Damped(seconds / attachment) : 0;
    }
    state.position += state.rotation * gap;
}

void TrackedDolly::Describe(Fields<TrackedDolly>& fields) {
    fields.Add("path", &TrackedDolly::_path)
        .Add("cart", &TrackedDolly::_cart)
        .Add("pathPosition", &TrackedDolly::_pathPosition)
        .Add("damping", &TrackedDolly::_damping);
}

float TrackedDolly::PathPosition() const {
    return _cart && _path ? _path->WaypointAt(_cart->distance) : _pathPosition;
}

void TrackedDolly::SetPathPosition(float waypoint) {
    _cart = nullptr;
    _pathPosition = waypoint;
}

void TrackedDolly::Apply(CameraState& state) {
    if (!_path) return;
    // Eased as a distance, not in waypoints, so unevenly spaced waypoints do not change the pace.
    _reached = Lerp(_reached, _path->DistanceAt(PathPosition()), state.Damped(_damping));
    state.position = _path->PositionAt(_reached);
}

void CameraOffset::Describe(Fields<CameraOffset>& fields) {
    fields.Add("offset", &CameraOffset::offset);
}

void CameraOffset::Apply(CameraState& state) {
    state.position += state.rotation * offset;
}

void Recomposer::Describe(Fields<Recomposer>& fields) {
    fields.Add("tilt", &Recomposer::tilt)
        .Add("pan", &Recomposer::pan)
        .Add("zoomScale", &Recomposer::zoomScale)
        .Add("followAttachment", &Recomposer::followAttachment);
}

void Recomposer::Apply(CameraState& state) {
    // Pan turns about the world's up axis and tilt about the camera's own right, which keeps a
    // level horizon level.
    state.rotation = AngleAxis(pan, UP) * state.rotation * AngleAxis(tilt, RIGHT);
    state.fieldOfView = Clamp(state.fieldOfView * zoomScale, NARROWEST_VIEW, WIDEST_VIEW);
}

}  // namespace engine
