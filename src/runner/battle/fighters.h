#pragma once

#include <string>
#include <vector>

#include "player/animation/animation_names.h"
#include "runner/battle/shimrea_human.h"

class CharacterSkinController;

/// The player's fighter. She strikes as soon as she is asked.
class ShimreaPlayer final : public ShimreaHuman {
public:
    static void Describe(engine::Fields<ShimreaPlayer>& fields);

    void ShimreaFight() override { Strike(); }
    void UpdateHp() override;
    void UpdateStockDamage(int stockDamage) override;

private:
    void TakePalmPose() override { TriggerAfter(_durationIdleStart, engine::EnumName(AnimationStateFight::IdleSlap)); }

    float _durationIdleStart = 0;
};

/// The opponent. She picks her own skin, and waits for the camera before she strikes.
class ShimreaEnemy final : public ShimreaHuman {
public:
    static void Describe(engine::Fields<ShimreaEnemy>& fields);

    void LoadSkin(std::string id, bool immediate);

    void ShimreaFight() override;
    void UpdateHp() override;
    void UpdateStockDamage(int stockDamage) override;

private:
    void BeforeFirstFrame() override;
    void TakePalmPose() override;
    Blow ReportedBlow() const override;
    std::string NextBossSkin() const;

    bool IsSelectedSkin = false;  ///< She is the opponent of the gym's saved offer.
    engine::Ref<CharacterSkinController> _skinController;
    std::vector<std::string> _skinsIds;  ///< Bosses come in this order, one further with each win.
    float _timeDurationFightEnemy = 1;
    float _durationPalmStart = 0;
};
