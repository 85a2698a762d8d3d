/*
 * Small helpers for bodies and still models, run from the engine's frame and physics callbacks.
 */
#include "foundation/effects/body_helpers.h"

#include "engine/physics/physics.h"
#include "engine/render/model.h"

using namespace engine;

void PhysicsGravity::Describe(Fields<PhysicsGravity>& fields) {
    fields.Add("_upGravity", &PhysicsGravity::_upGravity);
}

void PhysicsGravity::PhysicsStep() {
    _rigidbody->AddAcceleration(Physics::Gravity() * _upGravity);
}

void SmoothFixedUpdate::BeforeFirstFrame() {
    rb = Owner().Parent()->Get<Rigidbody>();
    // Takes a first sample, so that Update has a position before the first physics step.
    PhysicsStep();
}

void SmoothFixedUpdate::PhysicsStep() {
    velocity = rb->Velocity();
    fixed_position = rb->Position();
}

void SmoothFixedUpdate::Update() {
    // At speed 5, 0.01 s after the step, it lies 0.05 ahead.
    Owner().SetPosition(fixed_position + velocity * (Time::Now() - Time::LastStep()));
}

void StaticBatching::BeforeFirstFrame() {
    PrepareStaticBatches(Owner());
}
