/*
 * Applies the settings of a place to each skin that is loaded there. Most of the work waits for
 * the animator, while the gym's setup acts as soon as the rig exists. Nothing is kept between
 * changes, so each new skin is fitted from the stored fields again.
 */
#include "player/skins/skin_setup.h"

#include "engine/animation/animator.h"
#include "engine/render/skinned_model.h"
#include "foundation/audio/audio_cues.h"
#include "player/animation/ass_grow.h"
#include "player/skins/character_rig_bones_reference.h"

using namespace engine;

void SetupAssGrowDefault::Describe(Fields<SetupAssGrowDefault>& fields) {
    fields.Add("_assGrow", &SetupAssGrowDefault::_assGrow).Add("_health", &SetupAssGrowDefault::_health);
}

void SetupAssGrowDefault::AnimatorChanged(const PlayerCharacterSkinSettings&, Animator&) {
    _assGrow->Switch(_health, StateAssGrow::None);
}

void SetupAudioOnAnimEvent::Describe(Fields<SetupAudioOnAnimEvent>& fields) {
    fields.Add("_stepsVolume", &SetupAudioOnAnimEvent::_stepsVolume);
}

void SetupAudioOnAnimEvent::AnimatorChanged(const PlayerCharacterSkinSettings&, Animator& animator) {
    animator.Owner().Add<AudioOnAnimationEvent>()->stepsVolume = _stepsVolume;
}

void SetupLayerDefault::Describe(Fields<SetupLayerDefault>& fields) {
    fields.Add("_layer", &SetupLayerDefault::_layer);
}

void SetupLayerDefault::AnimatorChanged(const PlayerCharacterSkinSettings&, Animator& animator) {
    // Sets the layer on the object of each model found, so objects without a model keep theirs.
    for (const Ref<Model>& renderer : animator.GetAllInChildren<Model>()) renderer->Owner().SetLayer(_layer);
}

void SetupMetaPlayerSkin::Describe(Fields<SetupMetaPlayerSkin>& fields) {
    fields.Add("_rigRefs", &SetupMetaPlayerSkin::_rigRefs)
        .Add("_guestLayer", &SetupMetaPlayerSkin::_guestLayer)
        .Add("_bottles", &SetupMetaPlayerSkin::_bottles)
        .Add("_bottlesBone", &SetupMetaPlayerSkin::_bottlesBone);
}

void SetupMetaPlayerSkin::RigChanged(const PlayerCharacterSkinSettings&, Object&) {
    // Searches from this component and not from the rig passed in, so the rig must hang below it.
    // The bottles are made only after this loop, so their renderers keep their own layer and
    // shadows.
    for (const Ref<SkinnedModel>& renderer : GetAllInChildren<SkinnedModel>()) {
        renderer->Owner().SetLayer(_guestLayer);
        renderer->SetReceivesShadows(false);
    }
    // The bone is looked up in the rig index, which must already have taken in the new rig.
    const Ref<Object> stack = Instantiate(_bottles, {_rigRefs->GetAnyTransform(_bottlesBone)});
    stack->SetActive(false);
    // Told last, so that a handler gets a stack that is already in place and may switch it on
    // itself.
    BottlesReady(*stack);
}
