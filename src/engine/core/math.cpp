/*
 * Supplies vector, angle, rotation and rounding helpers whose edge cases have defined results.
 * Most of the direction functions normalize their input first and treat a zero vector as "no
 * direction", which they then handle on its own. Angles are in degrees at the interface and in
 * radians inside. The functions keep no state.
 */
#include "engine/core/math.h"

#include <limits>

namespace engine {
namespace {

template <class Vector>
Vector NormalizedOrZero(Vector vector) {
    const float length = glm::length(vector);
    // Dividing by a length near zero would give huge or NaN parts. Callers below compare the
    // result with Vec3{} to detect this case.
    return length > TINY_LENGTH ? vector / length : Vector{};
}

Vec3 AnyPerpendicular(Vec3 direction) {
    // The cross product of parallel vectors is zero, so a direction close to UP is crossed with
    // FORWARD instead.
    return Normalized(glm::cross(direction, std::abs(direction.y) < 0.9f ? UP : FORWARD));
}

}  // namespace

Bounds Bounds::Transformed(const Mat4& transform) const {
    const Vec3 center = transform * Vec4(Center(), 1);
    const Vec3 half = Size() * 0.5f;
    // Adds up how far each turned half axis reaches, signs aside. Half sizes (1, 2, 3) turned 90
    // degrees about z reach (2, 1, 3).
    const Vec3 reach = glm::abs(Vec3(transform[0])) * half.x + glm::abs(Vec3(transform[1])) * half.y +
                       glm::abs(Vec3(transform[2])) * half.z;
    return {center - reach, center + reach};
}

Quat Lerp(const Quat& from, const Quat& to, float t) {
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation; flipping the sign on a negative dot
    // product takes the shorter way round.
    return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    // The test for zero protects the division when maxStep is negative, which otherwise moves away
    // from `to`.
    return distance == 0 || distance <= maxStep ? to : from + (to - from) / distance * maxStep;
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    const float angle = Angle(from, to);
    // The fraction of the turn to make: 30 of 90 degrees is a third. Slerp clamps it, so a larger
    // step stops at `to`.
    return angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

float Repeat(float value, float length) {
    if (length <= 0) return 0;
    // Rounding down makes negative values wrap upwards: -30 over 360 gives 330.
    const float wrapped = value - std::floor(value / length) * length;
    // A tiny negative value can round to `length` itself, which is outside the range and becomes
    // 0. NaN ends up as 0 too.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float PingPong(float value, float length) {
    // With length 10, 13 is 3 past the turning point and gives 7.
    return length - std::abs(Repeat(value, 2 * length) - length);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, which becomes -20.
    // Half a turn is 180, never -180.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

int TruncateToInt(double value) {
    // Converting NaN or a number out of range to int is undefined, so both are dealt with before
    // the cast.
    if (std::isnan(value)) return 0;
    return static_cast<int>(Clamp(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

int RoundToInt(double value) {
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return TruncateToInt(std::nearbyint(value));
}

int SafeRemainder(int value, int divisor) {
    // Any remainder by -1 is 0, but computing it for the lowest int overflows.
    return divisor == 0 || divisor == -1 ? 0 : value % divisor;
}

Vec2 Normalized(Vec2 vector) {
    return NormalizedOrZero(vector);
}

Vec3 Normalized(Vec3 vector) {
    return NormalizedOrZero(vector);
}

Vec3 ClampLength(Vec3 vector, float maxLength) {
    return SquaredLength(vector) > maxLength * maxLength ? Normalized(vector) * maxLength : vector;
}

float Angle(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    if (from == Vec3{} || to == Vec3{}) return 0;
    // atan2 of sine and cosine stays precise near 0 and 180 degrees, where acos does not.
    return std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to)) * RADIANS_TO_DEGREES;
}

float Angle(const Quat& from, const Quat& to) {
    const Quat turn = glm::conjugate(from) * to;
    // Dropping the sign of w measures the shorter turn, so the result lies between 0 and 180.
    return 2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * RADIANS_TO_DEGREES;
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = degrees * DEGREES_TO_RADIANS;
    // The rightmost factor acts first: z, then x, then y. ToEuler undoes exactly this order.
    return glm::angleAxis(radians.y, UP) * glm::angleAxis(radians.x, RIGHT) * glm::angleAxis(radians.z, FORWARD);
}

Vec3 ToEuler(const Quat& rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The length of the turned z axis in the horizontal plane, which is the cosine of the pitch.
    // Near zero, the angles taken from it below would be noise.
    const float level = std::hypot(axes[2].x, axes[2].z);
    Vec3 radians{std::atan2(-axes[2].y, level), 0, 0};
    if (level > 1e-4f) {
        radians.y = std::atan2(axes[2].x, axes[2].z);
        radians.z = std::atan2(axes[0].y, axes[1].y);
    } else {
        // Straight up or down, yaw and roll are the same turn: call it yaw.
        radians.y = std::atan2(-axes[0].z, axes[0].x);
    }
    const Vec3 degrees = radians * RADIANS_TO_DEGREES;
    return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalized(axis);
    return axis == Vec3{} ? Quat{} : glm::angleAxis(degrees * DEGREES_TO_RADIANS, axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3{}) return {};
    const Vec3 right = Normalized(glm::cross(up, forward));
    // `up` is zero or parallel to `forward` and can't fix the roll, so the shortest turn is used.
    if (right == Vec3{}) return RotationBetween(FORWARD, forward);
    // The second cross product rebuilds the up axis, so `up` need not be perpendicular to
    // `forward`.
    return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

Quat RotationBetween(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const float cosine = glm::dot(from, to);
    // For opposite directions the cross product vanishes and gives no axis; any perpendicular one
    // serves for the half turn.
    if (cosine < -0.999999f) return AngleAxis(180, AnyPerpendicular(from));
    // Normalizing (1 + cosine, cross product) yields the half angle without trigonometry: for 90
    // degrees, w = 1 becomes 0.707, the cosine of 45.
    return glm::normalize(Quat(1 + cosine, glm::cross(from, to)));
}

Mat4 ComposeMatrix(Vec3 position, const Quat& rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scaling the columns applies the scale before the rotation, and the position last.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace engine
