#pragma once

#include "engine/physics/rigidbody.h"

/// Adds to the gravity on its body: with 1 it falls twice as hard.
class PhysicsGravity : public engine::Component {
public:
    static void Describe(engine::Fields<PhysicsGravity>& fields);

private:
    void Created() override { _rigidbody = Get<engine::Rigidbody>(); }
    void PhysicsStep() override;

    float _upGravity = 1;
    engine::Ref<engine::Rigidbody> _rigidbody;
};

/// Keeps its body still until something touches it.
class RB_Sleep : public engine::Component {
    void BeforeFirstFrame() override { Get<engine::Rigidbody>()->Sleep(); }
};

/// Runs ahead of its parent's body between two physics steps.
class SmoothFixedUpdate : public engine::Component {
    void BeforeFirstFrame() override;
    void PhysicsStep() override;
    void Update() override;

    engine::Vec3 fixed_position;
    engine::Vec3 velocity;
    engine::Ref<engine::Rigidbody> rb;
};

/// Readies the still models below it for drawing ahead of time.
class StaticBatching : public engine::Component {
    void BeforeFirstFrame() override;
};
