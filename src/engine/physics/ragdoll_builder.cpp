/*
 * Builds a ragdoll of capsules and joints over the bones of a rig, in the pose they have at that
 * moment. Limbs are added from the pelvis outwards, since each one hangs its object and joint on a
 * parent already in the list. Sizes follow from the length of a leg, and masses from fixed shares
 * of the whole.
 */
#include "engine/physics/ragdoll_builder.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"

namespace engine::physics {
namespace {

/// A kind of limb. Its joint's X is the axis it bends about, negative towards the front; Z is its twist.
struct Anatomy {
    // Arms and legs count twice towards the sum: 0.44 for pelvis, torso and head, 0.36 for the
    // legs and 0.20 for the arms.
    float massShare;
    float radius;  ///< In lengths of a leg.
    JointLimits limits;
};

// The shares add up to one. Hands and feet are heavier than in life, because joints between very unequal masses
// stretch.
constexpr Anatomy PELVIS{0.18f, 0.19f, {}};
constexpr Anatomy TORSO{0.18f, 0.17f, {-35.0f, 20.0f, 20.0f, 20.0f}};
constexpr Anatomy HEAD{0.08f, 0.25f, {-30.0f, 30.0f, 25.0f, 40.0f}};
constexpr Anatomy THIGH{0.08f, 0.12f, {-60.0f, 30.0f, 45.0f, 30.0f}};
// A knee only bends backwards, hence no negative range; the elbow below is the reverse.
constexpr Anatomy CALF{0.06f, 0.09f, {0.0f, 120.0f, 3.0f, 3.0f}};
constexpr Anatomy FOOT{0.04f, 0.09f, {-20.0f, 20.0f, 10.0f, 10.0f}};
constexpr Anatomy UPPER_ARM{0.04f, 0.07f, {-130.0f, 50.0f, 80.0f, 40.0f}};
constexpr Anatomy FOREARM{0.035f, 0.06f, {-120.0f, 0.0f, 5.0f, 20.0f}};
constexpr Anatomy HAND{0.025f, 0.07f, {-25.0f, 25.0f, 15.0f, 10.0f}};

constexpr float END_LIMB_LENGTH = 0.2f;  ///< Of hands and feet, in lengths of a leg.
constexpr float DRAG = 0.3f;
constexpr float ANGULAR_DRAG = 3.0f;

class Builder {
public:
    // The left leg's thigh and calf are the yardstick for the whole body, so the bones must
    // already stand in their building pose.
    Builder(const PuppetSetup& setup, Object& holder)
        : _setup(setup),
          _holder(holder),
          _front(setup.rig->Forward()),
          _legLength(glm::distance(setup.leftLeg.upper->Position(), setup.leftLeg.lower->Position()) +
                     glm::distance(setup.leftLeg.lower->Position(), setup.leftLeg.end->Position())) {}

    std::vector<RagdollLimb> Build() {
        const Vec3 neck = _setup.head->Position();
        const Vec3 up = Normalized(neck - _setup.spine->Position());
        const Vec3 crotch = (_setup.leftLeg.upper->Position() + _setup.rightLeg.upper->Position()) / 2.0f;
        // The capsule starts half a radius below the middle of the hips: 0.095 for a leg of length
        // 1.
        const int pelvis = AddLimb(-1, *_setup.pelvis, PELVIS, crotch - up * (PELVIS.radius * _legLength / 2.0f),
                                   _setup.spine->Position());
        for (const LimbBones* leg : {&_setup.leftLeg, &_setup.rightLeg})
            AddChain(pelvis, *leg, {THIGH, CALF, FOOT}, true);
        const int torso = AddLimb(pelvis, *_setup.spine, TORSO, _setup.spine->Position(), neck);
        // Two radii long, so the head's capsule is in effect a ball.
        AddLimb(torso, *_setup.head, HEAD, neck, neck + up * (2.0f * HEAD.radius * _legLength));
        for (const LimbBones* arm : {&_setup.leftArm, &_setup.rightArm}) {
            AddChain(torso, *arm, {UPPER_ARM, FOREARM, HAND}, false);
        }
        // Moves the list out, so a builder can build only once.
        return std::move(_limbs);
    }

private:
    void AddChain(int parent, const LimbBones& bones, const Anatomy (&anatomy)[3], bool isLeg) {
        const Vec3 middle = bones.lower->Position();
        const Vec3 end = bones.end->Position();
        // No bone marks the tip of a foot or hand. A foot goes on towards the front, a hand in
        // line with its forearm.
        const Vec3 onwards = isLeg ? _front : Normalized(end - middle);
        parent = AddLimb(parent, *bones.upper, anatomy[0], bones.upper->Position(), middle);
        parent = AddLimb(parent, *bones.lower, anatomy[1], middle, end);
        AddLimb(parent, *bones.end, anatomy[2], end, end + onwards * (END_LIMB_LENGTH * _legLength));
    }

    /// Its capsule reaches from `from` to `to`.
    int AddLimb(int parent, Object& bone, const Anatomy& anatomy, Vec3 from, Vec3 to) {
        Object& limb = *Object::Create(bone.Name(), parent < 0 ? _holder : _limbs[parent].body->Owner());
        limb.SetTag(_setup.tag);
        limb.SetLayer(_setup.ragdollLayer);
        // The limb has to stand in its bone's pose before the capsule and joint are added: both
        // are worked out in its space, and `Connect` records the rest from it.
        limb.SetPosition(bone.Position());
        limb.SetRotation(bone.Rotation());

        const Ref<Rigidbody> body = limb.Add<Rigidbody>();
        body->SetKinematic(true);
        body->SetMass(_setup.mass * anatomy.massShare);
        body->SetDrag(DRAG, ANGULAR_DRAG);
        Body::Of(*body).family = &_holder;

        const Quat toLimb = glm::conjugate(limb.Rotation());
        const Vec3 along = Normalized(to - from);
        AddCapsule(limb, anatomy.radius * _legLength, from, to, toLimb * along);
        if (parent >= 0) {
            const Ref<Joint> joint = limb.Add<Joint>();
            joint->SetLimits(anatomy.limits);
            joint->Connect(_limbs[parent].body, toLimb * BendAxis(along), toLimb * along);
        }
        _limbs.push_back({bone, body, parent});
        // The index serves as `parent` for the limbs that hang on this one.
        return static_cast<int>(_limbs.size()) - 1;
    }

    void AddCapsule(Object& limb, float radius, Vec3 from, Vec3 to, Vec3 localAlong) const {
        const Vec3 reach = glm::abs(localAlong);
        const float scale = std::abs(limb.WorldScale().x);
        const Ref<CapsuleCollider> capsule = limb.Add<CapsuleCollider>();
        // A capsule lies along one local axis, so the one nearest to the limb's direction is
        // taken, whatever its sign: (0.1, -0.9, 0.4) gives Y.
        capsule->SetDirection(reach.y >= std::max(reach.x, reach.z) ? Axis::Y : reach.x > reach.z ? Axis::X : Axis::Z);
        capsule->SetCenter(limb.ToLocal((from + to) / 2.0f));
        // The collider's sizes are in the limb's space: at a world scale of 2, a radius of 0.1 is
        // stored as 0.05. Only X is read, so the scale must be uniform and not zero.
        capsule->SetRadius(radius / scale);
        capsule->SetHeight(glm::distance(from, to) / scale);
        capsule->SetMaterial(_setup.material);
    }

    /// A limb that already points to the front bends about the rig's right.
    Vec3 BendAxis(Vec3 along) const {
        // The cross product of two unit vectors is as long as the sine of their angle; 0.3 is
        // about 17 degrees. Closer to the front than that, its direction would hang on tiny
        // differences in the pose.
        constexpr float LEAST_SINE = 0.3f;
        // A positive turn about this axis carries the limb further from the front, which is why
        // negative limits bend forwards.
        const Vec3 axis = glm::cross(_front, along);
        return glm::length(axis) > LEAST_SINE ? Normalized(axis) : _setup.rig->Right();
    }

    const PuppetSetup& _setup;
    Object& _holder;
    Vec3 _front;
    float _legLength;
    std::vector<RagdollLimb> _limbs;
};

}  // namespace

std::vector<RagdollLimb> BuildRagdoll(const PuppetSetup& setup, Object& holder) {
    return Builder(setup, holder).Build();
}

}  // namespace engine::physics
