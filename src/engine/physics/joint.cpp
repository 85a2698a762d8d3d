/*
 * Turns the authored description of a joint into a constraint in the solver. Connecting, setting
 * limits and disabling each drop that constraint, and `Prepare` builds it anew once the bodies it
 * needs are in the solver. The recorded rest outlives this, so new limits still count from the old
 * stance.
 */
#include "engine/physics/joint.h"

#include "engine/physics/body.h"
#include "engine/physics/world.h"

namespace engine {

using physics::Pose;

void JointLimits::Describe(Fields<JointLimits>& fields) {
    fields.Add("lowX", &JointLimits::lowX);
    fields.Add("highX", &JointLimits::highX);
    fields.Add("y", &JointLimits::y);
    fields.Add("z", &JointLimits::z);
}

Joint::Joint() = default;
Joint::~Joint() = default;

void Joint::Describe(Fields<Joint>& fields) {
    fields.Add("connected", &Joint::_connected);
    fields.Add("anchor", &Joint::_anchor);
    fields.Add("axis", &Joint::_axis);
    fields.Add("twistAxis", &Joint::_twistAxis);
    fields.Add("limits", &Joint::_limits);
}

void Joint::Connect(Ref<Rigidbody> base, Vec3 axis, Vec3 twistAxis) {
    _connected = std::move(base);
    _axis = axis;
    _twistAxis = twistAxis;
    Release();
    RecordRest();
}

void Joint::SetLimits(const JointLimits& limits) {
    _limits = limits;
    Release();
}

void Joint::Enabled() {
    physics::World::Current().Add(*this);
}

void Joint::Disabled() {
    Release();
    physics::World::Current().Remove(*this);
}

const Joint::Rest& Joint::RecordRest() {
    const Vec3 x = Normalized(_axis);
    // Keeps X exactly and lets the twist axis give way if the two are not quite square; they must
    // not be parallel. The defaults, X (1, 0, 0) and twist (0, 0, 1), give Y (0, 1, 0).
    const Vec3 y = Normalized(glm::cross(_twistAxis, x));
    const Pose own{_anchor * Owner().WorldScale(), glm::normalize(glm::quat_cast(glm::mat3(x, y, glm::cross(x, y))))};
    const Pose inWorld = Pose::Of(Owner()) * own;
    _rest = Rest{own, _connected ? Pose::Of(_connected->Owner()).Inverse() * inWorld : inWorld, !_connected};
    return *_rest;
}

void Joint::Prepare() {
    if (!_inSolver) EnterSolver();
    if (!_inSolver || _heldBase == nullptr) return;
    // In the solver only a dynamic body wakes what hangs on it.
    const bool isBaseMoving = _heldBase->velocity != Vec3(0.0f) || _heldBase->angularVelocity != Vec3(0.0f);
    if (_heldBase->kinematic && isBaseMoving) _heldBody->Wake();
}

void Joint::EnterSolver() {
    const Rest& rest = _rest ? *_rest : RecordRest();
    Rigidbody* own = Get<Rigidbody>().Get();
    // An empty `_connected` means the world only if it was empty when the rest was recorded. A
    // joint that has lost its base stays out of the solver instead of pinning its body to the
    // world.
    if (own == nullptr || (!_connected && !rest.onWorld)) return;
    physics::Body* body = &physics::Body::Of(*own);
    physics::Body* base = _connected ? &physics::Body::Of(*_connected) : nullptr;
    // A later `Prepare` tries again.
    if (body->InSolver() == nullptr || (base != nullptr && base->InSolver() == nullptr)) return;

    _heldBody = body;
    _heldBase = base;
    _inSolver = std::make_unique<physics::SolverJoint>(*body->InSolver(), rest.own,
                                                       base != nullptr ? base->InSolver() : nullptr, rest.base);
    // At a right angle about Y the other two axes fall together.
    constexpr float MOST_ABOUT_Y = 85.0f;
    const float y = std::min(_limits.y, MOST_ABOUT_Y);
    // Only X can have unequal ends: X from -35 to 20 with y and z of 20 gives (-35, -20, -20) to
    // (20, 20, 20), turned into radians here.
    _inSolver->SetLimits(glm::radians(Vec3(_limits.lowX, -y, -_limits.z)),
                         glm::radians(Vec3(_limits.highX, y, _limits.z)));
    body->Wake();
}

void Joint::Release() {
    if (!_inSolver) return;
    _inSolver.reset();
    // A body asleep on the joint would otherwise stay hanging where it was held.
    _heldBody->Wake();
    if (_heldBase != nullptr) _heldBase->Wake();
}

void Joint::ReleaseFrom(const physics::Body& body) {
    // Outside the solver the held pointers may be out of date; they are only compared here, and
    // `Release` then returns before using them.
    if (_heldBody == &body || _heldBase == &body) Release();
}

}  // namespace engine
