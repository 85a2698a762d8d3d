#pragma once

#include <glm/vec4.hpp>

#include "foundation/saves/prefs.h"
#include "foundation/saves/store_item_prefs.h"

/// The saved state of the game, value by value: `Saves::LevelComplete.Value()`, `Saves::SoftCurrency.Add(coins)`.
namespace Modules::Saves {

#define SAVED(Type, name, key, valueIfNone) inline constexpr Type name{key, valueIfNone};
#include "foundation/saves/saves_table.inc"
#undef SAVED

/// Stores the table's defaults, so that a player keeps those of the version first played. Any use of an entry does it.
void WriteDefaultsOnce();

/// True on the first call ever, false from then on.
bool IsFirstApplicationStart();
bool IsFirstVibrationInit();

StoreItemPrefs StoreItem(const Store::IItemSettings& item);
/// Whether the item is light enough for a random pick that drew `weight`. An item without a weight weighs 0.
bool IsWeightItem(const Store::IItemSettings& item, int weight);

// What the remote values mean. An unknown value counts as the default.

bool IsBuildingAds();
/// Which of the three boss finishes is built.
int GetNumberValueBossEnd();
/// The completed levels before the first interstitial.
int GetNumberInterstitialLevel();
/// A boss ends every so many levels.
int GetPeriodShowBoss();
/// x is the number of levels to the first gift, z the percent that each of them adds, and w the percent after that.
glm::vec4 GetPeriodGift();
bool IsAutoGenerateCheck();
bool IsInterstitialAdsPlacementBeforeWin();
bool IsInterstitialAdsPlacementBossFreeWin();
/// The completed levels from which the gym is open.
int GetMetaLevel(bool& isOldConfig);
/// Writes its arguments only when it returns true.
bool IsFinishUpgradeAllowed(int& firstLevel, int& showNextUpgradeLevelsCount);

}  // namespace Modules::Saves

namespace Saves = Modules::Saves;
