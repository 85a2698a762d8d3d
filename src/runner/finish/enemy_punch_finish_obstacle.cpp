/*
 * Dresses a finish girl in a random skin, fits a ragdoll to its rig and seats her after the
 * flight. The animator has to arrive before the skin-changed call, which starts a task that builds
 * the puppet. The kind of landing picks one of two routines, and both end in SitUp, which hands
 * her body back from physics to animation by shifting the puppet's weights.
 */
#include "runner/finish/enemy_punch_finish_obstacle.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/puppet.h"
#include "engine/render/skinned_model.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/saves/saves.h"
#include "player/animation/ass_grow.h"
#include "player/skins/character_rig_bones_reference.h"
#include "player/skins/character_skin_controller.h"
#include "runner/finish/finish_layout.h"
#include "runner/finish/jump_curve_logic.h"

using namespace engine;

namespace {

constexpr float BODY_SIZE = 4;
constexpr float RAGDOLL_MASS = 7500;
constexpr Vec3 LEFT_THIGH_PAD{-0.03f, 0, 0.06f};
constexpr float THIGH_PAD_RADIUS = 0.06f;

constexpr float TUMBLE_SECONDS = 1.2f;
constexpr float WALL_DROP_SECONDS = 0.3f;
constexpr float WALL_DAZE_SECONDS = 0.9f;
constexpr float SIT_UP_SECONDS = 0.5f;
constexpr float WALL_PIN = 0.75f;
constexpr float WALL_SIT_UP_PIN = 0.5f;

/// How far a thigh may swing, in degrees.
struct Swing {
    float lowX, y, z;
};
constexpr Swing STIFF_THIGH{-10, 10, 10};
constexpr Swing SITTING_THIGH{-60, 85, 45};

void Limit(Joint& joint, Swing swing) {
    // Keeps the joint's own upper x limit, so only the other bounds change.
    joint.SetLimits({swing.lowX, joint.Limits().highX, swing.y, swing.z});
}

/// The animator's `ID` for her way of sitting.
int ChooseSittingPose() {
    constexpr int WAVING = 2;
    // The saved name, compared without regard to case, forces the waving pose; with other values
    // it is left to chance.
    return EqualsIgnoreCase(Saves::AfterLandingAnim.Value(), "girlWavesHerArms") ? WAVING : Random().Range(0, WAVING);
}

}  // namespace

void EnemyPunchFinishObstacle::Describe(Fields<EnemyPunchFinishObstacle>& fields) {
    using Self = EnemyPunchFinishObstacle;
    fields.Base<FinishEnemy>()
        .Add("_skinController", &Self::_skinController)
        .Add("_rigBones", &Self::_rigBones)
        .Add("_assGrow", &Self::_assGrow)
        .Add("_flyAudio", &Self::_flyAudio)
        .Add("_skinsIds", &Self::_skinsIds)
        .Add("_rigScaleMultiplier", &Self::_rigScaleMultiplier)
        .Add("_enemyLayer", &Self::_enemyLayer)
        .Add("_ragdollLayer", &Self::_ragdollLayer)
        .Add("_ragdollMaterial", &Self::_ragdollMaterial);
}

void EnemyPunchFinishObstacle::BeforeFirstFrame() {
    FinishEnemy::BeforeFirstFrame();
    _skinController->SetSkin(Random().Pick(_skinsIds), false, false, _rigScaleMultiplier);
}

void EnemyPunchFinishObstacle::Enabled() {
    // Skipped while the ragdoll is being set up, when the animator is off; SetUpRagdoll pulls the
    // same trigger at its end.
    if (_animator && !_skinChangeInProgress) _animator->SetTrigger(ARMS_WIDE_TRIGGER);
}

void EnemyPunchFinishObstacle::AnimatorChanged(const PlayerCharacterSkinSettings&, Animator& animator) {
    _animator = animator;
}

void EnemyPunchFinishObstacle::SkinChanged() {
    _assGrow->Switch(BODY_SIZE, StateAssGrow::None);
    // A task, because opening the gym switches the level off and would end a routine half-way.
    StartTask(*this, SetUpRagdoll());
}

Routine EnemyPunchFinishObstacle::SetUpRagdoll() {
    _skinChangeInProgress = true;
    // With the animator off, no clip moves the bones while the puppet is fitted to them.
    _animator->SetEnabled(false);
    co_await NextFrame{};

    _puppet = BuildPuppet();
    // Rides on the rig from here until Landed gives it back to her object.
    _lookAtTransform->SetParent(_rigBones->GetRigTransform());
    _hipsPlayerTransform = _rigBones->GetBoneTransform(CharacterBone::Hips);
    _hipsPuppetRigidbody = _puppet->BodyOf(_hipsPlayerTransform);
    PadThigh(_rigBones->GetBoneTransform(CharacterBone::UpLeg_L), LEFT_THIGH_PAD);
    // The negated centre mirrors the pad for the other thigh: 0.03, 0, -0.06.
    PadThigh(_rigBones->GetBoneTransform(CharacterBone::UpLeg_R), -LEFT_THIGH_PAD);

    _animator->SetEnabled(true);
    _animator->SetTrigger(ARMS_WIDE_TRIGGER);
    _skinChangeInProgress = false;
}

Ref<Puppet> EnemyPunchFinishObstacle::BuildPuppet() const {
    const auto bone = [&](const std::string& name) -> Ref<Object> { return _rigBones->GetAnyTransform(name); };
    const Ref<Puppet> puppet = Puppet::Create({
        .rig = _rigBones->GetRigTransform(),
        .pelvis = bone("Hips"),
        .spine = bone("Spine1"),
        .head = bone("Head"),
        .leftLeg = {bone("UpLeg_L"), bone("Leg_L"), bone("Foot_L")},
        .rightLeg = {bone("UpLeg_R"), bone("Leg_R"), bone("Foot_R")},
        .leftArm = {bone("Arm_L"), bone("ForeArm_L"), bone("Hand_L")},
        .rightArm = {bone("Arm_R"), bone("ForeArm_R"), bone("Hand_R")},
        .mass = RAGDOLL_MASS,
        .rigLayer = _enemyLayer,
        .ragdollLayer = _ragdollLayer,
        .tag = FINISH_ENEMY_TAG,
        .material = _ragdollMaterial,
    });
    puppet->Owner().SetParent(Owner());
    return puppet;
}

void EnemyPunchFinishObstacle::PadThigh(const Ref<Object>& bone, Vec3 center) const {
    // The pad goes on the puppet's body for that bone, so the puppet must exist already.
    const Ref<SphereCollider> pad = _puppet->BodyOf(bone)->Owner().Add<SphereCollider>();
    pad->SetCenter(center);
    pad->SetRadius(THIGH_PAD_RADIUS);
}

void EnemyPunchFinishObstacle::Punched() {
    // Her bones will slide far from her object.
    for (const auto& model : GetAllInChildren<SkinnedModel>()) model->SetUpdateWhenOffscreen(true);
    _flyAudio->SetActive(true);
}

void EnemyPunchFinishObstacle::Landed(Landing landing) {
    _lookAtTransform->SetParent(Owner());
    _flyAudio->SetActive(false);
    _animator->SetEnabled(true);
    _puppet->mode = PuppetMode::Active;
    StartRoutine(landing == Landing::Wall ? SlideDownWallAndSit() : TumbleAndSit());
}

Routine EnemyPunchFinishObstacle::TumbleAndSit() {
    AudioManager::PlayOneShot("BODY_FALL", Owner().Position());
    // Lets her go limp until Revive.
    _puppet->alive = false;
    // With one leg stiff she spins off to a side instead of folding in half.
    const Ref<Joint> thigh = _hipsPuppetRigidbody->Owner().Child(Random().Range(0, 2)).Get<Joint>();
    // Undone before she sits, as the seat needs the thigh to bend further than this.
    Limit(*thigh, STIFF_THIGH);
    co_await Seconds{TUMBLE_SECONDS};

    _girlJump->SetEnabled(false);
    CatchUpWithRagdoll();
    co_await NextFrame{};

    // A pin of 0 does not pull her towards the animation yet; SitUp raises it gradually from
    // there.
    Revive(0);
    Limit(*thigh, SITTING_THIGH);
    co_await SitUp(0);
}

Routine EnemyPunchFinishObstacle::SlideDownWallAndSit() {
    AudioManager::PlayOneShot("FINISH_HIT_WALL", Owner().Position());
    // She does not go limp here: a pin of 0.75 draws her towards the animation right from the
    // wall.
    Revive(WALL_PIN);
    co_await Seconds{WALL_DROP_SECONDS};
    AudioManager::PlayOneShot("BODY_FALL", Owner().Position());
    co_await Seconds{WALL_DAZE_SECONDS};
    co_await SitUp(WALL_SIT_UP_PIN);
}

/// Brings her object, where the animation will seat her, to where the ragdoll lies.
void EnemyPunchFinishObstacle::CatchUpWithRagdoll() {
    // Both positions are read before the object moves and written back after, because what hangs
    // under it moves along. With hips at (3, 0.4, 50) and the object at height 0, the object goes
    // to (3, 0, 50) and the hips stay at (3, 0.4, 50).
    const Vec3 hips = _hipsPuppetRigidbody->Position();
    const Vec3 lookAt = _lookAtTransform->Position();
    Owner().SetPosition({hips.x, Owner().Position().y, hips.z});
    _hipsPuppetRigidbody->SetPosition(hips);
    _lookAtTransform->SetPosition(lookAt);
}

// Mapping is how far the model shows the ragdoll's pose, and pin how strongly the ragdoll is
// pulled to the animated one.
void EnemyPunchFinishObstacle::Revive(float pinWeight) {
    _puppet->alive = true;
    _puppet->muscleWeight = 1;
    _puppet->mappingWeight = 1;
    _puppet->pinWeight = pinWeight;
}

Routine EnemyPunchFinishObstacle::SitUp(float pinFrom) {
    _animator->SetInt("ID", ChooseSittingPose());
    _animator->SetTrigger("Sit");
    for (float elapsed = 0; elapsed < SIT_UP_SECONDS; elapsed += Time::Delta()) {
        // Halfway, at 0.25 seconds, mapping is 0.5 and the pin is 0.5 after a tumble or 0.75 after
        // a wall.
        _puppet->mappingWeight = 1 - elapsed / SIT_UP_SECONDS;
        _puppet->pinWeight = Lerp(pinFrom, 1, elapsed / SIT_UP_SECONDS);
        co_await NextFrame{};
    }
    // The loop leaves before reaching the end values, so they are set here.
    _puppet->mappingWeight = 0;
    _puppet->pinWeight = 1;
}
