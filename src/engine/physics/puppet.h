#pragma once

#include <string>
#include <vector>

#include "engine/physics/bone_override.h"
#include "engine/physics/physics_material.h"
#include "engine/physics/rigidbody.h"

namespace engine {

/// Thigh, calf and foot, or upper arm, forearm and hand.
struct LimbBones {
    static void Describe(Fields<LimbBones>& fields);

    Ref<Object> upper;
    Ref<Object> lower;
    Ref<Object> end;
};

/// What a biped's ragdoll is made from. The joints' limits count from the pose that the bones have at that moment.
struct PuppetSetup {
    static void Describe(Fields<PuppetSetup>& fields);

    Ref<Object> rig;  ///< Holds all the bones, and faces the way the character does.
    Ref<Object> pelvis;
    Ref<Object> spine;
    Ref<Object> head;
    LimbBones leftLeg;
    LimbBones rightLeg;
    LimbBones leftArm;
    LimbBones rightArm;
    float mass = 75.0f;  ///< Of all bodies together.
    Layer rigLayer;      ///< Given to the rig's own object.
    Layer ragdollLayer;  ///< Given to the bodies, like the tag.
    std::string tag;
    Ref<PhysicsMaterial> material;
};

/// `Kinematic` bodies are where the animation is; `Active` ones are simulated.
NAMED_ENUM(PuppetMode, Kinematic, Active);

/// A ragdoll that follows an animated rig as far as its weights say, and shows its own pose on that rig. Its bodies
/// are objects below its own, named like their bones; every one but the pelvis has a `Joint`.
class Puppet : public Component {
public:
    static void Describe(Fields<Puppet>& fields);
    /// Builds a puppet, ready at once, on a new object beside the rig. An authored one builds before its first frame.
    static Ref<Puppet> Create(const PuppetSetup& setup);
    static void DriveAll(float seconds);
    static void ShowAll();

    bool IsReady() const { return !_limbs.empty(); }
    std::vector<Ref<Rigidbody>> Bodies() const;
    /// Empty for a bone that has no body.
    Ref<Rigidbody> BodyOf(const Ref<Object>& bone) const;

    /// Bodies that are let go fly on as the animation was carrying them.
    PuppetMode mode = PuppetMode::Kinematic;
    /// A dead puppet that is active hangs limp and is shown in full, whatever the weights.
    bool alive = true;
    float pinWeight = 1.0f;      ///< How hard each body is pulled to where its bone is animated; 1 holds it there.
    float muscleWeight = 1.0f;   ///< How hard each joint is bent as its bone is.
    float mappingWeight = 1.0f;  ///< How much of the bodies' pose the rig shows.

private:
    struct Limb {
        physics::BoneOverride bone;
        Ref<Rigidbody> body;
        int parent = -1;
        physics::Pose animated;  ///< Seen from the rig, as of the last frame.
        physics::Pose target;    ///< In the world, in this step.
    };

    void BeforeFirstFrame() override;
    void Enabled() override;
    void Disabled() override;

    void Build();
    bool IsWhole() const;
    bool IsHeld() const;
    void ReadAnimation();
    void Drive(float seconds);
    void Pull(const Limb& limb, float seconds) const;
    void Settle(float seconds);
    void Show();

    PuppetSetup _setup;
    std::vector<Limb> _limbs;  ///< Parents first.
    float _stillFor = 0.0f;
};

}  // namespace engine
