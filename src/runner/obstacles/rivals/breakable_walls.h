#pragma once

#include "player/contact/obstacle_contract.h"

namespace engine {
class Rigidbody;
}

/// A brick wall across the track. Every runner barges through and pays for it, also where it lies broken already;
/// a big one brings all of it down.
class ChunkWellObstacle : public engine::Component, public IWall {
public:
    static void Describe(engine::Fields<ChunkWellObstacle>& fields);

    InfoWall Impact(PlayerHandler& player) override;

private:
    engine::Ref<engine::Object> _endPoint;
    int _breakMin = 0;
    engine::Ref<engine::Object> _punchWell;  ///< The wall as it stands.
    engine::Ref<engine::Object> _collapse;   ///< Takes its place when it breaks. Optional.
};

/// A barrier with a rigid body that falls apart, when it is hit hard or spun fast, into a loose chunk for each child.
class DestructionManager : public engine::Component {
public:
    static void Describe(engine::Fields<DestructionManager>& fields);

    void CollisionEntered(const engine::Collision& collision) override;
    void CollisionExited(const engine::Collision& collision) override;

    engine::Ref<engine::Object> replacer;
    engine::Ref<engine::Object> replacerSmall;  ///< For children tagged "BarrierSmall".
    int health = 100;
    float impactMultiplier = 1.5f;  ///< Damage for each unit of momentum.
    float twistMultiplier = 0.05f;  ///< Damage in each physics step for each radian a second.

private:
    void BeforeFirstFrame() override;
    void PhysicsStep() override;
    void FallApart();

    engine::Ref<engine::Rigidbody> _chunkRB;
};

/// A loose chunk. It bursts away as it appears, and shrinks to nothing once it has had its moment.
class Debris : public engine::Component {
public:
    static void Describe(engine::Fields<Debris>& fields);

private:
    void BeforeFirstFrame() override;

    engine::Vec3 _kick;  ///< Added to its velocity, along with up to `_scatter` in any direction.
    float _scatter = 0;
    float _spin = 0;  ///< Radians a second.
    float _lifetime = 2;
};
