#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/physics_material.h"
#include "engine/physics/pose.h"
#include "engine/physics/shape.h"

class btCollisionShape;
class btGeneric6DofSpring2Constraint;
class btRigidBody;

namespace engine::physics {

/// Integrates dynamic bodies under their contacts and joints. This and its two companions are all that the rest of
/// the module sees of Bullet; they know nothing of objects or triggers, and must not outlive their solver.
class Solver {
public:
    Solver();
    ~Solver();

    void Step(float seconds);

private:
    friend class SolverBody;
    friend class SolverJoint;
    struct State;
    std::unique_ptr<State> _state;
};

/// One solid piece of a body.
struct SolidPart {
    Shape shape;  ///< In the world, while the body is at the pose it is made with.
    Surface surface;
    std::uint32_t layerBit = 0;
    std::uint32_t touchedLayers = 0;
};

struct BodyRecipe {
    Pose pose;
    std::vector<SolidPart> parts;
    float mass = 0.0f;  ///< Zero for what only its owner moves.
    Vec3 linearFreedom{1.0f};
    Vec3 angularFreedom{1.0f};
    const void* family = nullptr;  ///< Bodies of one family pass through each other.
};

/// Its make-up is fixed: to change shape or mass, make another.
class SolverBody {
public:
    SolverBody(Solver& solver, BodyRecipe recipe);
    ~SolverBody();

    const BodyRecipe& Recipe() const { return _recipe; }
    /// Whether the recipe describes this same body, wherever it puts it.
    bool Fits(const BodyRecipe& recipe) const;
    Pose CurrentPose() const;
    void SetPose(const Pose& pose);
    Vec3 CenterOfMass() const;

    Vec3 Velocity() const;
    Vec3 AngularVelocity() const;
    void SetVelocities(Vec3 linear, Vec3 angular);
    /// The change of angular velocity that an angular impulse makes.
    Vec3 SpinFrom(Vec3 impulse) const;

    bool IsAwake() const;
    void SetAwake(bool awake);

private:
    friend class SolverJoint;
    void BuildShape();

    Solver& _solver;
    BodyRecipe _recipe;
    Pose _massFrame;  ///< The centre of mass and the axes of inertia, seen from the body's pose.
    std::vector<std::unique_ptr<btCollisionShape>> _shapes;  ///< The last is the whole.
    std::unique_ptr<btRigidBody> _body;
};

/// Holds a point of one body to a point of another, and limits how they turn. Must go before either body does.
class SolverJoint {
public:
    /// The frames are seen from each body's pose; without a base, its frame is in the world.
    SolverJoint(SolverBody& body, const Pose& frame, SolverBody* base, const Pose& baseFrame);
    ~SolverJoint();

    /// In radians about the frame's axes.
    void SetLimits(Vec3 low, Vec3 high);

private:
    Solver& _solver;
    std::unique_ptr<SolverBody> _anchor;  ///< Stands for the world.
    std::unique_ptr<btGeneric6DofSpring2Constraint> _constraint;
};

}  // namespace engine::physics
