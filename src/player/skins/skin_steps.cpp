/*
 * Carries out the extra steps of a skin on a fresh rig, which they reach through its bone index.
 * Some change an object or renderer at once, and others add a component that goes on working each
 * frame. Replacement clips and materials may still be loading when `Do` returns, so those steps
 * count their open work and report it through `Running`. Since a step is shared by all who wear
 * the skin, its counters and loaded materials are shared too, while the rig is passed in anew with
 * each call.
 */
#include "player/skins/skin_steps.h"

#include "engine/animation/animator.h"
#include "player/skins/character_rig_bones_reference.h"

using namespace engine;

namespace {

constexpr float SPRING_UPDATE_RATE = 45;
constexpr int SETTLING_FRAMES = 14;

/// Fades a new spring bone in, so that it doesn't whip from the rest pose into the animation.
Routine Settle(Ref<SpringBone> bone) {
    bone->weight = 0;
    // The loop waits 15 frames, as frame 0 leaves the weight at 0. Frame 7 gives 0.5 and frame 14
    // gives exactly 1.
    for (int frame = 0; frame <= SETTLING_FRAMES; ++frame) {
        co_await NextFrame{};
        // Without the cast this would be an integer division, and the weight would stay 0 until
        // the last frame.
        bone->weight = static_cast<float>(frame) / SETTLING_FRAMES;
    }
}

}  // namespace

void SpringBonesData::Describe(Fields<SpringBonesData>& fields) {
    fields.Add("boneName", &SpringBonesData::boneName)
        .Add("damping", &SpringBonesData::damping)
        .Add("elasticity", &SpringBonesData::elasticity)
        .Add("inert", &SpringBonesData::inert)
        .Add("gravity", &SpringBonesData::gravity);
}

void SpringBonesCollisionData::Describe(Fields<SpringBonesCollisionData>& fields) {
    fields.Add("boneName", &SpringBonesCollisionData::boneName)
        .Add("direction", &SpringBonesCollisionData::direction)
        .Add("center", &SpringBonesCollisionData::center)
        .Add("radius", &SpringBonesCollisionData::radius)
        .Add("height", &SpringBonesCollisionData::height);
}

void ClipOverrideInfo::Describe(Fields<ClipOverrideInfo>& fields) {
    fields.Add("animationsSet", &ClipOverrideInfo::animationsSet)
        .Add("clipOldId", &ClipOverrideInfo::clipOldId)
        .Add("clipNew", &ClipOverrideInfo::clipNew);
}

void CharacterSkinAddSpringBonesWithCollision::Describe(Fields<CharacterSkinAddSpringBonesWithCollision>& fields) {
    fields.Add("_springBones", &CharacterSkinAddSpringBonesWithCollision::_springBones)
        .Add("_colliders", &CharacterSkinAddSpringBonesWithCollision::_colliders);
}

// Makes the colliders first, because every spring bone is given the whole list. With two colliders
// and three bones, each of the three bones collides with both.
void CharacterSkinAddSpringBonesWithCollision::Do(CharacterRigBonesReference& rigReferences, AnimationsSet) {
    std::vector<Ref<SpringCollider>> colliders;
    for (const SpringBonesCollisionData& data : _colliders) {
        SpringCollider& collider = *rigReferences.GetAnyTransform(data.boneName)->Add<SpringCollider>();
        collider.direction = data.direction;
        collider.center = data.center;
        collider.radius = data.radius;
        collider.height = data.height;
        colliders.emplace_back(collider);
    }
    for (const SpringBonesData& data : _springBones) {
        SpringBone& bone = *rigReferences.GetAnyTransform(data.boneName)->Add<SpringBone>();
        StartTask(bone, Settle(bone));
        bone.damping = data.damping;
        bone.inertia = data.inert;
        bone.elasticity = data.elasticity;
        // Each spring bone is the root of its own chain, so the data should name the bone where a
        // chain starts.
        bone.root = bone.Owner();
        bone.colliders = colliders;
        bone.updateRate = SPRING_UPDATE_RATE;
        bone.gravity = data.gravity;
    }
}

void CharacterSkinAddSkirtAmplitude::Describe(Fields<CharacterSkinAddSkirtAmplitude>& fields) {
    fields.Add("_skirtRendererName", &CharacterSkinAddSkirtAmplitude::_skirtRendererName);
}

// Both references are filled in right after the component is added. They must be there before its
// first frame, when it reads the material's base values and the starting position.
void CharacterSkinAddSkirtAmplitude::Do(CharacterRigBonesReference& rigReferences, AnimationsSet) {
    const Ref<Material> material = rigReferences.GetRenderer(_skirtRendererName)->OwnMaterial();
    SkirtWavingSpeedController& waving = *rigReferences.GetRigTransform()->Add<SkirtWavingSpeedController>();
    waving.skirtMaterial = material;
    waving.trackTransform = rigReferences.GetRigTransform();
}

void CharacterSkinAddSkirtBlendShape::Describe(Fields<CharacterSkinAddSkirtBlendShape>& fields) {
    fields.Add("_name", &CharacterSkinAddSkirtBlendShape::_name)
        .Add("_sender", &CharacterSkinAddSkirtBlendShape::_sender)
        .Add("_blendshapeId", &CharacterSkinAddSkirtBlendShape::_blendshapeId)
        .Add("_difference", &CharacterSkinAddSkirtBlendShape::_difference);
}

// `_name` is used twice: it finds the object that gets the component and the renderer whose shape
// 0 is driven. `_sender` names the renderer that the weight is read from.
void CharacterSkinAddSkirtBlendShape::Do(CharacterRigBonesReference& rigReferences, AnimationsSet) {
    const Ref<SkinnedModel> sender = rigReferences.GetRenderer(_sender);
    SkirtBlendShape& skirt = *rigReferences.GetAnyTransform(_name)->Add<SkirtBlendShape>();
    skirt.sender = sender;
    skirt.receiver = rigReferences.GetRenderer(_name);
    skirt.blendshapeId = _blendshapeId;
    skirt.difference = _difference;
}

void CharacterSkinAddTailAdjust::Describe(Fields<CharacterSkinAddTailAdjust>& fields) {
    // The step is itself a `TailPoses`, so the poses are described as fields of the step.
    fields.Base<TailPoses>();
}

void CharacterSkinAddTailAdjust::Do(CharacterRigBonesReference& rigReferences, AnimationsSet) {
    // `Initialize` copies the poses, so the component keeps its own and doesn't read the shared
    // step later.
    rigReferences.GetRigTransform()->Add<HorsemanTailAdjust>()->Initialize(rigReferences, *this);
}

void CharacterSkinOverrideAnimationClip::Describe(Fields<CharacterSkinOverrideAnimationClip>& fields) {
    fields.Add("_clipOverrides", &CharacterSkinOverrideAnimationClip::_clipOverrides);
}

// Goes through the clips of the animator's controller and looks for an override with the same set
// and the same asset name. Clips without one are left alone, and if two entries fit, the first is
// used. A rig without an animator is skipped.
void CharacterSkinOverrideAnimationClip::Do(CharacterRigBonesReference& rigReferences, AnimationsSet animationsSet) {
    const Ref<Animator> animator = rigReferences.GetRigTransform()->Get<Animator>();
    if (!animator) return;
    for (const Ref<Clip>& clip : animator->Controller()->Clips()) {
        const auto entry = std::ranges::find_if(_clipOverrides, [&](const ClipOverrideInfo& each) {
            return each.animationsSet == animationsSet && each.clipOldId == clip->AssetName();
        });
        if (entry == _clipOverrides.end()) continue;
        // Counted before the load starts, so that the count is right even if the callback comes at
        // once.
        ++_loadsInFlight;
        entry->clipNew.LoadAsync([this, animator, clip](const Ref<Clip>& replacement) {
            // Counted down before the check, so that a failed load or a lost animator can't leave
            // `Running` true for good.
            --_loadsInFlight;
            if (animator && replacement) animator->OverrideClip(*clip, replacement);
        });
    }
}

void MaterialStep::Describe(Fields<MaterialStep>& fields) {
    fields.Add("_rendererName", &MaterialStep::_rendererName);
}

// A list with entries means that loading has begun, so later calls return at once. It gets its
// full size before the first load starts, which gives each callback a slot to write to.
void MaterialStep::LoadRequiredAssets() {
    if (!_materialsLoaded.empty()) return;
    const std::vector<AssetRef<Material>> references = References();
    _materialsLoaded.resize(references.size());
    for (std::size_t slot = 0; slot < references.size(); ++slot) {
        references[slot].LoadAsync([this, slot](Ref<Material> material) {
            // The slot keeps the order of the references whatever the order of arrival. If three
            // materials arrive as 2, 0, 1, they still end up as 0, 1, 2.
            _materialsLoaded[slot] = std::move(material);
            // Counts a failed load too, which leaves its slot null. Counting only successes would
            // keep the waiting routines from ever going on.
            ++_loadedCounter;
        });
    }
}

void MaterialStep::Do(CharacterRigBonesReference& rigReferences, AnimationsSet) {
    // The renderer is looked up now, while the index is that of this rig. The materials may arrive
    // much later.
    StartTask(*this, ApplyOnceLoaded(rigReferences.GetRenderer(_rendererName)));
}

// Waits for the shared materials and then dresses one renderer. Each wearer has its own routine,
// so a second wearer finds the materials loaded and passes the wait without a new load.
Routine MaterialStep::ApplyOnceLoaded(Ref<Model> renderer) {
    ++_wearersWaiting;
    // Starts the load if nobody has asked for it beforehand, and does nothing if it is under way
    // or done.
    LoadRequiredAssets();
    co_await Until{[this] { return _loadedCounter == _materialsLoaded.size(); }};
    --_wearersWaiting;

    // All or nothing: if one of three materials is missing, none is applied. An empty list passes
    // the wait with 0 == 0, and is caught here before `Apply` could use its first entry.
    if (_materialsLoaded.empty() || std::ranges::count(_materialsLoaded, Ref<Material>()) > 0) {
        Log::Error("A skin has no materials for '{}'", _rendererName);
    } else if (renderer) {
        Apply(*renderer, _materialsLoaded);
    }
}

void CharacterSkinAssignMaterial::Describe(Fields<CharacterSkinAssignMaterial>& fields) {
    fields.Base<MaterialStep>().Add("_material", &CharacterSkinAssignMaterial::_material);
}

void CharacterSkinAssignMaterial::Apply(Model& renderer, const std::vector<Ref<Material>>& loaded) const {
    // `front` is allowed because `ApplyOnceLoaded` calls this only with a list that has entries,
    // none of them null.
    renderer.SetMaterial(loaded.front());
}

void CharacterSkinAssignMaterials::Describe(Fields<CharacterSkinAssignMaterials>& fields) {
    fields.Base<MaterialStep>().Add("_materials", &CharacterSkinAssignMaterials::_materials);
}

void CharacterSkinAssignMaterials::Apply(Model& renderer, const std::vector<Ref<Material>>& loaded) const {
    // Hands over the whole list, so the order in the skin's data decides which material goes
    // where.
    renderer.SetMaterials(loaded);
}

void CharacterSkinDisableReceiveShadow::Describe(Fields<CharacterSkinDisableReceiveShadow>& fields) {
    fields.Add("_rendererName", &CharacterSkinDisableReceiveShadow::_rendererName);
}

void CharacterSkinDisableReceiveShadow::Do(CharacterRigBonesReference& rigReferences, AnimationsSet) {
    rigReferences.GetRenderer(_rendererName)->SetReceivesShadows(false);
}

void CharacterSkinActivateByName::Describe(Fields<CharacterSkinActivateByName>& fields) {
    fields.Add("_name", &CharacterSkinActivateByName::_name)
        .Add("_setActive", &CharacterSkinActivateByName::_setActive);
}

void CharacterSkinActivateByName::Do(CharacterRigBonesReference& rigReferences, AnimationsSet) {
    rigReferences.GetAnyTransform(_name)->SetActive(_setActive);
}

void CharacterSkinSetActiveByNameChildren::Do(CharacterRigBonesReference& rigReferences, AnimationsSet) {
    // The named object itself keeps its state, and only its children are switched.
    for (const Ref<Object>& child : rigReferences.GetAnyTransform(_name)->Children()) child->SetActive(_setActive);
}
