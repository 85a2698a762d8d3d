/*
 * Declares the steps with the data that a skin stores for each. Their base decides when they run:
 * those derived from `StepAfterAnimator` wait for the animator, and the rest run right after the
 * rig is made. The data fields are only read by `Do`, which passes them on to components or
 * objects of the rig. Only the clip and material steps keep state of their own, and that state
 * serves all wearers of the skin at once.
 */
#pragma once

#include "engine/physics/spring_bone.h"
#include "player/skins/skin_accessories.h"
#include "player/skins/skin_settings.h"

// The extra steps that a skin can list. Every name in them is that of an object in the rig.

namespace engine {
class Clip;
}

// Settings for one spring bone, copied to the component when the step runs. A later change here
// doesn't reach a rig that is already fitted.
struct SpringBonesData {
    static void Describe(engine::Fields<SpringBonesData>& fields);

    std::string boneName;
    float damping = 0;
    float elasticity = 0;
    float inert = 0;
    engine::Vec3 gravity;
};

// One collider on a bone of the rig. All spring bones of the same step share it.
struct SpringBonesCollisionData {
    static void Describe(engine::Fields<SpringBonesCollisionData>& fields);

    std::string boneName;
    engine::Axis direction = engine::Axis::X;
    engine::Vec3 center;
    float radius = 0;
    float height = 0;
};

// Replaces one clip in one animation set. A clip that needs replacing in two sets takes two
// entries.
struct ClipOverrideInfo {
    static void Describe(engine::Fields<ClipOverrideInfo>& fields);

    AnimationsSet animationsSet = AnimationsSet::Action;
    // Compared with the clip's asset name as a whole, so letter case counts.
    std::string clipOldId;
    engine::AssetRef<engine::Clip> clipNew;
};

// Puts a step into the pass that follows the animator. The answer is final, so a step derived from
// this can't move back to the earlier pass.
class StepAfterAnimator : public CharacterSkinDoAdditionalAction {
public:
    bool AfterAnimator() const final { return true; }
};

class CharacterSkinAddSpringBonesWithCollision final : public StepAfterAnimator {
public:
    static void Describe(engine::Fields<CharacterSkinAddSpringBonesWithCollision>& fields);
    void Do(CharacterRigBonesReference& rigReferences, AnimationsSet animationsSet) override;

private:
    std::vector<SpringBonesData> _springBones;
    std::vector<SpringBonesCollisionData> _colliders;
};

class CharacterSkinAddSkirtAmplitude final : public StepAfterAnimator {
public:
    static void Describe(engine::Fields<CharacterSkinAddSkirtAmplitude>& fields);
    void Do(CharacterRigBonesReference& rigReferences, AnimationsSet animationsSet) override;

private:
    std::string _skirtRendererName;
};

class CharacterSkinAddSkirtBlendShape final : public StepAfterAnimator {
public:
    static void Describe(engine::Fields<CharacterSkinAddSkirtBlendShape>& fields);
    void Do(CharacterRigBonesReference& rigReferences, AnimationsSet animationsSet) override;

private:
    // Names both the object that gets the component and the renderer that is driven.
    std::string _name;
    std::string _sender;
    // The shape to read on the sender. The receiver is always driven through its shape 0.
    int _blendshapeId = 0;
    // A share and not a percentage: 0.25 makes a weight of 60 into 75.
    float _difference = 0;
};

class CharacterSkinAddTailAdjust final : public StepAfterAnimator, public TailPoses {
public:
    static void Describe(engine::Fields<CharacterSkinAddTailAdjust>& fields);
    void Do(CharacterRigBonesReference& rigReferences, AnimationsSet animationsSet) override;
};

class CharacterSkinOverrideAnimationClip final : public StepAfterAnimator {
public:
    static void Describe(engine::Fields<CharacterSkinOverrideAnimationClip>& fields);
    void Do(CharacterRigBonesReference& rigReferences, AnimationsSet animationsSet) override;
    bool Running() const override { return _loadsInFlight > 0; }

private:
    std::vector<ClipOverrideInfo> _clipOverrides;
    // Open loads for all wearers together. Two characters with three matching clips each bring it
    // to 6.
    int _loadsInFlight = 0;
};

/// Gives a renderer materials that are loaded once for all who wear the skin. If one fails, it keeps its own.
class MaterialStep : public CharacterSkinDoAdditionalAction {
public:
    static void Describe(engine::Fields<MaterialStep>& fields);
    void LoadRequiredAssets() override;
    void Do(CharacterRigBonesReference& rigReferences, AnimationsSet animationsSet) override;
    bool Running() const override { return _wearersWaiting > 0; }

private:
    // The order gives each material its slot. It must hold every material that `Apply` needs,
    // since nothing else is loaded.
    virtual std::vector<engine::AssetRef<engine::Material>> References() const = 0;
    // Called only once all loads have ended, with at least one material and no null among them.
    virtual void Apply(engine::Model& renderer, const std::vector<engine::Ref<engine::Material>>& loaded) const = 0;
    engine::Routine ApplyOnceLoaded(engine::Ref<engine::Model> renderer);

    std::string _rendererName;
    // Empty until the first load is asked for. After that, a null slot is one that is still
    // loading or has failed.
    std::vector<engine::Ref<engine::Material>> _materialsLoaded;
    // Counts loads that have ended, well or badly. The wait is over when it equals the size of
    // `_materialsLoaded`.
    std::size_t _loadedCounter = 0;
    // Routines between their start and the end of their wait. It can be above 1, as each wearer
    // adds one.
    int _wearersWaiting = 0;
};

// Always has exactly one reference, so the list that comes back to `Apply` has one entry.
class CharacterSkinAssignMaterial final : public MaterialStep {
public:
    static void Describe(engine::Fields<CharacterSkinAssignMaterial>& fields);

private:
    std::vector<engine::AssetRef<engine::Material>> References() const override { return {_material}; }
    void Apply(engine::Model& renderer, const std::vector<engine::Ref<engine::Material>>& loaded) const override;

    engine::AssetRef<engine::Material> _material;
};

// An empty list of materials is logged as an error when the step runs, and the renderer keeps its
// own.
class CharacterSkinAssignMaterials final : public MaterialStep {
public:
    static void Describe(engine::Fields<CharacterSkinAssignMaterials>& fields);

private:
    std::vector<engine::AssetRef<engine::Material>> References() const override { return _materials; }
    void Apply(engine::Model& renderer, const std::vector<engine::Ref<engine::Material>>& loaded) const override;

    std::vector<engine::AssetRef<engine::Material>> _materials;
};

// Runs before the animator is ready, as it needs only the renderer.
class CharacterSkinDisableReceiveShadow final : public CharacterSkinDoAdditionalAction {
public:
    static void Describe(engine::Fields<CharacterSkinDisableReceiveShadow>& fields);
    void Do(CharacterRigBonesReference& rigReferences, AnimationsSet animationsSet) override;

private:
    std::string _rendererName;
};

class CharacterSkinActivateByName : public CharacterSkinDoAdditionalAction {
public:
    static void Describe(engine::Fields<CharacterSkinActivateByName>& fields);
    void Do(CharacterRigBonesReference& rigReferences, AnimationsSet animationsSet) override;

protected:
    std::string _name;
    // With the default, the step hides the object. It must be set to true to show one.
    bool _setActive = false;
};

// Uses the same two fields as its base, but `_name` is here the parent of the objects to switch.
class CharacterSkinSetActiveByNameChildren final : public CharacterSkinActivateByName {
public:
    void Do(CharacterRigBonesReference& rigReferences, AnimationsSet animationsSet) override;
};
