#pragma once

#include <vector>

#include "engine/render/particles.h"
#include "engine/render/skinned_model.h"
#include "player/skins/skin_listener.h"

/// Flashes the avatar, with a burst, when she leaves the reception with a new upgrade.
class LevelUp_FX : public engine::Component, public ITriggeredBySkinChange {
public:
    static void Describe(engine::Fields<LevelUp_FX>& fields);

    void LevelUp() { StartRoutine(Flash()); }
    void RigChanged(const PlayerCharacterSkinSettings& skin, engine::Object& rig) override;

private:
    void BeforeFirstFrame() override;
    void CloseAdministratorPanelLocation() { LevelUp(); }
    engine::Routine Flash();

    engine::Ref<CharacterRigBonesReference> rigRefs;
    engine::Curve addCurve;  ///< The flash's strength over 0..1.
    engine::Ref<engine::Particles> ps;
    engine::Vec3 fxOffset;
    std::vector<engine::Ref<engine::SkinnedModel>> renderers;
};
