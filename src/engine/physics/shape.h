#pragma once

#include <optional>

#include "engine/core/axis.h"
#include "engine/core/math.h"

namespace engine {

/// Things pop in from a scale of zero; their shapes stay at least this large.
constexpr float LEAST_SHAPE_SIZE = 1e-3f;

/// A collider's volume in the world: a box when it has no radius, otherwise everything within `radius` of a line
/// along its own Y axis (a capsule, or a sphere when the line has no length).
///
/// The tests below are closed forms. Iterative ones lose millimetres on a box as long as a track, which is enough
/// to make a runner sink or trip.
struct Shape {
    Vec3 center{0.0f};
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 halfSize{0.0f};  ///< Of the box; a round shape uses only y, for its line.
    float radius = 0.0f;

    bool IsRound() const { return radius > 0.0f; }
    /// From the centre to one end of a round shape's line.
    Vec3 HalfLine() const { return rotation * Vec3(0.0f, halfSize.y, 0.0f); }
    /// Half the size of the axis-aligned box around the shape.
    Vec3 Extents() const;
    /// The least distance from the centre to the surface.
    float InnerRadius() const;
    float Volume() const;

    bool operator==(const Shape&) const = default;
};

/// A capsule about the origin whose height, round ends included, lies along `direction`, on an object of this scale.
Shape ScaledCapsule(float radius, float height, Axis direction, Vec3 scale);

/// How two shapes lie to each other.
struct Separation {
    float distance = 0.0f;  ///< Negative when they overlap.
    Vec3 normal{0.0f};      ///< The way in which the first gets away from the second fastest.
    Vec3 point{0.0f};       ///< On the second.
};

struct ShapeHit {
    float distance = 0.0f;
    Vec3 normal{0.0f};
};

Separation Separate(const Shape& first, const Shape& second);

/// Where `mover`, which has just come by `travel` to where it is now, first touched `other` on the way.
std::optional<Separation> TouchOnTheWay(Shape mover, Vec3 travel, const Shape& other);

/// Where a ray with a unit direction enters the shape. One that starts inside misses.
std::optional<ShapeHit> CastRay(const Shape& shape, Vec3 origin, Vec3 direction);

}  // namespace engine
