#pragma once

#include "runner/battle/dance_battle.h"

/// The battle that ends a boss level. Blows take a share of the other's full hit points, which grow with the
/// push-force upgrade on both sides.
class FightShimreaSystem final : public DanceBattle {
public:
    static void Describe(engine::Fields<FightShimreaSystem>& fields);

private:
    void Created() override;
    void BeforeFirstFrame() override { StartRoutine(WaitForRunner()); }

    engine::Routine WaitForRunner();
    void FightShimreaGameInit();
    void OnShimrekFightStart(int weightPlayer);
    void FightShimraStart();

    void PreparePlayerBlow(const Blow& timed) override;
    void PrepareEnemyBlow() override;
    std::optional<float> DistanceWhenHit() const override;
    void RecordResult(bool won) override;
    void AnnounceResult(bool won) override;

    int _coinsWin = 250;
    engine::Vec2 _rangeDamageEnemy{15, 22};  ///< In percent.
    float _distanceForSlapper = 0.95f;       ///< From the middle, for whoever slaps next.
};
