#pragma once

#include <optional>
#include <vector>

#include "engine/camera/spline.h"
#include "engine/engine.h"

namespace engine {

/// A smooth line through waypoints. Waypoints and distances are in its object's own space; the poses that it gives
/// are in the world. Places beyond its ends are clamped.
class SmoothPath final : public Component {
public:
    static void Describe(Fields<SmoothPath>& fields);

    const std::vector<Vec3>& Waypoints() const { return _waypoints; }
    /// Throws when there is no such waypoint.
    void SetWaypoint(size_t index, Vec3 localPosition);

    float Length() const { return Shape().Length(); }
    Vec3 PositionAt(float distance) const;
    /// Upright and facing along the path.
    Quat RotationAt(float distance) const;

    // Between distances and places counted in waypoints.
    float WaypointAt(float distance) const { return Shape().KnotAt(distance); }
    float DistanceAt(float waypoint) const { return Shape().DistanceAt(waypoint); }

private:
    const Spline& Shape() const;

    std::vector<Vec3> _waypoints;
    mutable std::optional<Spline> _shape;
};

/// Moves its object along a path, and stops at the end.
class PathCart final : public Component {
public:
    static void Describe(Fields<PathCart>& fields);

    Ref<SmoothPath> path;
    float speed = 0;
    float distance = 0;

private:
    void Update() override;
};

}  // namespace engine
