/*
 * Measures how shapes lie to each other, where a moving one first touches another, and where a ray
 * enters one. Separate picks a routine by whether each shape is round, and TouchOnTheWay calls it
 * repeatedly along the way. Tests against a box, and rays, are worked out in the shape's own
 * frame, where it sits unturned about the origin, and the results are turned back to the world.
 * Nothing here keeps state, and rotations must be unit quaternions, since the conjugate stands in
 * for the inverse.
 */
#include "engine/physics/shape.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace engine {
namespace {

constexpr float TINY = 1e-6f;
constexpr float FAR = std::numeric_limits<float>::max();
// Counts as touching in a sweep, and is also the least length by which a gap or a box axis is
// divided to get a direction.
constexpr float SWEEP_TOLERANCE = 1e-3f;
constexpr int SWEEP_ITERATIONS = 16;

Vec3 Local(const Shape& shape, Vec3 point) {
    return glm::conjugate(shape.rotation) * (point - shape.center);
}
Vec3 World(const Shape& shape, Vec3 point) {
    return shape.center + shape.rotation * point;
}
Vec3 NearestInBox(const Shape& box, Vec3 point) {
    return World(box, glm::clamp(Local(box, point), -box.halfSize, box.halfSize));
}

/// The point of the line from `middle - half` to `middle + half` that is nearest to `point`.
Vec3 NearestOnLine(Vec3 middle, Vec3 half, Vec3 point) {
    const float lengthSquared = glm::dot(half, half);
    // A sphere's line has no length, and dividing by it would give NaN.
    if (lengthSquared < TINY) return middle;
    // Projects onto the line and stops at its ends: for middle 0, half (2, 0, 0) and point (3, 1,
    // 0) the share is 6 / 4, held to 1, which gives (2, 0, 0).
    return middle + half * std::clamp(glm::dot(point - middle, half) / lengthSquared, -1.0f, 1.0f);
}

/// The same for a box about the origin. The squared distance changes along the line at a rate that only grows, and
/// does so linearly between the planes of the faces, so its zero can be bracketed by them and interpolated.
Vec3 LinePointNearestBox(Vec3 middle, Vec3 half, Vec3 box) {
    // Half the slope of the squared distance to the box; it is zero wherever the line runs inside.
    const auto rate = [&](float t) {
        const Vec3 point = middle + half * t;
        return glm::dot(half, point - glm::clamp(point, -box, box));
    };
    float low = -1.0f;
    float high = 1.0f;
    // If the distance does not fall when leaving the first end, that end is nearest; the next line
    // is the same for the other end. Past both, the rate is negative at low and positive at high.
    if (rate(low) >= 0.0f) return middle - half;
    if (rate(high) <= 0.0f) return middle + half;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(half[axis]) < TINY) continue;
        for (const float face : {-box[axis], box[axis]}) {
            const float t = (face - middle[axis]) / half[axis];
            // Narrows the bracket while keeping the rate negative at low and not negative at high,
            // so the division below cannot be by zero.
            if (t > low && t < high) (rate(t) < 0.0f ? low : high) = t;
        }
    }
    // With box (1, 1, 1), middle (1.5, 1.5, 0) and half (2, -2, 0), the faces narrow the bracket
    // to -0.25 and 0.25 with rates -2 and 2, so t is 0 and the point is the middle.
    return middle + half * glm::mix(low, high, rate(low) / (rate(low) - rate(high)));
}

Separation SeparateRoundFromBox(const Shape& round, const Shape& box) {
    const Vec3 middle = Local(box, round.center);
    const Vec3 half = glm::conjugate(box.rotation) * round.HalfLine();
    const Vec3 onLine = LinePointNearestBox(middle, half, box.halfSize);
    Vec3 onBox = glm::clamp(onLine, -box.halfSize, box.halfSize);
    const float gap = glm::distance(onLine, onBox);
    if (gap > SWEEP_TOLERANCE) return {gap - round.radius, box.rotation * ((onLine - onBox) / gap), World(box, onBox)};

    // The line itself is inside: leave by the nearest face.
    const Vec3 depth = box.halfSize + glm::abs(half) - glm::abs(middle);
    // Depth is how far the whole line must move to clear a face: with half size 1, a line reaching
    // 0.5 and its middle at 0.9, that is 0.6. A tie goes to Y.
    const int axis = depth.y <= std::min(depth.x, depth.z) ? 1 : (depth.x <= depth.z ? 0 : 2);
    Vec3 normal(0.0f);
    // Unlike a sign function, this gives a direction even when the middle is exactly at zero.
    normal[axis] = std::copysign(1.0f, middle[axis]);
    onBox[axis] = normal[axis] * box.halfSize[axis];
    return {-depth[axis] - round.radius, box.rotation * normal, World(box, onBox)};
}

Separation SeparateRounds(const Shape& first, const Shape& second) {
    const Vec3 u = first.HalfLine();
    const Vec3 v = second.HalfLine();
    const Vec3 between = second.center - first.center;
    const float uv = glm::dot(u, v);
    const float skew = glm::dot(u, u) * glm::dot(v, v) - uv * uv;
    // Where the endless lines come closest, as a share of u. Parallel lines and spheres make skew
    // vanish, and then the first centre will do as a start.
    const float along =
        skew > TINY * TINY ? (glm::dot(between, u) * glm::dot(v, v) - glm::dot(between, v) * uv) / skew : 0.0f;
    const Vec3 onSecond = NearestOnLine(second.center, v, first.center + u * std::clamp(along, -1.0f, 1.0f));
    // Projecting back corrects the first point in case the second was held at an end of its line.
    const Vec3 onFirst = NearestOnLine(first.center, u, onSecond);
    const float gap = glm::distance(onFirst, onSecond);
    // Lines that cross or centres that coincide offer no direction, so a fixed one keeps NaN out
    // of the result.
    const Vec3 normal = gap > TINY ? (onFirst - onSecond) / gap : Vec3(1.0f, 0.0f, 0.0f);
    return {gap - first.radius - second.radius, normal, onSecond + normal * second.radius};
}

/// By separating axes; for boxes that are apart the distance is a lower bound.
Separation SeparateBoxes(const Shape& first, const Shape& second) {
    const glm::mat3 a = glm::mat3_cast(first.rotation);
    const glm::mat3 b = glm::mat3_cast(second.rotation);
    Separation best{.distance = -FAR};
    const auto tryAxis = [&](Vec3 axis) {
        const float length = glm::length(axis);
        // Parallel edges have a cross product near zero, which is no axis; the face normals cover
        // that case.
        if (length < SWEEP_TOLERANCE) return;
        axis /= length;
        const float offset = glm::dot(first.center - second.center, axis);
        // The gap between the two shadows on the axis: centres 3 apart with half sizes of 1 each
        // leave 1. Multiplying the axis from the left by the matrix turns it into that box's
        // frame.
        const float distance = std::abs(offset) - glm::dot(glm::abs(axis * a), first.halfSize) -
                               glm::dot(glm::abs(axis * b), second.halfSize);
        // The largest value wins: the widest gap, or the shallowest overlap when there is none.
        // The sign makes the normal point from the second to the first.
        if (distance > best.distance) best = {distance, offset < 0.0f ? -axis : axis};
    };
    for (int i = 0; i < 3; ++i) {
        tryAxis(a[i]);
        tryAxis(b[i]);
        for (int j = 0; j < 3; ++j) tryAxis(glm::cross(a[i], b[j]));
    }
    // Going back and forth between the boxes pulls the point towards where they face each other;
    // the last step leaves it in the second.
    best.point = NearestInBox(second, NearestInBox(first, NearestInBox(second, first.center)));
    return best;
}

// Clips the ray by the three pairs of faces, keeping the latest entry and the earliest exit. From
// x = -3 along +X at a box of half size 1, entry is 2, exit is 4 and the normal is -X.
std::optional<ShapeHit> CastAtBox(Vec3 box, Vec3 origin, Vec3 direction) {
    ShapeHit entry{.distance = -FAR};
    float exit = FAR;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(direction[axis]) < TINY) {
            // A ray parallel to these faces never crosses them, so it has to run between them from
            // the start.
            if (std::abs(origin[axis]) > box[axis]) return {};
            continue;
        }
        const float side = -std::copysign(1.0f, direction[axis]);
        const float toNearFace = (side * box[axis] - origin[axis]) / direction[axis];
        exit = std::min(exit, (-side * box[axis] - origin[axis]) / direction[axis]);
        if (toNearFace <= entry.distance) continue;
        entry = {toNearFace, Vec3(0.0f)};
        entry.normal[axis] = side;
    }
    // A negative entry means that the ray starts inside or has the box behind it; an entry after
    // the exit means that it passes by.
    if (entry.distance < 0.0f || entry.distance > exit) return {};
    return entry;
}

/// The first t at which `origin + direction * t` is `radius` from the origin of space, or FAR.
float ReachRadius(Vec3 origin, Vec3 direction, float radius) {
    const float speedSquared = glm::dot(direction, direction);
    if (speedSquared < TINY) return FAR;
    const float closest = -glm::dot(origin, direction) / speedSquared;
    const Vec3 miss = origin + direction * closest;
    const float inside = radius * radius - glm::dot(miss, miss);
    if (inside < 0.0f) return FAR;
    // Steps back from the closest point by half the chord: from (-5, 0, 0) along +X with radius 3,
    // closest is 5 and t is 2. The direction need not have unit length.
    const float t = closest - std::sqrt(inside / speedSquared);
    return t < 0.0f ? FAR : t;
}

std::optional<ShapeHit> CastAtRound(float halfLength, float radius, Vec3 origin, Vec3 direction) {
    const Vec3 end(0.0f, halfLength, 0.0f);
    const auto fromLine = [&](Vec3 point) { return point - glm::clamp(point, -end, end); };
    if (glm::length(fromLine(origin)) < radius) return {};

    const Vec3 flat(1.0f, 0.0f, 1.0f);
    // Leaving out Y turns the side into a circle. The flattened direction is not normalised, so t
    // still counts along the full ray.
    float t = ReachRadius(origin * flat, direction * flat, radius);
    // Beyond the straight part there is no side, only the spheres at the ends.
    if (t != FAR && std::abs(origin.y + direction.y * t) > halfLength) t = FAR;
    t = std::min({t, ReachRadius(origin - end, direction, radius), ReachRadius(origin + end, direction, radius)});
    if (t == FAR) return {};
    return ShapeHit{t, fromLine(origin + direction * t) / radius};
}

}  // namespace

Vec3 Shape::Extents() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Each turned axis adds its reach: a box of half size (2, 1, 1) turned a quarter about Z gives
    // (1, 2, 1).
    return glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y + glm::abs(axes[2]) * halfSize.z + radius;
}

float Shape::InnerRadius() const {
    return IsRound() ? radius : std::min({halfSize.x, halfSize.y, halfSize.z});
}

float Shape::Volume() const {
    if (!IsRound()) return 8.0f * halfSize.x * halfSize.y * halfSize.z;
    // A cylinder along the line plus the two round ends, which make one sphere.
    return std::numbers::pi_v<float> * radius * radius * (2.0f * halfSize.y + radius * 4.0f / 3.0f);
}

Shape ScaledCapsule(float radius, float height, Axis direction, Vec3 scale) {
    constexpr float HALF_RIGHT_ANGLE = std::numbers::sqrt2_v<float> / 2.0f;
    const int along = static_cast<int>(direction);
    Shape shape;
    // The larger scale across the capsule widens it evenly, so it stays round.
    shape.radius = std::max(radius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]), LEAST_SHAPE_SIZE);
    // The height includes the ends: height 2 and radius 0.5 leave a half line of 0.5. One too
    // short for its radius becomes a sphere.
    shape.halfSize.y = std::max(height * scale[along] / 2.0f - shape.radius, 0.0f);
    // Quarter turns that lay the Y axis along X or Z. Which way it points does not matter, as both
    // ends are alike.
    if (direction == Axis::X) shape.rotation = Quat(HALF_RIGHT_ANGLE, 0.0f, 0.0f, HALF_RIGHT_ANGLE);
    if (direction == Axis::Z) shape.rotation = Quat(HALF_RIGHT_ANGLE, HALF_RIGHT_ANGLE, 0.0f, 0.0f);
    return shape;
}

Separation Separate(const Shape& first, const Shape& second) {
    if (first.IsRound()) return second.IsRound() ? SeparateRounds(first, second) : SeparateRoundFromBox(first, second);
    if (!second.IsRound()) return SeparateBoxes(first, second);
    const Separation reversed = SeparateRoundFromBox(second, first);
    // Swaps the roles back: the normal flips, and the point moves across the gap onto the round
    // shape. With a box top at 1 and a sphere of radius 0.5 at height 2, it goes from 1 to 1.5.
    return {reversed.distance, -reversed.normal, reversed.point + reversed.normal * reversed.distance};
}

std::optional<Separation> TouchOnTheWay(Shape mover, Vec3 travel, const Shape& other) {
    const Vec3 end = mover.center;
    float progress = 0.0f;
    for (int i = 0; i < SWEEP_ITERATIONS && progress <= 1.0f; ++i) {
        mover.center = end - travel * (1.0f - progress);
        Separation separation = Separate(mover, other);
        if (separation.distance < SWEEP_TOLERANCE) return separation;
        const float closing = -glm::dot(travel, separation.normal);
        if (closing < TINY) break;
        // Along the normal the mover can go at least the present gap without touching: 5 apart and
        // closing by 10 over the whole way allows half of it. The lower bound for boxes only makes
        // the steps shorter.
        progress += separation.distance / closing;
    }
    return {};
}

std::optional<ShapeHit> CastRay(const Shape& shape, Vec3 origin, Vec3 direction) {
    origin = Local(shape, origin);
    direction = glm::conjugate(shape.rotation) * direction;
    auto hit = shape.IsRound() ? CastAtRound(shape.halfSize.y, shape.radius, origin, direction)
                               : CastAtBox(shape.halfSize, origin, direction);
    // Turning the ray leaves lengths alone, so only the normal goes back to the world.
    if (hit) hit->normal = shape.rotation * hit->normal;
    return hit;
}

}  // namespace engine
