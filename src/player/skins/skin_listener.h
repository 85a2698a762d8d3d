#pragma once

#include "engine/engine.h"

class CharacterRigBonesReference;
class PlayerCharacterSkinSettings;

namespace engine {
class Animator;
}

/// Hears the four moments of a skin change, in this order. Listeners sit on or below the skin controller and are
/// called in the order of the tree, so the rig index must come before any that reads it.
class ITriggeredBySkinChange {
public:
    virtual ~ITriggeredBySkinChange() = default;

    virtual void RigDestroyed() {}
    /// The new rig exists and is scaled.
    virtual void RigChanged(const PlayerCharacterSkinSettings& /*skin*/, engine::Object& /*rig*/) {}
    virtual void AnimatorChanged(const PlayerCharacterSkinSettings& /*skin*/, engine::Animator& /*animator*/) {}
    /// The change is complete.
    virtual void SkinChanged() {}
};
