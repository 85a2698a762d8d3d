/*
 * Names the fields of the dance battle settings for the engine, player and opponent side by side,
 * so that each side can be tuned alone.
 */
#include "foundation/settings/fight_shimrea_settings.h"

using namespace engine;

namespace Shimrea {

void FightShimreaSettings::Describe(Fields<FightShimreaSettings>& fields) {
    // Each level adds this to the stock: with the defaults, three levels make 70 + 3 × 50 = 220
    // hit points.
    fields.Add("_hpUpgradePlayer", &FightShimreaSettings::_hpUpgradePlayer);
    fields.Add("_hpUpgradeEnemy", &FightShimreaSettings::_hpUpgradeEnemy);
    // The two stocks have no setter, unlike the other fields, so this description is the way to
    // give them anything but their defaults.
    fields.Add("_stockHpPlayer", &FightShimreaSettings::_stockHpPlayer);
    fields.Add("_stockhpEnemy", &FightShimreaSettings::_stockhpEnemy);
    fields.Add("_durationPalm", &FightShimreaSettings::_durationPalm);
    fields.Add("_durationPalmEnemy", &FightShimreaSettings::_durationPalmEnemy);
    fields.Add("_durationPalmX", &FightShimreaSettings::_durationPalmX);
    fields.Add("_durationPalmEnemyX", &FightShimreaSettings::_durationPalmEnemyX);
    fields.Add("_durationFinishPlayerX", &FightShimreaSettings::_durationFinishPlayerX);
    fields.Add("_durationFinishEnemyX", &FightShimreaSettings::_durationFinishEnemyX);
    fields.Add("_durationFinishPlayer", &FightShimreaSettings::_durationFinishPlayer);
    fields.Add("_durationFinishEnemy", &FightShimreaSettings::_durationFinishEnemy);
    // A share, not a percentage: 0.1 to 0.2 turns 200 hit points into 220 to 240.
    fields.Add("_percentUpEnemy", &FightShimreaSettings::_percentUpEnemy);
}

}  // namespace Shimrea
