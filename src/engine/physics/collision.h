#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Collider;

/// A touch of two solid colliders, as one of them feels it.
struct Collision {
    Ref<Collider> own;
    Ref<Collider> other;
    Vec3 point;
    Vec3 normal;  ///< From the other towards the own.
    /// Of the other against the own, before the touch slowed either. `MovePosition` counts.
    Vec3 relativeVelocity;
};

}  // namespace engine
