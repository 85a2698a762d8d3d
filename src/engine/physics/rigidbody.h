#pragma once

#include <memory>
#include <vector>

#include "engine/physics/shape.h"
#include "engine/scene/component.h"

namespace engine {

namespace physics {
class Body;
}

/// Puts its object, with the colliders on and below it, under gravity, forces and collisions; or, when kinematic,
/// lets it push and carry other bodies wherever the game moves it. Writing the object's pose moves the body too.
class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;
    static void Describe(Fields<Rigidbody>& fields);

    float Mass() const { return _mass; }
    void SetMass(float mass);
    bool IsKinematic() const { return _kinematic; }
    /// A change stops the body.
    void SetKinematic(bool kinematic);
    bool UsesGravity() const { return _gravity; }
    void SetUseGravity(bool gravity);
    void SetFreezeRotation(bool frozen);
    /// The share of its speed, and of its spin, that it loses in a second.
    void SetDrag(float drag, float angularDrag);

    Vec3 Position() const;
    /// Jumps there at once, through anything.
    void SetPosition(Vec3 position);
    /// Goes there at once without gaining velocity. The next simulation checks the way: a dynamic body then stops
    /// at walls, runs along them and climbs slopes.
    void MovePosition(Vec3 position);
    void MoveBy(Vec3 displacement) { MovePosition(Position() + displacement); }

    /// A kinematic body reports how it moved in the last step, and ignores velocities and forces given to it.
    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    /// In radians a second.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 angularVelocity);
    Vec3 VelocityAt(Vec3 worldPoint) const;

    /// These three act throughout the next step.
    void AddForce(Vec3 force);
    void AddAcceleration(Vec3 acceleration);
    void AddTorque(Vec3 torque);
    /// Changes the velocity at once.
    void AddImpulse(Vec3 impulse);

    /// Lies still, even in the air, until it is touched, moved or pushed. A body at rest falls asleep by itself.
    void Sleep();
    bool IsSleeping() const;

protected:
    void Enabled() override;
    void Disabled() override;

private:
    friend class physics::Body;
    /// Hands the settings below to the body.
    void Apply();

    float _mass = 1.0f;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    bool _kinematic = false;
    bool _gravity = true;
    bool _freezeRotation = false;
    std::vector<Axis> _freezePosition;
    std::unique_ptr<physics::Body> _body;
};

}  // namespace engine
