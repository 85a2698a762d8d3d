/*
 * Runs the bodies and joints of the engine in a Bullet world. A SolverBody turns its recipe into a
 * Bullet body that is in the world for as long as it lives, and a SolverJoint ties two of them
 * together. In a step, PairFilter first drops pairs of whole bodies, then ReviewingWorld settles
 * layers and surfaces for single contacts before they are solved. Bullet places a body by its
 * centre of mass, so _massFrame converts poses on the way in and out. Joints must go before their
 * bodies, and both before the Solver.
 */
#include "engine/physics/solver.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/bullet_math.h"
#include "engine/physics/round_box_contacts.h"

namespace engine::physics {
namespace {

constexpr int POOLED_CONTACTS = 256;
constexpr int ITERATIONS = 16;
constexpr float OVERLAP_UNDONE_PER_STEP = 0.5f;
constexpr float JOINT_ERROR_UNDONE_PER_STEP = 0.4f;
constexpr float LEAST_BOUNCING_SPEED = 1.0f;
constexpr float SLEEP_SPEED = 0.08f;
constexpr float SLEEP_SPIN = 0.3f;
/// Small parts of a jointed body whirl and shiver unless they are a little harder to turn than they look.
constexpr float LEAST_GYRATION_RADIUS = 0.12f;

// Relies on the user pointer, which the SolverBody constructor sets before the body joins the
// world.
const BodyRecipe& RecipeOf(const btCollisionObject* object) {
    return static_cast<const SolverBody*>(object->getUserPointer())->Recipe();
}

const SolidPart& PartOf(const btCollisionObject* object, int index) {
    const auto& parts = RecipeOf(object).parts;
    // The index names a child of a compound shape. A body with one part has no compound, so its
    // index means nothing and is passed over.
    return parts[parts.size() == 1 ? 0 : index];
}

btTransform ToBullet(const Pose& pose) {
    return physics::ToBullet(pose.position, pose.rotation);
}

std::unique_ptr<btCollisionShape> MakeShape(const Shape& shape) {
    if (!shape.IsRound()) return std::make_unique<btBoxShape>(physics::ToBullet(shape.halfSize));
    if (shape.halfSize.y == 0.0f) return std::make_unique<btSphereShape>(shape.radius);
    // Bullet takes the length of the straight part without the round ends, hence twice the half
    // line.
    return std::make_unique<btCapsuleShape>(shape.radius, 2.0f * shape.halfSize.y);
}

struct PairFilter final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override {
        const BodyRecipe& a = RecipeOf(static_cast<btCollisionObject*>(first->m_clientObject));
        const BodyRecipe& b = RecipeOf(static_cast<btCollisionObject*>(second->m_clientObject));
        // Neither of two bodies without mass can be moved by the solver, so a contact between them
        // would be wasted work.
        if (a.mass == 0.0f && b.mass == 0.0f) return false;
        // Null stands for no family; without that check, all bodies without one would pass through
        // each other.
        if (a.family != nullptr && a.family == b.family) return false;
        // These bits are gathered from all parts of a body, so this is a coarse test; Review
        // decides for each contact.
        return (first->m_collisionFilterGroup & second->m_collisionFilterMask) != 0;
    }
};

/// Reviews the contacts found before they are solved.
class ReviewingWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

private:
    /// A contact of a dynamic body with something that does not give way.
    struct Footing {
        const btCollisionObject* body;
        btVector3 point;
        btVector3 normal;  ///< Towards the body.
        btManifoldPoint* contact;
    };

    // Bullet calls this once contacts are found and before it solves them. All footings are
    // gathered first, since the floor that hides an edge may belong to another manifold.
    void solveConstraints(btContactSolverInfo& info) override {
        _footings.clear();
        for (int i = 0; i < m_dispatcher1->getNumManifolds(); ++i)
            Review(*m_dispatcher1->getManifoldByIndexInternal(i));
        for (const Footing& footing : _footings) {
            const auto hides = [&](const Footing& other) { return Hides(other, footing); };
            // An ignored contact has an infinite distance, so it can no longer hide those that
            // come after it.
            if (std::ranges::any_of(_footings, hides)) Ignore(*footing.contact);
        }
        btDiscreteDynamicsWorld::solveConstraints(info);
    }

    /// Applies what belongs to a body's parts and not to the whole: layers and surfaces.
    void Review(btPersistentManifold& manifold) {
        const btCollisionObject* first = manifold.getBody0();
        const btCollisionObject* second = manifold.getBody1();
        for (int i = 0; i < manifold.getNumContacts(); ++i) {
            btManifoldPoint& contact = manifold.getContactPoint(i);
            const SolidPart& a = PartOf(first, contact.m_index0);
            const SolidPart& b = PartOf(second, contact.m_index1);
            contact.m_combinedFriction = a.surface.FrictionAgainst(b.surface);
            contact.m_combinedRestitution = a.surface.BounceAgainst(b.surface);
            // The pair passed on the bits of whole bodies, yet these two parts may not meet:
            // touched layers 01 against layer bit 10 share nothing.
            if ((a.touchedLayers & b.layerBit) == 0) {
                Ignore(contact);
            } else if (second->isStaticObject()) {
                // Bullet's normal points from the second body to the first, so it serves as it is
                // here and is negated below when the first is the static one. A body of mass zero
                // counts as static.
                _footings.push_back({first, contact.m_positionWorldOnB, contact.m_normalWorldOnB, &contact});
            } else if (first->isStaticObject()) {
                _footings.push_back({second, contact.m_positionWorldOnA, -contact.m_normalWorldOnB, &contact});
            }
        }
    }

    /// At a seam the edge of the next box lies in the plane of the floor, yet its slanted contact would launch a
    /// fast body like a ramp. It is known by being no higher than a nearer contact's plane.
    static bool Hides(const Footing& floor, const Footing& edge) {
        constexpr float FLUSH = 1e-3f;
        constexpr float LEAST_SLANT = 1e-7f;
        // The floor must be strictly nearer or deeper, so no contact hides itself and no two hide
        // each other.
        if (floor.body != edge.body || floor.contact->getDistance() >= edge.contact->getDistance()) return false;
        // Equal normals belong to the same flat floor, and both contacts stay to carry the body. A
        // slanted one goes if its point is flush: on a floor at height 0, an edge at 0.0005 is
        // hidden, while a step at 0.2 still blocks.
        return floor.normal.dot(edge.normal) > 0.0f && floor.normal.distance2(edge.normal) > LEAST_SLANT &&
               floor.normal.dot(edge.point - floor.point) < FLUSH;
    }

    /// The solver passes over a contact that is far away; its distance is measured anew in the next step.
    static void Ignore(btManifoldPoint& contact) {
        contact.setDistance(SIMD_INFINITY);
        contact.m_appliedImpulse = 0.0f;
    }

    std::vector<Footing> _footings;
};

// Bullet reserves these pools up front and turns to the heap when they are full, so the size does
// not limit the number of contacts.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = POOLED_CONTACTS;
    info.m_defaultMaxCollisionAlgorithmPoolSize = POOLED_CONTACTS;
    return info;
}

}  // namespace

// The order matters: the world and the broadphase hold pointers to what is declared above them,
// and members are destroyed from the last to the first.
struct Solver::State {
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    PairFilter filter;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver constraints;
    ReviewingWorld world{&dispatcher, &broadphase, &constraints, &configuration};
};

Solver::Solver() : _state(std::make_unique<State>()) {
    UseExactRoundBoxContacts(_state->dispatcher);
    _state->dispatcher.setDispatcherFlags(0);  // Contacts reach equally far whatever the size of a shape.
    _state->broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&_state->filter);
    // Bounds are then refreshed in a step only for active bodies, which is why SetPose refreshes
    // them itself.
    _state->world.setForceUpdateAllAabbs(false);
    _state->world.setGravity({0.0f, 0.0f, 0.0f});  // Each body's owner adds it, with its other forces.

    btContactSolverInfo& info = _state->world.getSolverInfo();
    info.m_numIterations = ITERATIONS;
    info.m_erp = JOINT_ERROR_UNDONE_PER_STEP;
    info.m_erp2 = OVERLAP_UNDONE_PER_STEP;
    info.m_splitImpulsePenetrationThreshold = 0.0f;  // Undoing an overlap never adds speed.
    info.m_restitutionVelocityThreshold = LEAST_BOUNCING_SPEED;
    info.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
}

Solver::~Solver() = default;

void Solver::Step(float seconds) {
    // With zero substeps Bullet takes one step of exactly this length, instead of splitting it
    // into fixed ones and keeping the rest for later.
    _state->world.stepSimulation(seconds, 0);
}

// Shape and mass frame come first, since inertia and the starting pose depend on them; joining the
// world comes last, because the filter may ask for the recipe at once.
SolverBody::SolverBody(Solver& solver, BodyRecipe recipe) : _solver(solver), _recipe(std::move(recipe)) {
    BuildShape();
    // Stays zero for a body without mass, which Bullet then treats as immovable.
    btVector3 inertia(0.0f, 0.0f, 0.0f);
    if (_recipe.mass > 0.0f) {
        if (!_recipe.parts.empty()) _shapes.back()->calculateLocalInertia(_recipe.mass, inertia);
        // Raises each axis to at least that of a mass at the least gyration radius: for mass 2
        // that is 2 * 0.12 * 0.12 = 0.0288.
        inertia.setMax(btVector3(1.0f, 1.0f, 1.0f) * _recipe.mass * LEAST_GYRATION_RADIUS * LEAST_GYRATION_RADIUS);
    }
    // The last shape is the whole body: the compound if there are several parts, otherwise the
    // only one.
    _body = std::make_unique<btRigidBody>(_recipe.mass, nullptr, _shapes.back().get(), inertia);
    _body->setUserPointer(this);
    _body->setCenterOfMassTransform(ToBullet(_recipe.pose * _massFrame));
    _body->setLinearFactor(physics::ToBullet(_recipe.linearFreedom));
    _body->setAngularFactor(physics::ToBullet(_recipe.angularFreedom));
    _body->setSleepingThresholds(SLEEP_SPEED, SLEEP_SPIN);
    // Contacts farther apart than this are not solved, so the infinite distance set by Ignore
    // takes a contact out.
    _body->setContactProcessingThreshold(gContactBreakingThreshold);

    std::uint32_t layers = 0;
    std::uint32_t touchedLayers = 0;
    for (const SolidPart& part : _recipe.parts) {
        layers |= part.layerBit;
        touchedLayers |= part.touchedLayers;
    }
    // The world sees one body, so it gets the layers of all its parts together. Without parts both
    // masks are zero and no pair is formed.
    _solver._state->world.addRigidBody(_body.get(), static_cast<int>(layers), static_cast<int>(touchedLayers));
}

SolverBody::~SolverBody() {
    // Leaves the world while the Bullet body still exists; the members are freed only afterwards.
    _solver._state->world.removeRigidBody(_body.get());
}

void SolverBody::BuildShape() {
    const auto& parts = _recipe.parts;
    for (const SolidPart& part : parts) _shapes.push_back(MakeShape(part.shape));
    if (parts.empty()) {
        _shapes.push_back(std::make_unique<btSphereShape>(LEAST_GYRATION_RADIUS));  // On no layer: it touches nothing.
        return;
    }

    Pose massPose{parts[0].shape.center, parts[0].shape.rotation};
    if (parts.size() > 1) {
        float volume = 0.0f;
        for (const SolidPart& part : parts) {
            volume += part.shape.Volume();
            // A running mean weighted by volume: volume 1 at x = 0 and volume 3 at x = 4 give
            // first 0, then 4 * 3 / 4 = 3. The rotation stays that of the first part.
            massPose.position = glm::mix(massPose.position, part.shape.center, part.shape.Volume() / volume);
        }
        auto whole = std::make_unique<btCompoundShape>(false);
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const Pose partPose{parts[i].shape.center, parts[i].shape.rotation};
            // The compound's origin is the centre of mass, so the children are placed relative to
            // it. It keeps bare pointers to them, and _shapes owns them.
            whole->addChildShape(ToBullet(massPose.Inverse() * partPose), _shapes[i].get());
        }
        _shapes.push_back(std::move(whole));
    }
    const Quat toBody = glm::conjugate(_recipe.pose.rotation);
    // The mass pose as seen from the recipe's pose, so that pose * _massFrame gives Bullet's
    // transform and the inverse leads back.
    _massFrame = {toBody * (massPose.position - _recipe.pose.position), toBody * massPose.rotation};
}

// Tells whether the recipe still describes this body apart from its pose. The old parts are first
// carried along with the change of pose, so moving the whole is no difference: from x = 0 to 5, a
// part at 1 is expected at 6.
bool SolverBody::Fits(const BodyRecipe& recipe) const {
    constexpr float TOLERANCE = 2e-3f;
    const Quat turn = recipe.pose.rotation * glm::conjugate(_recipe.pose.rotation);
    const auto same = [&](const SolidPart& mine, const SolidPart& theirs) {
        const Vec3 center = recipe.pose.position + turn * (mine.shape.center - _recipe.pose.position);
        // Offsets, turn and sizes are summed, so together they must stay below the tolerance; this
        // absorbs the rounding of poses.
        const float difference = glm::distance(center, theirs.shape.center) +
                                 glm::length(TurnBetween(turn * mine.shape.rotation, theirs.shape.rotation)) +
                                 glm::distance(mine.shape.halfSize, theirs.shape.halfSize) +
                                 std::abs(mine.shape.radius - theirs.shape.radius);
        return difference < TOLERANCE && mine.surface == theirs.surface && mine.layerBit == theirs.layerBit &&
               mine.touchedLayers == theirs.touchedLayers;
    };
    return recipe.mass == _recipe.mass && recipe.linearFreedom == _recipe.linearFreedom &&
           recipe.angularFreedom == _recipe.angularFreedom && recipe.family == _recipe.family &&
           std::ranges::equal(_recipe.parts, recipe.parts, same);
}

Pose SolverBody::CurrentPose() const {
    const Pose massPose{CenterOfMass(), glm::normalize(FromBullet(_body->getOrientation()))};
    return massPose * _massFrame.Inverse();
}

void SolverBody::SetPose(const Pose& pose) {
    _body->setCenterOfMassTransform(ToBullet(pose * _massFrame));
    // A body that is asleep or static would otherwise keep its old bounds and miss pairs at its
    // new place.
    _solver._state->world.updateSingleAabb(_body.get());
}

Vec3 SolverBody::CenterOfMass() const {
    return FromBullet(_body->getCenterOfMassPosition());
}
Vec3 SolverBody::Velocity() const {
    return FromBullet(_body->getLinearVelocity());
}
Vec3 SolverBody::AngularVelocity() const {
    return FromBullet(_body->getAngularVelocity());
}

void SolverBody::SetVelocities(Vec3 linear, Vec3 angular) {
    // Bullet's factors restrain what impulses do but not a velocity that is set, so the frozen
    // axes are cleared here.
    _body->setLinearVelocity(physics::ToBullet(linear * _recipe.linearFreedom));
    _body->setAngularVelocity(physics::ToBullet(angular * _recipe.angularFreedom));
}

Vec3 SolverBody::SpinFrom(Vec3 impulse) const {
    // The change of spin that an angular impulse causes, by the inverse inertia in world axes; a
    // body without mass gives zero.
    return FromBullet(_body->getInvInertiaTensorWorld() * physics::ToBullet(impulse));
}

bool SolverBody::IsAwake() const {
    return _body->isActive();
}

void SolverBody::SetAwake(bool awake) {
    if (awake) {
        _body->activate();
    } else {
        // Puts it to sleep at once, without waiting for it to stay below the sleeping thresholds.
        _body->setActivationState(ISLAND_SLEEPING);
    }
}

SolverJoint::SolverJoint(SolverBody& body, const Pose& frame, SolverBody* base, const Pose& baseFrame)
    : _solver(body._solver) {
    // Without a base the joint makes a body without parts to hang on and owns it, so it lasts as
    // long as the constraint.
    if (base == nullptr) {
        _anchor = std::make_unique<SolverBody>(_solver, BodyRecipe{});
        base = _anchor.get();
    }
    // The frames come relative to the bodies' own poses, while Bullet counts from the centre of
    // mass; the inverse mass frames convert them. The base goes in first, which is why SetLimits
    // swaps its bounds.
    _constraint = std::make_unique<btGeneric6DofSpring2Constraint>(*base->_body, *body._body,
                                                                   ToBullet(base->_massFrame.Inverse() * baseFrame),
                                                                   ToBullet(body._massFrame.Inverse() * frame));
    // Equal lower and upper limits lock the three shifts, so the joint can only turn.
    _constraint->setLinearLowerLimit({0.0f, 0.0f, 0.0f});
    _constraint->setLinearUpperLimit({0.0f, 0.0f, 0.0f});
    for (int axis = 0; axis < 6; ++axis)
        _constraint->setParam(BT_CONSTRAINT_STOP_ERP, JOINT_ERROR_UNDONE_PER_STEP, axis);
    // With no mass on either side there is nothing for the solver to move.
    _constraint->setEnabled(body._recipe.mass > 0.0f || base->_recipe.mass > 0.0f);
    // The flag stops the two joined bodies from colliding with each other, as they usually overlap
    // at the joint.
    _solver._state->world.addConstraint(_constraint.get(), true);
}

SolverJoint::~SolverJoint() {
    _solver._state->world.removeConstraint(_constraint.get());
}

void SolverJoint::SetLimits(Vec3 low, Vec3 high) {
    // The constraint measures the turn of the base as the body sees it.
    _constraint->setAngularLowerLimit(physics::ToBullet(-high));
    // Seen from the other side, the range is mirrored: low -10 and high 45 become -45 and 10.
    _constraint->setAngularUpperLimit(physics::ToBullet(-low));
}

}  // namespace engine::physics
