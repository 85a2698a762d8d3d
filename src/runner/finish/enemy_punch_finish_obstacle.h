#pragma once

#include "player/skins/skin_listener.h"
#include "runner/finish/finish_enemy.h"

class AssGrow2;
class CharacterRigBonesReference;
class CharacterSkinController;

namespace engine {
class PhysicsMaterial;
}

/// The finish girl. She wears a random skin, from whose rig she builds her ragdoll, and sits up after her fall.
class EnemyPunchFinishObstacle : public FinishEnemy, public ITriggeredBySkinChange {
public:
    static constexpr const char* ARMS_WIDE_TRIGGER = "ArmsWide";

    static void Describe(engine::Fields<EnemyPunchFinishObstacle>& fields);

    void AnimatorChanged(const PlayerCharacterSkinSettings& skin, engine::Animator& animator) override;
    void SkinChanged() override;

private:
    void BeforeFirstFrame() override;
    void Enabled() override;

    engine::Routine SetUpRagdoll();
    engine::Ref<engine::Puppet> BuildPuppet() const;
    void PadThigh(const engine::Ref<engine::Object>& bone, engine::Vec3 center) const;

    void Punched() override;
    const char* FlightTrigger() const override { return "Fly"; }
    void Landed(Landing landing) override;

    engine::Routine TumbleAndSit();
    engine::Routine SlideDownWallAndSit();
    void CatchUpWithRagdoll();
    void Revive(float pinWeight);
    /// Hands her from the ragdoll back to the animation.
    engine::Routine SitUp(float pinFrom);

    engine::Ref<CharacterSkinController> _skinController;
    engine::Ref<CharacterRigBonesReference> _rigBones;
    engine::Ref<AssGrow2> _assGrow;
    engine::Ref<engine::Object> _flyAudio;  ///< Active during the flight.
    std::vector<std::string> _skinsIds;
    float _rigScaleMultiplier = 1;
    engine::Layer _enemyLayer;
    engine::Layer _ragdollLayer;
    engine::Ref<engine::PhysicsMaterial> _ragdollMaterial;  ///< Decides how far she slides.

    bool _skinChangeInProgress = false;
};
