/*
 * Names the fields of the runner's settings for the engine and decides which levels are prize
 * levels. That decision uses only the first prize level and the gap, so it depends on nothing but
 * the settings and the level asked about.
 */
#include "foundation/settings/game_settings.h"

using namespace engine;

void GameSettings::Describe(Fields<GameSettings>& fields) {
    fields.Add("_giftProgressDelta", &GameSettings::_giftProgressDelta);
    fields.Add("_giftProgressDeltaFirst", &GameSettings::_giftProgressDeltaFirst);
    fields.Add("_maxLevelEasyBoss", &GameSettings::_maxLevelEasyBoss);
    fields.Add("_adsWatchLevel", &GameSettings::_adsWatchLevel);
    fields.Add("_baseCoinFinish", &GameSettings::_baseCoinFinish);
    fields.Add("_defaultBossCoin", &GameSettings::_defaultBossCoin);
    fields.Add("_coeffBoss", &GameSettings::_coeffBoss);
    fields.Add("_startCostUpgrade", &GameSettings::_startCostUpgrade);
    fields.Add("_coeffUpgradeCost", &GameSettings::_coeffUpgradeCost);
    fields.Add("_startSecondCostUpgrade", &GameSettings::_startSecondCostUpgrade);
    fields.Add("_coeffSecondUpgradeCost", &GameSettings::_coeffSecondUpgradeCost);
    // Still described although the game doesn't use it, as is `_stepFinishSectorUp`.
    fields.Add("_pumpingPercentage", &GameSettings::_pumpingPercentage);
    fields.Add("_coeffAssFinishLevel", &GameSettings::_coeffAssFinishLevel);
    fields.Add("_changePalitraEachLevels", &GameSettings::_changePalitraEachLevels);
    fields.Add("_numberLevelRateUs", &GameSettings::_numberLevelRateUs);
    fields.Add("_defaultUnlockWell", &GameSettings::_defaultUnlockWell);
    fields.Add("_throughTheAmount", &GameSettings::_throughTheAmount);
    fields.Add("_maxSectorFinish", &GameSettings::_maxSectorFinish);
    fields.Add("_maxSectorVisible", &GameSettings::_maxSectorVisible);
    fields.Add("_stepFinishSector", &GameSettings::_stepFinishSector);
    fields.Add("_sectorFinishUp", &GameSettings::_sectorFinishUp);
    fields.Add("_stepFinishSectorUp", &GameSettings::_stepFinishSectorUp);
    fields.Add("_countViewWell", &GameSettings::_countViewWell);
    fields.Add("_numberLevelPrize", &GameSettings::_numberLevelPrize);
    fields.Add("_throwLevelPrize", &GameSettings::_throwLevelPrize);
    fields.Add("_levelOpenTrySkin", &GameSettings::_levelOpenTrySkin);
    fields.Add("_noChangeSkinLevel", &GameSettings::_noChangeSkinLevel);
    fields.Add("_throwlevelTry", &GameSettings::_throwlevelTry);
}

// With the defaults of 8 and 6, the prize levels are 8, 14, 20 and so on.
bool GameSettings::IsPrizeLevel(int level) const {
    // Settles all levels up to the first prize, so the difference below is above zero. Without
    // this, level 2 would count as a prize level, since 2 - 8 = -6 divides by 6.
    if (level <= _numberLevelPrize) return level == _numberLevelPrize;
    // The test for 0 comes first, so no remainder by zero is taken. A gap of -1 divides every
    // difference, which makes each level after the first prize level one too.
    return _throwLevelPrize != 0 && SafeRemainder(level - _numberLevelPrize, _throwLevelPrize) == 0;
}
