/*
 * Carries an object's pose and motion into the physics solver and back, once a step. ResolveMove
 * sets `_start` from the object, Prepare compares it with `_settled` and hands velocities to the
 * solver body, Collect works out `_end` from the solved pose, Publish writes it to the object and
 * FinishStep records it as settled. Each relies on what the one before left, so they need that
 * order. Moves and carries noted in between add up in fields that ResolveMove empties.
 */
#include "engine/physics/body.h"

#include <algorithm>
#include <limits>

#include "engine/physics/rigidbody.h"
#include "engine/physics/world.h"

namespace engine::physics {
namespace {

constexpr float REST_SPEED = 0.01f;
constexpr float REST_SHIFT = 3e-4f;
// Keeps a dynamic body's mass above zero, the value that Describe gives to kinematic ones.
constexpr float LEAST_MASS = 1e-4f;
constexpr float FASTEST_SPIN = 25.0f;

}  // namespace

Body& Body::Of(Rigidbody& rigidbody) {
    return *rigidbody._body;
}

// Fresh keeps the first Prepare from taking the distance to an old settled pose for a move;
// invalid makes it describe the body to the solver.
void Body::Enter(Object& object) {
    _object = &object;
    _fresh = true;
    _invalid = true;
}

void Body::Leave() {
    for (Proxy* part : _parts) {
        part->body = nullptr;
        part->stale = true;
    }
    _parts.clear();
    _solid.reset();
    velocity = angularVelocity = acceleration = torque = _move = Vec3(0.0f);
}

void Body::Wake() {
    _asleep = false;
    if (_solid) _solid->SetAwake(true);
}

void Body::Sleep() {
    _asleep = true;
    velocity = angularVelocity = acceleration = torque = Vec3(0.0f);
}

void Body::AddPart(Proxy& proxy) {
    _parts.push_back(&proxy);
    Invalidate();
}

void Body::RemovePart(Proxy& proxy) {
    std::erase(_parts, &proxy);
    Invalidate();
}

void Body::NoteMove(Vec3 displacement) {
    if (IsDynamic()) _move += displacement;
}

void Body::NoteJump(Vec3 displacement) {
    // A jump that takes back part of a move, as a clamp does, shortens the way; it does not shift where it began.
    _move = glm::clamp(_move + displacement, glm::min(_move, 0.0f), glm::max(_move, 0.0f));
}

void Body::StandOn(Vec3 travel) {
    _supported = true;
    // Of several supports the one that travelled farthest carries the body; their travels are not
    // summed.
    if (glm::length(travel) > glm::length(_carry)) _carry = travel;
}

Vec3 Body::CenterOfMass() const {
    return _solid ? _solid->CenterOfMass() : _settled.position;
}

int Body::Depth() const {
    int depth = 0;
    for (const Object* above = _object->Parent().Get(); above != nullptr; above = above->Parent().Get()) ++depth;
    return depth;
}

void Body::ResolveMove(World& world, float seconds) {
    const Vec3 move = std::exchange(_move, Vec3(0.0f));
    const Vec3 carry = std::exchange(_carry, Vec3(0.0f)) * linearFreedom;
    _start = Pose::Of(*_object);
    _approach = (move + carry) / seconds;
    if (IsDynamic() && (move != Vec3(0.0f) || carry != Vec3(0.0f))) {
        // The support is already at its new height, so the way starts there.
        const Vec3 from = Vec3(0.0f, carry.y, 0.0f) - move;
        // Run works in offsets from where the object stands now. The move has already been
        // applied, so its way began at minus `move`.
        _start.position += Slide(world.colliders, _parts, mass).Run(from, carry, world.touches) * linearFreedom;
    }
}

void Body::Prepare(World& world, float seconds) {
    // Any difference from the settled pose counts as a move, whoever wrote it to the object.
    const bool moved = !_fresh && _start != _settled;
    if (moved) Wake();
    if (moved || _invalid) Describe(world);
    if (kinematic) {
        // A kinematic body gets its velocity from its change of pose: 0.1 in a step of 0.02
        // seconds gives 5.
        velocity = moved ? (_start.position - _settled.position) / seconds : Vec3(0.0f);
        angularVelocity = moved ? TurnBetween(_settled.rotation, _start.rotation) / seconds : Vec3(0.0f);
        _approach = velocity;
    } else {
        if (!_asleep) Accelerate(world.settings.gravity, seconds);
        _approach += velocity;
        _solid->SetVelocities(velocity, angularVelocity);
        if (_asleep) _solid->SetAwake(false);
    }
    // Forces and torques last for one step and must be applied anew for the next.
    acceleration = torque = Vec3(0.0f);
}

void Body::Describe(World& world) {
    BodyRecipe recipe{.pose = Pose::Of(*_object),
                      .mass = kinematic ? 0.0f : std::max(mass, LEAST_MASS),
                      .linearFreedom = linearFreedom,
                      .angularFreedom = angularFreedom,
                      .family = family};
    for (const Proxy* part : _parts) {
        if (!part->trigger) recipe.parts.push_back(world.colliders.PartOf(*part));
    }
    // The solver body is replaced only when it no longer fits the recipe. Its joints are released
    // first, while it still exists.
    if (!_solid || !_solid->Fits(recipe)) {
        world.ReleaseJointsOf(*this);
        _solid = std::make_unique<SolverBody>(world.solver, std::move(recipe));
    }
    _solid->SetPose(_start);
    _invalid = false;
}

void Body::Accelerate(Vec3 worldGravity, float seconds) {
    velocity += (acceleration + (gravity ? worldGravity : Vec3(0.0f))) * seconds;
    // Without the lower bound, strong drag would reverse the motion: drag 60 over 0.02 seconds
    // gives a factor of -0.2.
    velocity *= std::max(0.0f, 1.0f - drag * seconds);
    angularVelocity += _solid->SpinFrom(torque * seconds);
    angularVelocity = ClampLength(angularVelocity * std::max(0.0f, 1.0f - angularDrag * seconds), FASTEST_SPIN);
}

void Body::Collect(World& world) {
    _end = _start;
    if (kinematic) return;
    const bool wasAsleep = std::exchange(_asleep, !_solid->IsAwake());
    velocity = _solid->Velocity();
    angularVelocity = _solid->AngularVelocity();
    // A body that slept through the step keeps its start pose. One that has only now fallen asleep
    // goes on, so that its last motion is not lost.
    if (_asleep && wasAsleep) return;

    const Pose solved = _solid->CurrentPose();
    _end = solved;
    // The solver's rotation is dropped for an upright body, so small errors cannot add up to a
    // tilt.
    if (IsUpright()) _end.rotation = _start.rotation;
    KeepOutOfFixedSolids(world);
    if (HasComeToRest()) {
        _end = _start;
        velocity = angularVelocity = Vec3(0.0f);
    }
    if (_end != solved) _solid->SetPose(_end);
}

/// The solver looks only at where a step ends and undoes overlaps gradually. That would let a fast body through a
/// floor, and show a character's feet in it.
void Body::KeepOutOfFixedSolids(World& world) {
    const float travel = glm::distance(_start.position, _end.position);
    // A part is outrun when it travels farther than its inner radius in one step, enough to pass a
    // thin solid between two poses.
    const auto isOutrun = [&](const Proxy* part) { return !part->trigger && travel > part->shape.InnerRadius(); };
    if (!IsUpright() && std::ranges::none_of(_parts, isOutrun)) return;

    const Vec3 origin = _object->Position();
    const Vec3 planned = _end.position - origin;
    Slide slide(world.colliders, _parts, std::numeric_limits<float>::infinity());
    // Adds only the difference between the way found and the way planned. An axis without freedom
    // gets no correction.
    _end.position += (slide.Run(_start.position - origin, planned, world.touches) - planned) * linearFreedom;
}

// Support is required because a thrown body is also nearly still at the top of its flight and must
// not freeze there.
bool Body::HasComeToRest() const {
    return _supported && glm::length(velocity) < REST_SPEED && glm::length(angularVelocity) < REST_SPEED &&
           glm::distance(_start.position, _end.position) < REST_SHIFT;
}

void Body::Publish() {
    if (_object->Position() != _end.position) _object->SetPosition(_end.position);
    if (_object->Rotation() != _end.rotation) _object->SetRotation(_end.rotation);
}

void Body::FinishStep() {
    // Read back from the object instead of copied from `_end`, so that rounding in its transform
    // is not taken for a move in the next Prepare.
    _settled = Pose::Of(*_object);
    _fresh = false;
    _supported = false;
}

}  // namespace engine::physics
