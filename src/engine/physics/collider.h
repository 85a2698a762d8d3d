#pragma once

#include "engine/physics/collision.h"
#include "engine/physics/physics_material.h"
#include "engine/physics/shape.h"
#include "engine/scene/component.h"

namespace engine {

class Rigidbody;

namespace physics {
class ContactTracker;
struct Proxy;
}  // namespace physics

/// A volume that blocks bodies or, as a trigger, only notices them. It follows its object's pose and scale, and is
/// part of the nearest `Rigidbody` on that object or above it.
class Collider : public Component {
public:
    static void Describe(Fields<Collider>& fields);

    bool IsTrigger() const { return _trigger; }
    void SetTrigger(bool trigger);
    /// In its object's space.
    Vec3 Center() const { return _center; }
    void SetCenter(Vec3 center);
    /// Empty for the ordinary surface.
    const Ref<PhysicsMaterial>& Material() const { return _material; }
    void SetMaterial(Ref<PhysicsMaterial> material);

    /// Empty for scenery.
    Ref<Rigidbody> AttachedBody() const;
    /// Both hold at once after a move, and while disabled too.
    Shape WorldShape() const;
    Bounds WorldBounds() const;

protected:
    void Enabled() override;
    void Disabled() override;
    /// To be called after a change of size.
    void Reshape();

private:
    friend class physics::ContactTracker;
    friend class CharacterCapsule;
    friend class Rigidbody;
    /// The shape about the origin, on an unturned object of this (positive) scale.
    virtual Shape ScaledShape(Vec3 scale) const = 0;

    bool _trigger = false;
    Vec3 _center{0.0f};
    Ref<PhysicsMaterial> _material;
    physics::Proxy* _proxy = nullptr;  ///< While enabled.
};

class BoxCollider : public Collider {
public:
    static void Describe(Fields<BoxCollider>& fields);

    Vec3 Size() const { return _size; }
    void SetSize(Vec3 size);

private:
    Shape ScaledShape(Vec3 scale) const override;

    Vec3 _size{1.0f};
};

/// Grows with the largest scale of its object.
class SphereCollider : public Collider {
public:
    static void Describe(Fields<SphereCollider>& fields);

    float Radius() const { return _radius; }
    void SetRadius(float radius);

private:
    Shape ScaledShape(Vec3 scale) const override;

    float _radius = 0.5f;
};

/// Its height includes the round ends.
class CapsuleCollider : public Collider {
public:
    static void Describe(Fields<CapsuleCollider>& fields);

    float Radius() const { return _radius; }
    void SetRadius(float radius);
    float Height() const { return _height; }
    void SetHeight(float height);
    Axis Direction() const { return _direction; }
    void SetDirection(Axis direction);

private:
    Shape ScaledShape(Vec3 scale) const override;

    float _radius = 0.5f;
    float _height = 2.0f;
    Axis _direction = Axis::Y;
};

/// A capsule for a character without a rigid body: it goes only where it is moved, and not through solids.
class CharacterCapsule : public CapsuleCollider {
public:
    void Move(Vec3 displacement);
};

}  // namespace engine
