#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// +X is right, +Y up and +Z forward. Angles are in degrees. Vectors start at zero, rotations and matrices at identity.

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float PI = std::numbers::pi_v<float>;
inline constexpr float DEGREES_TO_RADIANS = PI / 180;
inline constexpr float RADIANS_TO_DEGREES = 180 / PI;
/// Vectors no longer than this have no direction.
inline constexpr float TINY_LENGTH = 1e-5f;

inline constexpr Vec3 RIGHT{1, 0, 0};
inline constexpr Vec3 LEFT{-1, 0, 0};
inline constexpr Vec3 UP{0, 1, 0};
inline constexpr Vec3 DOWN{0, -1, 0};
inline constexpr Vec3 FORWARD{0, 0, 1};
inline constexpr Vec3 BACK{0, 0, -1};

/// A colour in sRGB with straight alpha.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Vec4 ToVec4() const { return {r, g, b, a}; }
    Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color WHITE{1, 1, 1, 1};
inline constexpr Color BLACK{0, 0, 0, 1};

/// An axis-aligned rectangle.
struct Area {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool operator==(const Area&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 min;
    Vec3 max;

    Vec3 Size() const { return max - min; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    /// The smallest axis-aligned box around this one after `transform`.
    Bounds Transformed(const Mat4& transform) const;
};

/// Unlike `std::clamp`, defined for crossed bounds: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
/// Blends numbers, vectors or colours; `t` is clamped to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
inline float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
/// Normalised linear blend along the shorter way; `t` is clamped.
Quat Lerp(const Quat& from, const Quat& to, float t);
/// Blend at constant angular speed along the shorter way; `t` is clamped.
Quat Slerp(const Quat& from, const Quat& to, float t);
/// Where `value` lies between the two, clamped to 0..1; 0 when they are equal.
float InverseLerp(float from, float to, float value);

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);

/// Wraps `value` into [0, length).
float Repeat(float value, float length);
/// Runs from 0 to `length` and back as `value` grows.
float PingPong(float value, float length);
/// The shortest signed turn between two angles, in (-180, 180].
float DeltaAngle(float from, float to);

// Conversions that are defined for every input: NaN gives 0, and what is out of range the nearest int.
int TruncateToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
/// Halves go to the even neighbour.
int RoundToInt(double value);
/// `value % divisor`, and 0 where that would be undefined.
int SafeRemainder(int value, int divisor);

/// The unit vector, or zero for a vector no longer than `TINY_LENGTH`.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);
inline float SquaredLength(Vec3 vector) {
    return glm::dot(vector, vector);
}
Vec3 ClampLength(Vec3 vector, float maxLength);
/// The unsigned angle between two directions; 0 when either is zero.
float Angle(Vec3 from, Vec3 to);
float Angle(const Quat& from, const Quat& to);

/// The rotation that turns about Z, then X, then Y.
Quat FromEuler(Vec3 degrees);
/// The inverse of `FromEuler`, each angle in [0, 360).
Vec3 ToEuler(const Quat& rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation whose forward axis is `forward`; identity when that is zero.
Quat LookRotation(Vec3 forward, Vec3 up = UP);
/// The shortest rotation that takes one direction to another.
Quat RotationBetween(Vec3 from, Vec3 to);
/// Scales, then rotates, then moves.
Mat4 ComposeMatrix(Vec3 position, const Quat& rotation, Vec3 scale);

}  // namespace engine
