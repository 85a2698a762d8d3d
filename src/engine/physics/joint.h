#pragma once

#include <memory>
#include <optional>

#include "engine/physics/pose.h"
#include "engine/physics/rigidbody.h"

namespace engine {

namespace physics {
class SolverJoint;
class World;
}  // namespace physics

/// How far a joint turns from its rest, in degrees about its own axes.
struct JointLimits {
    float lowX = -45.0f;
    float highX = 45.0f;
    float y = 45.0f;  ///< Either way, like z; at most 85.
    float z = 45.0f;

    static void Describe(Fields<JointLimits>& fields);
};

/// Hangs the rigid body of its object on another, or on the world, by a ball joint with limits. The two bodies pass
/// through each other. The joint is at rest as they stand when it is connected, or else at its first step.
class Joint : public Component {
public:
    Joint();
    ~Joint() override;
    static void Describe(Fields<Joint>& fields);

    /// `axis` is the joint's X and `twistAxis` its Z, both in the object's space.
    void Connect(Ref<Rigidbody> base, Vec3 axis, Vec3 twistAxis);
    const JointLimits& Limits() const { return _limits; }
    void SetLimits(const JointLimits& limits);

protected:
    void Enabled() override;
    void Disabled() override;

private:
    friend class physics::World;
    /// The joint as each of the two sees it.
    struct Rest {
        physics::Pose own;
        physics::Pose base;
        bool onWorld = false;
    };

    const Rest& RecordRest();
    void Prepare();
    void EnterSolver();
    void Release();
    void ReleaseFrom(const physics::Body& body);

    Ref<Rigidbody> _connected;
    Vec3 _anchor{0.0f};
    Vec3 _axis{1.0f, 0.0f, 0.0f};
    Vec3 _twistAxis{0.0f, 0.0f, 1.0f};
    JointLimits _limits;

    std::optional<Rest> _rest;
    std::unique_ptr<physics::SolverJoint> _inSolver;
    physics::Body* _heldBody = nullptr;  ///< These two are good while the joint is in the solver.
    physics::Body* _heldBase = nullptr;
};

}  // namespace engine
