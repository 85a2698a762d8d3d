#pragma once

#include <memory>
#include <vector>

#include "engine/physics/slide.h"

namespace engine::physics {

class World;

/// The state and the motion of a `Rigidbody`. Its object's pose is the truth between steps; the solver is told of it
/// before each simulation and asked after.
///
/// Only dynamic bodies have speed in the solver. The others push by overlap and carry by displacement, which also
/// works on a rider who clears her own velocity in every step.
class Body {
public:
    static Body& Of(Rigidbody& rigidbody);

    void Enter(Object& object);
    void Leave();

    bool IsDynamic() const { return !kinematic; }
    bool IsAwake() const { return IsDynamic() && !_asleep; }
    void Wake();
    void Sleep();
    /// Its make-up or its place has changed, and the solver has yet to hear of it.
    void Invalidate() { _invalid = true; }
    void AddPart(Proxy& proxy);
    void RemovePart(Proxy& proxy);

    /// Its object has been displaced: along a way that the world may yet block, or at a stroke.
    void NoteMove(Vec3 displacement);
    void NoteJump(Vec3 displacement);
    /// It stands on something that has come by `travel` since the last step, and goes along.
    void StandOn(Vec3 travel);
    /// How fast it came into this step's contacts, by velocity and by being moved.
    Vec3 Approach() const { return _approach; }
    Vec3 CenterOfMass() const;
    SolverBody* InSolver() const { return _solid.get(); }

    /// The stages of a step, in order. Each is run for all bodies before the next.
    void ResolveMove(World& world, float seconds);
    void Prepare(World& world, float seconds);
    void Collect(World& world);
    void Publish();
    void FinishStep();
    int Depth() const;

    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool kinematic = false;
    bool gravity = true;
    Vec3 linearFreedom{1.0f};
    Vec3 angularFreedom{1.0f};
    const void* family = nullptr;  ///< Bodies of one family never meet.

    Vec3 velocity{0.0f};  ///< Measured over the last step when kinematic, like the angular velocity.
    Vec3 angularVelocity{0.0f};
    Vec3 acceleration{0.0f};  ///< Gathered for the next step, like the torque.
    Vec3 torque{0.0f};

private:
    bool IsUpright() const { return angularFreedom == Vec3(0.0f); }
    void Describe(World& world);
    void Accelerate(Vec3 worldGravity, float seconds);
    void KeepOutOfFixedSolids(World& world);
    bool HasComeToRest() const;

    Object* _object = nullptr;
    std::vector<Proxy*> _parts;
    std::unique_ptr<SolverBody> _solid;
    Pose _settled;     ///< The object's pose after the last step.
    Pose _start;       ///< Before this step's simulation,
    Pose _end;         ///< and after it.
    Vec3 _move{0.0f};  ///< Already made, but not yet checked against the world.
    Vec3 _carry{0.0f};
    Vec3 _approach{0.0f};
    bool _invalid = true;
    bool _fresh = true;
    bool _asleep = false;
    bool _supported = false;
};

}  // namespace engine::physics
