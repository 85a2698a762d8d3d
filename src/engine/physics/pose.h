#pragma once

#include "engine/scene/object.h"

namespace engine::physics {

/// A place and a facing, without scale.
struct Pose {
    Vec3 position{0.0f};
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};

    static Pose Of(const Object& object) { return {object.Position(), object.Rotation()}; }
    static Pose LocalOf(const Object& object) { return {object.LocalPosition(), object.LocalRotation()}; }

    Vec3 operator*(Vec3 point) const { return position + rotation * point; }
    Pose operator*(const Pose& local) const { return {*this * local.position, rotation * local.rotation}; }
    Pose Inverse() const { return {glm::conjugate(rotation) * -position, glm::conjugate(rotation)}; }
    bool operator==(const Pose&) const = default;
};

/// The shortest turn from one facing to another, as its axis times its angle in radians.
inline Vec3 TurnBetween(Quat from, Quat to) {
    Quat turn = to * glm::conjugate(from);
    if (turn.w < 0.0f) turn = -turn;
    const Vec3 axis(turn.x, turn.y, turn.z);
    const float sine = glm::length(axis);
    return sine > 0.0f ? axis * (2.0f * std::atan2(sine, turn.w) / sine) : axis;
}

}  // namespace engine::physics
