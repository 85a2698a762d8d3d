#pragma once

#include <vector>

#include "runner/battle/battle_info_scene.h"
#include "runner/battle/dance_battle.h"

class FightShimreaPanel;

namespace Shimrea {
class MetaConfig;
}

/// The factor of the opponent's next blow: that of the first entry whose cumulative chance (y) reaches `draw`, or 1.
float EnemyDamageFactor(const std::vector<engine::Vec2>& table, float draw);

/// The battle of a gym battle scene. The player fights with the hero's upgraded health and damage, the opponent with
/// those of the offer that the player took, and the scene's result panels follow the end.
class FightShimreaMiniGameSystem final : public DanceBattle {
public:
    static constexpr const char* BattleName = BattleInfoScene::FILE_NAME;

    static void Describe(engine::Fields<FightShimreaMiniGameSystem>& fields);

    /// The player's blows in the current battle.
    static int NumberTapPlayer() { return *_numberTapPlayer; }
    const BattleInfoScene& Opponent() const { return _battleInfoScene; }

private:
    void Created() override;
    void BeforeFirstFrame() override;
    void Destroyed() override;

    void FightShimreStart();
    void PreparePlayerBlow(const Blow& timed) override;
    void PrepareEnemyBlow() override;
    void RecordResult(bool won) override;
    void AnnounceResult(bool won) override;
    /// The saved offer, or a default one at this battle level when there is none.
    void LoadOpponent();
    int PlayerDamage() const;

    static inline engine::PerRun<int> _numberTapPlayer;

    engine::Ref<Shimrea::MetaConfig> _metaConfig;
    engine::Ref<FightShimreaPanel> _fightShimreaPanel;
    std::vector<engine::Vec2> _rangeDamageEnemy;  ///< (factor, cumulative chance), in order.
    BattleInfoScene _battleInfoScene;
};
