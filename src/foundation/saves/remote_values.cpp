/*
 * Turns text preferences into the numbers and flags the game works with. Each function reads one
 * preference and looks its word up through Decode, compares it with a single word, or takes digits
 * out of it. No result is kept, so a changed preference shows in the next call.
 */
#include <algorithm>
#include <initializer_list>
#include <iterator>

#include "foundation/saves/saves.h"

using namespace engine;

namespace Modules::Saves {
namespace {

constexpr int DEFAULT_META_LEVEL = 6;

// The first exact match wins, case included. T is deduced from `otherwise` alone, so the default's
// type decides that of the meanings.
template <class T>
T Decode(const PrefsString& entry, T otherwise, std::initializer_list<std::pair<std::string_view, T>> meanings) {
    const std::string value = entry.Value();
    for (const auto& [word, meaning] : meanings) {
        if (word == value) return meaning;
    }
    return otherwise;
}

}  // namespace

bool IsBuildingAds() {
    return ValueBildAds.Value() == "no_money_ads";
}

int GetNumberValueBossEnd() {
    return Decode(ValueBossEnd, 0, {{"end_old", 0}, {"new_blue", 1}, {"new_violet", 2}});
}

int GetNumberInterstitialLevel() {
    return Decode(InterstitialAdsPlacementLevel, 3,
                  {{"int_after_lvl_1", 1}, {"int_after_lvl_2", 2}, {"int_after_lvl_3", 3}, {"int_after_lvl_4", 4}});
}

int GetPeriodShowBoss() {
    return Decode(PeriodShowBoss, 3, {{"period_2", 2}, {"period_3", 3}, {"period_4", 4}, {"period_5", 5}});
}

// Levels times percent fill the bar: 3 at 34 make 102, 4 at 25 make 100. In the default, x goes
// with z (5 × 20 = 100) and y with w (6 × 17 = 102).
glm::vec4 GetPeriodGift() {
    return Decode(PeriodGift, glm::vec4(5, 6, 20, 17),
                  {{"gift_period_6", {6, 6, 17, 17}},
                   {"gift_period_5", {5, 5, 20, 20}},
                   {"gift_period_4", {4, 4, 25, 25}},
                   {"gift_period_3", {3, 3, 34, 34}}});
}

bool IsAutoGenerateCheck() {
    return ValueAutoGenerate.Value() != "generator_off";
}

bool IsInterstitialAdsPlacementBeforeWin() {
    return Decode(InterstitialAdsPlacementBeforeWin, false, {{"int_before_win", true}, {"before_win", true}});
}

bool IsInterstitialAdsPlacementBossFreeWin() {
    return InterstitialAdsPlacementBossFreeWin.Value() == "boss_win_free";
}

int GetMetaLevel(bool& isOldConfig) {
    std::string value = ValueMetaLevel.Value();
    isOldConfig = value == "level_d";
    // Digits from the whole text run together: "level_7" returns 6, and "a1_b2" would be read as
    // 12 and return 11.
    std::erase_if(value, [](char letter) { return letter < '0' || letter > '9'; });
    const auto level = ParseInt(value);
    // Only a parsed number is lowered by one; the default is returned as it stands.
    return level ? *level - 1 : DEFAULT_META_LEVEL;
}

bool IsFinishUpgradeAllowed(int& firstLevel, int& showNextUpgradeLevelsCount) {
    // The numbers are taken from the end, so the text before them may hold underscores: "a_b_3_5"
    // gives 3 and 5.
    const auto parts = Split(ValueFinishUpgradeConfig.Value(), '_');
    if (parts.size() < 2) return false;
    const auto first = ParseInt(parts[parts.size() - 2]);
    const auto gap = ParseInt(parts.back());
    if (!first || !gap) return false;

    firstLevel = *first;
    showNextUpgradeLevelsCount = *gap;
    return true;
}

}  // namespace Modules::Saves
