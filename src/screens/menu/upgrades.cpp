/*
 * Defines the two upgrades as constants, with one shared way to price and grant them, and works
 * out the multiplier that a wall level reaches. The prices are member pointers that CostAfter
 * reads from the current settings.
 */
#include "screens/menu/upgrades.h"

#include "foundation/saves/saves.h"
#include "foundation/startup/game_settings_manager.h"
#include "sdk/analytics/events_analytics.h"

constinit const RunnerUpgrade RunnerUpgrade::PUSH_FORCE{
    Saves::LevelUpgradePushForce,    "damage", "skill_damage_upgrade", &GameSettings::StartCostUpgrade,
    &GameSettings::CoeffUpgradeCost, 1};
constinit const RunnerUpgrade RunnerUpgrade::WALLS{Saves::LevelUpgradeWalls,
                                                   "distance",
                                                   "skill_distance_upgrade",
                                                   &GameSettings::StartSecondCostUpgrade,
                                                   &GameSettings::CoeffSecondUpgradeCost,
                                                   2};

int RunnerUpgrade::CostAfter(int sourceLevel) const {
    const GameSettings& settings = *ShimraManager::GameSettingsManager::Instance()->GameSettings();
    // Linear in the level: with a start of 100 and a step of 50, level 1 gives 100 and level 3
    // gives 200.
    return (settings.*startCost)() + (settings.*costStep)() * (sourceLevel - 1);
}

void RunnerUpgrade::Grant(const char* paidWith) const {
    level.Add(1);
    Saves::UpgradeMostRecent.SetValue(Saves::LevelComplete.Value());
    if (const auto analytics = EventsAnalytics::Instance()) {
        // Read after the raise, so the new level is reported.
        analytics->AnalyticsEventUpgrade(analyticsKind, paidWith, level.Value());
    }
}

std::optional<float> WallReach(const GameSettings& settings, int level) {
    const int sector = settings.DefaultUnlockWell() + settings.ThroughTheAmount() * (level - 1) - 1;
    if (sector > settings.MaxSectorFinish()) return std::nullopt;
    // Zero below SectorFinishUp, then one more each level: with 10, level 9 adds 0, level 10 adds
    // 1 and level 12 adds 3.
    const int extraSteps = std::max(0, level - settings.SectorFinishUp() + 1);
    const float step = settings.StepFinishSector();
    return step * static_cast<float>(sector) + 1 + step * static_cast<float>(extraSteps);
}
