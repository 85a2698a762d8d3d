#pragma once

#include <map>
#include <string>

#include "player/skins/skin_listener.h"

namespace engine {
class SkinnedModel;
}

/// Each member's name is that of a bone in every rig.
NAMED_ENUM(CharacterBone, Root, Hips, Spine, UpLeg_L, UpLeg_R, Ass_L, Ass_R, Finger_b_00_R);

/// The index of a character's present rig. Asking for what the rig lacks throws a `ContentError`.
class CharacterRigBonesReference : public engine::Component, public ITriggeredBySkinChange {
public:
    /// Empty when there is no rig.
    engine::Ref<engine::Object> GetRigTransform() const { return _rigTransform; }
    engine::Ref<engine::Object> GetAnyTransform(std::string_view gameObjectName) const;
    engine::Ref<engine::Object> GetBoneTransform(CharacterBone bone) const;
    /// Empty for an object without one.
    engine::Ref<engine::SkinnedModel> GetRenderer(std::string_view gameObjectName);
    engine::Ref<engine::SkinnedModel> GetMainRenderer() { return GetRenderer(_mainRendererKey); }

    void RigDestroyed() override;
    void RigChanged(const PlayerCharacterSkinSettings& skin, engine::Object& rig) override;

private:
    std::map<CharacterBone, engine::Ref<engine::Object>> bonesReferences;
    std::map<std::string, engine::Ref<engine::Object>, std::less<>> allReferences;
    std::map<std::string, engine::Ref<engine::SkinnedModel>, std::less<>> renderers;
    engine::Ref<engine::Object> _rigTransform;
    std::string _mainRendererKey;
};
