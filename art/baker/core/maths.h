#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

/// The baker works in the game's space: +X right, +Y up, +Z forward. Only the glTF writer mirrors it.
namespace baker {

using glm::mat3;
using glm::mat4;
using glm::quat;
using glm::vec2;
using glm::vec3;
using glm::vec4;

inline constexpr float PI = glm::pi<float>();
inline constexpr float TAU = 2 * PI;
inline constexpr quat NO_TURN{1, 0, 0, 0};

/// Euler angles in degrees, applied about Z, then X, then Y, as in the game.
inline quat Euler(vec3 degrees) {
    const vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, vec3(0, 1, 0)) * glm::angleAxis(angles.x, vec3(1, 0, 0)) *
           glm::angleAxis(angles.z, vec3(0, 0, 1));
}

/// Scales, then turns, then moves.
inline mat4 Placement(vec3 position, quat rotation = NO_TURN, vec3 scale = vec3(1)) {
    const mat3 turn = glm::mat3_cast(rotation);
    return {vec4(turn[0] * scale.x, 0), vec4(turn[1] * scale.y, 0), vec4(turn[2] * scale.z, 0), vec4(position, 1)};
}

/// The direction of `vector`, or `fallback` when it is too short to have one.
inline vec3 Direction(vec3 vector, vec3 fallback = {0, 1, 0}) {
    const float length = glm::length(vector);
    return length > 1e-12f ? vector / length : fallback;
}

/// Rises smoothly from 0 at `from` to 1 at `to`; either may be the greater.
inline float Ramp(float from, float to, float value) {
    const float t = glm::clamp((value - from) / (to - from), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

}  // namespace baker
