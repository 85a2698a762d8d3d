/*
 * Keeps a body's settings on the component and its motion in the physics body that the component
 * owns. Apply copies the settings over, on enabling and when a setter changes one, while
 * velocities and gathered forces are written straight to the body. The position belongs to the
 * owner object, so a move first tells the body how far and in what manner, then writes the
 * object's pose. The body exists as long as the component but is in the world only between Enabled
 * and Disabled.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/world.h"

namespace engine {
namespace {

/// One value that is not a number would spread to everything the body touches.
bool IsFinite(Vec3 vector) {
    // One test serves for all three, since a NaN or an infinity in any component survives the sum;
    // infinities of opposite sign add up to NaN.
    return std::isfinite(vector.x + vector.y + vector.z);
}

}  // namespace

Rigidbody::Rigidbody() : _body(std::make_unique<physics::Body>()) {}
Rigidbody::~Rigidbody() = default;

void Rigidbody::Describe(Fields<Rigidbody>& fields) {
    fields.Add("mass", &Rigidbody::_mass)
        .Add("drag", &Rigidbody::_drag)
        .Add("angularDrag", &Rigidbody::_angularDrag)
        .Add("kinematic", &Rigidbody::_kinematic)
        .Add("gravity", &Rigidbody::_gravity)
        .Add("freezeRotation", &Rigidbody::_freezeRotation)
        .Add("freezePosition", &Rigidbody::_freezePosition);
}

void Rigidbody::Enabled() {
    // The settings go in first, so that the body enters the world with current ones; the colliders
    // are reshaped once it is there.
    Apply();
    _body->Enter(Owner());
    physics::World::Current().Add(*_body);
    for (const auto& collider : Owner().GetAllInChildren<Collider>()) collider->Reshape();
}

void Rigidbody::Disabled() {
    physics::World::Current().Remove(*_body);
    _body->Leave();
}

void Rigidbody::Apply() {
    _body->mass = _mass;
    _body->drag = _drag;
    _body->angularDrag = _angularDrag;
    _body->kinematic = _kinematic;
    _body->gravity = _gravity;
    _body->angularFreedom = Vec3(_freezeRotation ? 0.0f : 1.0f);
    for (const Axis axis : _freezePosition) _body->linearFreedom[static_cast<int>(axis)] = 0.0f;
    _body->Invalidate();
    _body->Wake();
}

void Rigidbody::SetMass(float mass) {
    _mass = mass;
    Apply();
}

void Rigidbody::SetKinematic(bool kinematic) {
    // The exchange stores the new value and yields the old one. Without the early return,
    // repeating the present setting would stop a moving body.
    if (std::exchange(_kinematic, kinematic) == kinematic) return;
    _body->velocity = _body->angularVelocity = Vec3(0.0f);
    Apply();
}

void Rigidbody::SetUseGravity(bool gravity) {
    _gravity = gravity;
    Apply();
}

void Rigidbody::SetFreezeRotation(bool frozen) {
    _freezeRotation = frozen;
    Apply();
}

void Rigidbody::SetDrag(float drag, float angularDrag) {
    _drag = drag;
    _angularDrag = angularDrag;
    Apply();
}

Vec3 Rigidbody::Position() const {
    return Owner().Position();
}

void Rigidbody::SetPosition(Vec3 position) {
    if (!IsFinite(position) || position == Position()) return;
    // Must come before the owner moves: Position() reads the owner's pose, so afterwards the
    // difference would be zero.
    _body->NoteJump(position - Position());
    Owner().SetPosition(position);
}

void Rigidbody::MovePosition(Vec3 position) {
    if (!IsFinite(position) || position == Position()) return;
    _body->NoteMove(position - Position());
    Owner().SetPosition(position);
}

Vec3 Rigidbody::Velocity() const {
    return _body->velocity;
}

void Rigidbody::SetVelocity(Vec3 velocity) {
    // An unchanged velocity returns before Wake, so writing the same value every frame leaves a
    // sleeping body asleep.
    if (_kinematic || !IsFinite(velocity) || velocity == _body->velocity) return;
    _body->velocity = velocity;
    _body->Wake();
}

Vec3 Rigidbody::AngularVelocity() const {
    return _body->angularVelocity;
}

void Rigidbody::SetAngularVelocity(Vec3 angularVelocity) {
    if (_kinematic || !IsFinite(angularVelocity) || angularVelocity == _body->angularVelocity) return;
    _body->angularVelocity = angularVelocity;
    _body->Wake();
}

Vec3 Rigidbody::VelocityAt(Vec3 worldPoint) const {
    // The spin adds its share about the centre of mass: a spin of (0, 2, 0) gives a point 3 along
    // X from the centre an extra (0, 0, -6).
    return Velocity() + glm::cross(AngularVelocity(), worldPoint - _body->CenterOfMass());
}

void Rigidbody::AddForce(Vec3 force) {
    AddAcceleration(force / _mass);
}

void Rigidbody::AddAcceleration(Vec3 acceleration) {
    if (!IsFinite(acceleration)) return;
    _body->acceleration += acceleration;
    _body->Wake();
}

void Rigidbody::AddTorque(Vec3 torque) {
    if (!IsFinite(torque)) return;
    _body->torque += torque;
    _body->Wake();
}

void Rigidbody::AddImpulse(Vec3 impulse) {
    // Going through SetVelocity makes kinematic bodies and values that are not finite ignored here
    // too.
    SetVelocity(Velocity() + impulse / _mass);
}

void Rigidbody::Sleep() {
    _body->Sleep();
}
bool Rigidbody::IsSleeping() const {
    return !_kinematic && !_body->IsAwake();
}

}  // namespace engine
