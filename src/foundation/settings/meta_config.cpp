/*
 * Turns the tuning values into the hero's whole-number damage and health, and registers the tuning
 * members by name. Both getters pass a first value, a step and a cap, along with the upgrade level
 * read from Saves, to one shared formula. The level is read again on each call and nothing is
 * cached here, so a new level or a changed tuning value shows in the next result.
 */
#include "foundation/settings/meta_config.h"

#include "foundation/saves/saves.h"

using namespace engine;

namespace Shimrea {

namespace {

// Level 1 gives the first value and each further level adds one step, until the cap holds. With
// first 10, step 2.5 and cap 18, level 4 gives 17.5, rounded down to 17, and level 5 gives 20,
// held at 18. Level 0 would fall one step below the first value, to 7.5 and so 7; there is no
// lower bound.
int UpgradedValue(float first, float step, float cap, int level) {
    // The cap is applied before rounding, so a cap of 18.5 yields at most 18. A cap below the
    // first value wins at level 1 already.
    return FloorToInt(std::min(first + step * static_cast<float>(level - 1), cap));
}

}  // namespace

// The price fields play no part here. Damage and health have separate saved levels, so raising one
// leaves the other as it is.
int MetaConfig::GetCurrentDamage() const {
    // The step goes before the cap in this call, the reverse of their order in the class. Both are
    // floats, so a swap would compile unnoticed.
    return UpgradedValue(_damage, _coefDamage, _damageMax, Saves::LevelUpgradeDamageLocation.Value());
}

int MetaConfig::GetCurrentHealth() const {
    return UpgradedValue(_health, _coefHealth, _healthMax, Saves::LevelUpgradeHealthLocation.Value());
}

// Add takes members of different types here: int, float, bool, Vec2 and Curve. A member added to
// the class is not registered until it gets a line of its own.
void MetaConfig::Describe(Fields<MetaConfig>& fields) {
    fields.Add("_numberGuestStart", &MetaConfig::_numberGuestStart);
    fields.Add("_perSecondCheckNewGuest", &MetaConfig::_perSecondCheckNewGuest);
    fields.Add("_perSecondBreakGuest", &MetaConfig::_perSecondBreakGuest);
    fields.Add("_perSecondDontGOkNewGuest", &MetaConfig::_perSecondDontGOkNewGuest);
    fields.Add("_waitingTakeAwayBottle", &MetaConfig::_waitingTakeAwayBottle);
    fields.Add("_waitingTakeAwayBottleMin", &MetaConfig::_waitingTakeAwayBottleMin);
    fields.Add("_waitingTakeAwayBottleMax", &MetaConfig::_waitingTakeAwayBottleMax);
    fields.Add("_percentSmileGuest", &MetaConfig::_percentSmileGuest);
    fields.Add("_waterMachinePercentFullAuPair", &MetaConfig::_waterMachinePercentFullAuPair);
    fields.Add("_timeLoadEndGuest", &MetaConfig::_timeLoadEndGuest);
    fields.Add("_percentWorkStay", &MetaConfig::_percentWorkStay);
    fields.Add("_perSecondAfterTakeBottle", &MetaConfig::_perSecondAfterTakeBottle);
    fields.Add("_perSecondQueueAfterReocateBottle", &MetaConfig::_perSecondQueueAfterReocateBottle);
    fields.Add("_perSecondQueueRelocateBottle", &MetaConfig::_perSecondQueueRelocateBottle);
    fields.Add("_perSecondQueueRelocate", &MetaConfig::_perSecondQueueRelocate);
    fields.Add("_moneyCompleted", &MetaConfig::_moneyCompleted);
    fields.Add("_timeMinBusy", &MetaConfig::_timeMinBusy);
    fields.Add("_timeMaxBusy", &MetaConfig::_timeMaxBusy);
    fields.Add("_bottleMachineMax", &MetaConfig::_bottleMachineMax);
    // Registered beside the authored values, although this one changes during play.
    fields.Add("_bottleMachineStart", &MetaConfig::_bottleMachineStart);
    fields.Add("_bottleMachineDefault", &MetaConfig::_bottleMachineDefault);
    // From here to the health prices come the upgrades, five fields each: first value, cap, step,
    // first price, step in price.
    fields.Add("_incomePercent", &MetaConfig::_incomePercent);
    fields.Add("_incomePercentMax", &MetaConfig::_incomePercentMax);
    fields.Add("_coefIncomePercent", &MetaConfig::_coefIncomePercent);
    fields.Add("_incomeStartBuy", &MetaConfig::_incomeStartBuy);
    fields.Add("_coefIncomeBuy", &MetaConfig::_coefIncomeBuy);
    fields.Add("_speedTrainingPercent", &MetaConfig::_speedTrainingPercent);
    fields.Add("_speedTrainingPercentMax", &MetaConfig::_speedTrainingPercentMax);
    fields.Add("_coefSpeedTrainingPercent", &MetaConfig::_coefSpeedTrainingPercent);
    fields.Add("_speedStartBuy", &MetaConfig::_speedStartBuy);
    fields.Add("_coefSpeedBuy", &MetaConfig::_coefSpeedBuy);
    fields.Add("_coolerCapacityCount", &MetaConfig::_coolerCapacityCount);
    fields.Add("_coolerCapacityCountMax", &MetaConfig::_coolerCapacityCountMax);
    fields.Add("_coefCoolerCapacityCount", &MetaConfig::_coefCoolerCapacityCount);
    fields.Add("_coolerCapacityStartBuy", &MetaConfig::_coolerCapacityStartBuy);
    fields.Add("_coefCoolerBuy", &MetaConfig::_coefCoolerBuy);
    fields.Add("_bottleSizeCount", &MetaConfig::_bottleSizeCount);
    fields.Add("_bottleSizeCountMax", &MetaConfig::_bottleSizeCountMax);
    fields.Add("_coefbottleSizeCount", &MetaConfig::_coefbottleSizeCount);
    fields.Add("_bottleSizeStartBuy", &MetaConfig::_bottleSizeStartBuy);
    fields.Add("_coefbottleSizeCountBuy", &MetaConfig::_coefbottleSizeCountBuy);
    fields.Add("_damage", &MetaConfig::_damage);
    fields.Add("_damageMax", &MetaConfig::_damageMax);
    fields.Add("_coefDamage", &MetaConfig::_coefDamage);
    fields.Add("_damageStartBuy", &MetaConfig::_damageStartBuy);
    fields.Add("_coefDamageBuy", &MetaConfig::_coefDamageBuy);
    fields.Add("_health", &MetaConfig::_health);
    fields.Add("_healthMax", &MetaConfig::_healthMax);
    fields.Add("_coefHealth", &MetaConfig::_coefHealth);
    fields.Add("_healthStartBuy", &MetaConfig::_healthStartBuy);
    fields.Add("_coefHealthBuy", &MetaConfig::_coefHealthBuy);
    fields.Add("_healthEnemyBattle", &MetaConfig::_healthEnemyBattle);
    fields.Add("_damageEnemyBattle", &MetaConfig::_damageEnemyBattle);
    fields.Add("_upDamageEnemyBattle", &MetaConfig::_upDamageEnemyBattle);
    fields.Add("_upHealthEnemyBattle", &MetaConfig::_upHealthEnemyBattle);
    fields.Add("_percentEasy", &MetaConfig::_percentEasy);
    fields.Add("_percentMedium", &MetaConfig::_percentMedium);
    fields.Add("_percentHard", &MetaConfig::_percentHard);
    fields.Add("_auPairWaitingTakeAwayBottle", &MetaConfig::_auPairWaitingTakeAwayBottle);
    fields.Add("_auPairBottleSizeCount", &MetaConfig::_auPairBottleSizeCount);
    fields.Add("_timeBuy", &MetaConfig::_timeBuy);
    fields.Add("_howMuchBuyDiamond", &MetaConfig::_howMuchBuyDiamond);
    fields.Add("_howMuchBuyDiamondUp", &MetaConfig::_howMuchBuyDiamondUp);
    fields.Add("_maxPackMoney", &MetaConfig::_maxPackMoney);
    fields.Add("_maxEnergy", &MetaConfig::_maxEnergy);
    fields.Add("_energyPlay", &MetaConfig::_energyPlay);
    fields.Add("_energyPerSecond", &MetaConfig::_energyPerSecond);
    fields.Add("_diamondStart", &MetaConfig::_diamondStart);
    fields.Add("_metaRotation", &MetaConfig::_metaRotation);
    fields.Add("_metaMoney", &MetaConfig::_metaMoney);
}

}  // namespace Shimrea
