/*
 * Enters each enabled collider in the current world's index and works out its shape in the world.
 * A new size, center or material only marks the entry as stale, to be read at the next refresh,
 * while a new trigger flag replaces the entry. `WorldShape` is computed from the object on each
 * call, with the derived classes supplying the scaled size.
 */
#include "engine/physics/collider.h"

#include "engine/physics/rigidbody.h"
#include "engine/physics/world.h"

namespace engine {

void Collider::Describe(Fields<Collider>& fields) {
    fields.Add("trigger", &Collider::_trigger).Add("center", &Collider::_center).Add("material", &Collider::_material);
}

void Collider::Enabled() {
    _proxy = &physics::World::Current().colliders.Add(*this);
}

void Collider::Disabled() {
    // The index destroys the proxy, so the pointer is cleared in the same stroke and a second call
    // finds nothing to remove.
    if (_proxy != nullptr) physics::World::Current().colliders.Remove(*std::exchange(_proxy, nullptr));
}

void Collider::Reshape() {
    if (_proxy != nullptr) _proxy->stale = true;
}

void Collider::SetTrigger(bool trigger) {
    if (std::exchange(_trigger, trigger) == trigger || _proxy == nullptr) return;
    // Its contacts are of another kind now, and begin anew.
    Collider::Disabled();
    // The new entry has a new id, which no contact kept under the old one can match.
    Collider::Enabled();
}

void Collider::SetCenter(Vec3 center) {
    _center = center;
    Reshape();
}

void Collider::SetMaterial(Ref<PhysicsMaterial> material) {
    _material = std::move(material);
    Reshape();
}

Ref<Rigidbody> Collider::AttachedBody() const {
    for (const Object* object = &Owner(); object != nullptr; object = object->Parent().Get()) {
        const Ref<Rigidbody> body = object->Get<Rigidbody>();
        // A disabled body is passed over, and the search goes on above it.
        if (body && body->IsEnabled()) return body;
    }
    return {};
}

Shape Collider::WorldShape() const {
    Shape shape = ScaledShape(glm::abs(Owner().WorldScale()));
    shape.center = Owner().ToWorld(_center);
    // The right-hand turn applies first: the shape's own, then that of its object.
    shape.rotation = Owner().Rotation() * shape.rotation;
    return shape;
}

Bounds Collider::WorldBounds() const {
    const Shape shape = WorldShape();
    return {shape.center - shape.Extents(), shape.center + shape.Extents()};
}

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
    fields.Base<Collider>().Add("size", &BoxCollider::_size);
}

void BoxCollider::SetSize(Vec3 size) {
    _size = size;
    Reshape();
}

Shape BoxCollider::ScaledShape(Vec3 scale) const {
    // A size of -4 at scale 0.5 comes to a half size of 1. The lower bound keeps a flat side from
    // vanishing.
    return {.halfSize = glm::max(glm::abs(_size) * scale / 2.0f, LEAST_SHAPE_SIZE)};
}

void SphereCollider::Describe(Fields<SphereCollider>& fields) {
    fields.Base<Collider>().Add("radius", &SphereCollider::_radius);
}

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    Reshape();
}

Shape SphereCollider::ScaledShape(Vec3 scale) const {
    // A radius of 0.5 at scale (1, 3, 2) becomes 1.5.
    return {.radius = std::max(_radius * std::max({scale.x, scale.y, scale.z}), LEAST_SHAPE_SIZE)};
}

void CapsuleCollider::Describe(Fields<CapsuleCollider>& fields) {
    fields.Base<Collider>()
        .Add("radius", &CapsuleCollider::_radius)
        .Add("height", &CapsuleCollider::_height)
        .Add("direction", &CapsuleCollider::_direction);
}

void CapsuleCollider::SetRadius(float radius) {
    _radius = radius;
    Reshape();
}

void CapsuleCollider::SetHeight(float height) {
    _height = height;
    Reshape();
}

void CapsuleCollider::SetDirection(Axis direction) {
    _direction = direction;
    Reshape();
}

Shape CapsuleCollider::ScaledShape(Vec3 scale) const {
    return ScaledCapsule(_radius, _height, _direction, scale);
}

void CharacterCapsule::Move(Vec3 displacement) {
    // While disabled there is no entry to slide, and the capsule goes the whole way.
    if (_proxy != nullptr) {
        physics::ColliderIndex& colliders = physics::World::Current().colliders;
        // The slide is given the index and the proxy, not the object, so poses changed since the
        // last refresh must be read first.
        colliders.Refresh();
        std::vector<physics::Touch> touches;
        displacement = physics::Slide(colliders, {&_proxy, 1}, 0.0f).Run(Vec3(0.0f), displacement, touches);
    }
    Owner().SetPosition(Owner().Position() + displacement);
}

}  // namespace engine
