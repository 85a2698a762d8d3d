#pragma once

#include <cstdint>
#include <memory>

#include "engine/physics/bounds_tree.h"
#include "engine/physics/solver.h"

namespace engine {
class Collider;
class Object;
class Rigidbody;
}  // namespace engine

namespace engine::physics {

class Body;

/// What the physics knows of a collider for as long as it stays enabled. Owned by the collider index.
struct Proxy {
    Collider* collider = nullptr;
    Object* object = nullptr;
    std::uint32_t poseVersion = 0;
    Layer layer;
    bool stale = true;  ///< The collider's own settings have changed since the rest was read.

    std::uint32_t id = 0;     ///< Never used twice; orders the contacts.
    std::size_t slot = 0;     ///< Its place in the index's list.
    std::size_t lineage = 0;  ///< A digest of the object's ancestors, which decide whose body it belongs to.
    Body* body = nullptr;
    bool trigger = false;
    Shape shape;
    Surface surface;
    BoundsTree::Leaf leaf = nullptr;
    std::unique_ptr<SolverBody> solid;  ///< Only a solid collider without a body has its own.

    Vec3 settledCenter{0.0f};  ///< Where the last step left it.
    bool fresh = true;         ///< No step has seen it yet.
    bool changed = false;      ///< Since the last step.
    bool hasMoved = false;     ///< Ever, after its first step.

    /// The way it has come since the last step; nothing when it has appeared or jumped.
    Vec3 Travel() const {
        constexpr float LONGEST_TRAVEL = 4.0f;
        const Vec3 travel = shape.center - settledCenter;
        return fresh || glm::length(travel) > LONGEST_TRAVEL ? Vec3(0.0f) : travel;
    }
};

}  // namespace engine::physics
