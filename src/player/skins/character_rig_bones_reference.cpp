/*
 * Indexes the objects of a character's rig by name and by bone, so that other code need not search
 * the hierarchy. RigChanged fills the index and RigDestroyed empties it, while renderers are
 * looked up on first request and remembered.
 */
#include "player/skins/character_rig_bones_reference.h"

#include "engine/render/skinned_model.h"
#include "player/skins/skin_settings.h"

using namespace engine;

Ref<Object> CharacterRigBonesReference::GetAnyTransform(std::string_view gameObjectName) const {
    const auto entry = allReferences.find(gameObjectName);
    if (entry == allReferences.end()) throw ContentError(fmt::format("The rig has no object '{}'", gameObjectName));
    return entry->second;
}

Ref<Object> CharacterRigBonesReference::GetBoneTransform(CharacterBone bone) const {
    const auto entry = bonesReferences.find(bone);
    if (entry == bonesReferences.end()) throw ContentError("The rig index has no bone " + EnumName(bone));
    return entry->second;
}

Ref<SkinnedModel> CharacterRigBonesReference::GetRenderer(std::string_view gameObjectName) {
    if (const auto known = renderers.find(gameObjectName); known != renderers.end()) return known->second;
    // An empty result is remembered too, so a model added to that object later is not noticed
    // until the rig is replaced. An unknown name throws before anything is stored.
    return renderers.emplace(gameObjectName, GetAnyTransform(gameObjectName)->Get<SkinnedModel>()).first->second;
}

// This has to come before the next RigChanged, because emplace there would keep entries of the old
// rig under the same names.
void CharacterRigBonesReference::RigDestroyed() {
    bonesReferences.clear();
    allReferences.clear();
    renderers.clear();
    _rigTransform = nullptr;
}

void CharacterRigBonesReference::RigChanged(const PlayerCharacterSkinSettings& skin, Object& rig) {
    _rigTransform = rig;
    rig.Walk(Inactive::Include, [this](Object& each) {
        // When two objects share a name, the first one visited stays in the index.
        allReferences.emplace(each.Name(), each);
        return true;
    });
    for (const CharacterBone bone : EnumValues<CharacterBone>()) {
        const bool isHipBone = bone == CharacterBone::Ass_L || bone == CharacterBone::Ass_R;
        // A rig whose hip rotation isn't controlled may lack these two bones. They are left out
        // even if present, so asking for them then throws.
        if (isHipBone && !skin.AssGrowSettings()->ControlAssRotation()) continue;
        // A missing bone throws here, which makes the skin controller fall back to another skin.
        bonesReferences[bone] = GetAnyTransform(EnumName(bone));
    }
    _mainRendererKey = skin.MainRendererName();
}
