#include "engine/physics/puppet.h"

#include "engine/physics/ragdoll_builder.h"
#include "engine/scene/active_list.h"

namespace engine {
namespace {

using physics::Pose;

/// Faster limbs would tear their joints at the first thing they hit.
constexpr float FASTEST_LIMB = 20.0f;
constexpr float FASTEST_LIMB_SPIN = 15.0f;
/// The share of its way to the target that a fully pulled body covers in one step.
constexpr float CATCH_UP = 0.4f;
constexpr float MUSCLE_GRIP = 0.9f;
constexpr float STILL_SPEED = 0.2f;
constexpr float SETTLING_TIME = 0.7f;

PerRun<ActiveList<Puppet>> puppets;

void LetGo(Rigidbody& body) {
    if (!body.IsKinematic()) return;
    const Vec3 velocity = ClampLength(body.Velocity(), FASTEST_LIMB);
    const Vec3 spin = ClampLength(body.AngularVelocity(), FASTEST_LIMB_SPIN);
    body.SetKinematic(false);
    body.SetVelocity(velocity);
    body.SetAngularVelocity(spin);
}

}  // namespace

void LimbBones::Describe(Fields<LimbBones>& fields) {
    fields.Add("upper", &LimbBones::upper).Add("lower", &LimbBones::lower).Add("end", &LimbBones::end);
}

void PuppetSetup::Describe(Fields<PuppetSetup>& fields) {
    fields.Add("rig", &PuppetSetup::rig)
        .Add("pelvis", &PuppetSetup::pelvis)
        .Add("spine", &PuppetSetup::spine)
        .Add("head", &PuppetSetup::head)
        .Add("leftLeg", &PuppetSetup::leftLeg)
        .Add("rightLeg", &PuppetSetup::rightLeg)
        .Add("leftArm", &PuppetSetup::leftArm)
        .Add("rightArm", &PuppetSetup::rightArm)
        .Add("mass", &PuppetSetup::mass)
        .Add("rigLayer", &PuppetSetup::rigLayer)
        .Add("ragdollLayer", &PuppetSetup::ragdollLayer)
        .Add("tag", &PuppetSetup::tag)
        .Add("material", &PuppetSetup::material);
}

void Puppet::Describe(Fields<Puppet>& fields) {
    fields.Add("setup", &Puppet::_setup)
        .Add("mode", &Puppet::mode)
        .Add("alive", &Puppet::alive)
        .Add("pinWeight", &Puppet::pinWeight)
        .Add("muscleWeight", &Puppet::muscleWeight)
        .Add("mappingWeight", &Puppet::mappingWeight);
}

Ref<Puppet> Puppet::Create(const PuppetSetup& setup) {
    const Ref<Puppet> puppet = Object::Create("Puppet", setup.rig->Parent())->Add<Puppet>();
    puppet->_setup = setup;
    puppet->Build();
    return puppet;
}

void Puppet::DriveAll(float seconds) {
    puppets->ForEach([&](Puppet& puppet) { puppet.Drive(seconds); });
}

void Puppet::ShowAll() {
    puppets->ForEach([](Puppet& puppet) { puppet.Show(); });
}

void Puppet::BeforeFirstFrame() {
    if (!IsReady()) Build();
}

void Puppet::Enabled() {
    puppets->Add(*this);
}
void Puppet::Disabled() {
    puppets->Remove(*this);
}

void Puppet::Build() {
    _setup.rig->SetLayer(_setup.rigLayer);
    for (const physics::RagdollLimb& limb : physics::BuildRagdoll(_setup, Owner())) {
        _limbs.push_back({physics::BoneOverride(*limb.bone), limb.body, limb.parent});
    }
    ReadAnimation();
}

std::vector<Ref<Rigidbody>> Puppet::Bodies() const {
    std::vector<Ref<Rigidbody>> bodies;
    bodies.reserve(_limbs.size());
    for (const Limb& limb : _limbs) bodies.push_back(limb.body);
    return bodies;
}

Ref<Rigidbody> Puppet::BodyOf(const Ref<Object>& bone) const {
    const auto limb = std::ranges::find_if(_limbs, [&](const Limb& each) { return each.bone.Bone() == bone; });
    return limb != _limbs.end() ? limb->body : nullptr;
}

bool Puppet::IsWhole() const {
    return IsReady() && _setup.rig &&
           std::ranges::all_of(_limbs, [](const Limb& limb) { return limb.body && limb.bone.Bone(); });
}

/// A fully pinned puppet is not simulated: where a clip dips into the floor it would otherwise never be still.
bool Puppet::IsHeld() const {
    return mode == PuppetMode::Kinematic || (alive && pinWeight >= 1.0f);
}

void Puppet::ReadAnimation() {
    for (Limb& limb : _limbs) limb.bone.Undo();
    const Quat toRig = glm::conjugate(_setup.rig->Rotation());
    for (Limb& limb : _limbs) {
        const Object& bone = *limb.bone.Bone();
        limb.animated = {toRig * (bone.Position() - _setup.rig->Position()), toRig * bone.Rotation()};
    }
}

void Puppet::Drive(float seconds) {
    if (!IsWhole()) return;
    const Pose rig = Pose::Of(*_setup.rig);
    for (Limb& limb : _limbs) {
        limb.target = rig * limb.animated;
        if (IsHeld()) {
            limb.body->SetKinematic(true);
            limb.body->Owner().SetPosition(limb.target.position);
            limb.body->Owner().SetRotation(limb.target.rotation);
        } else {
            LetGo(*limb.body);
            if (alive) Pull(limb, seconds);
        }
    }
    Settle(seconds);
}

/// Left to itself, a limp arm can roll on the spot for ever and keep the whole puppet awake.
void Puppet::Settle(float seconds) {
    const auto isStill = [](const Limb& limb) { return glm::length(limb.body->Velocity()) < STILL_SPEED; };
    const bool isLying = !IsHeld() && !alive && std::ranges::all_of(_limbs, isStill);
    _stillFor = isLying ? _stillFor + seconds : 0.0f;
    if (_stillFor < SETTLING_TIME) return;
    _stillFor = 0.0f;
    for (const Limb& limb : _limbs) limb.body->Sleep();
}

/// Works on velocities, which is as stable at any weight and mass as forces are only when tuned.
void Puppet::Pull(const Limb& limb, float seconds) const {
    Rigidbody& body = *limb.body;
    const Pose pose = Pose::Of(body.Owner());
    const auto spinTowards = [&](Quat rotation) {
        return ClampLength(physics::TurnBetween(pose.rotation, rotation) * (CATCH_UP / seconds), FASTEST_LIMB_SPIN);
    };

    if (limb.parent >= 0) {
        const Limb& parent = _limbs[limb.parent];
        Rigidbody& base = *parent.body;
        const Quat bent = base.Owner().Rotation() * glm::conjugate(parent.target.rotation) * limb.target.rotation;
        const Vec3 wanted = spinTowards(bent) - (body.AngularVelocity() - base.AngularVelocity());
        // A muscle pulls on both of its ends; one that turned only the limb would set the whole puppet spinning.
        const Vec3 impulse = wanted * (Clamp01(muscleWeight) * MUSCLE_GRIP / (body.Mass() + base.Mass()));
        body.SetAngularVelocity(body.AngularVelocity() + impulse * base.Mass());
        base.SetAngularVelocity(base.AngularVelocity() - impulse * body.Mass());
    }
    // The fourth power spreads the change from free to held over the whole range of the weight.
    const float pin = std::pow(Clamp01(pinWeight), 4.0f);
    const Vec3 chase = ClampLength((limb.target.position - pose.position) * (CATCH_UP / seconds), FASTEST_LIMB);
    body.SetAngularVelocity(Lerp(body.AngularVelocity(), spinTowards(limb.target.rotation), pin));
    body.SetVelocity(Lerp(body.Velocity(), chase, pin));
}

void Puppet::Show() {
    if (!IsWhole()) return;
    ReadAnimation();
    const float weight = alive ? Clamp01(mappingWeight) : 1.0f;
    if (_limbs[0].body->IsKinematic() || weight == 0.0f) return;

    // Only the pelvis is moved, so that the bones keep their lengths.
    const Quat rig = _setup.rig->Rotation();
    Limb& pelvis = _limbs[0];
    pelvis.bone.SetPosition(Lerp(pelvis.bone.Bone()->Position(), pelvis.body->Position(), weight));
    for (Limb& limb : _limbs) {
        limb.bone.SetRotation(Slerp(rig * limb.animated.rotation, limb.body->Owner().Rotation(), weight));
    }
}

}  // namespace engine
