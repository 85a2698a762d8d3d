/*
 * Checks what the saved entries write, announce and keep across launches, and how text values set
 * remotely are decoded. Launch stands for a restart: stored values survive it and listeners do
 * not. Some tests look past the Saves entries at the raw Preferences keys, because a default that
 * was written and one that is merely returned read the same through an entry. Serializer keeps its
 * data apart from these, in a file of its own.
 */
#include "foundation/saves/saves.h"

#include "engine/storage/preferences.h"
#include "foundation/saves/serializer.h"
#include "foundation/settings/store_item_settings.h"
#include "support/game_test.h"

using namespace engine;
using Modules::Store::StoreItemSettings;
using testing::ElementsAre;

namespace {

using SavesTest = GameTest;

// The table is included with SAVED reduced to its key column, so a new row joins this list by
// itself. It also shifts the counts that the first-run test expects.
constexpr const char* ALL_KEYS[] = {
#define SAVED(Type, name, key, valueIfNone) key,
#include "foundation/saves/saves_table.inc"
#undef SAVED
};

struct Visit {
    static void Describe(Fields<Visit>& fields) { fields.Add("TimeEnd", &Visit::TimeEnd); }
    WallTime TimeEnd;
};

// A "type" field in the YAML can ask for a derived class such as StoreItemSettingsExtended, still
// returned through the base type.
Ref<StoreItemSettings> Item(const std::string& fields) {
    return Assets::Read<StoreItemSettings>(Data::ParseYaml(fields, "item"));
}

TEST_F(SavesTest, AFirstRunWritesEveryDefaultButZerosAndFalses) {
    // One read of a single entry comes before the relaunch, and afterwards the defaults of the
    // whole table are expected in storage.
    Saves::ChestKeys.Value();
    Launch();

    std::map<std::string, int> numbers;
    int texts = 0;
    for (const char* key : ALL_KEYS) {
        // The "?" comes back for a key that is absent or holds no text, so empty texts still count
        // as texts. Of the rest, only keys that exist are collected, which is how an unwritten
        // zero or false shows.
        if (Preferences::GetString(key, "?") != "?") {
            ++texts;
        } else if (Preferences::Has(key)) {
            numbers[key] = Preferences::GetInt(key);
        }
    }
    std::map<std::string, int> expected{
        {"SoundSetting", 1},        {"VibrationSetting", 1},     {"LevelDollarsAnalytics", 1},
        {"BattleLvl", 1},           {"LevelUpgradeHumans", 1},   {"LevelUpgradeWells", 1},
        {"DollarCurrency", 300},    {"DollarCurrencyFull", 300}, {"LocationBuildCountAds", 2},
        {"UpgradeMostRecent", -99}, {"ValueInstantStart", 1},    {"UpgradeShownOnFinishLast", -99}};
    for (const char* upgrade :
         {"IncomeLocation", "HealthLocation", "DamageLocation", "SpeedTraining", "CoolerCapacity", "PlayerForBottle"}) {
        // Each of these upgrades has two keys, with and without "Lvl" at the end, and both start
        // at 1.
        expected[fmt::format("LevelUpgrade{}", upgrade)] = expected[fmt::format("LevelUpgrade{}Lvl", upgrade)] = 1;
    }
    EXPECT_EQ(numbers, expected);
    EXPECT_EQ(texts, 27);
    EXPECT_EQ(Preferences::GetString("EnemySkinSetup"), "Enemy_1");
}

TEST_F(SavesTest, ChangesAreAnnouncedAndSurviveARelaunch) {
    std::vector<int> heard;
    Saves::LevelComplete.OnChanged().Add([&](int level) {
        // The new value must already be readable while the listener runs.
        EXPECT_EQ(Saves::LevelComplete.Value(), level);
        heard.push_back(level);
    });
    // Adding 0 changes nothing, so it neither writes the key nor reaches the listener, which hears
    // just 4 and 5.
    Saves::LevelComplete.Add(0);
    EXPECT_FALSE(Preferences::Has("Level"));
    Saves::LevelComplete.SetValue(4);
    Saves::LevelComplete.Add(1);
    // Zero, false and the empty text replace defaults of 300, true and "Enemy_1". They must come
    // back as set and not be taken for values never written.
    Saves::DollarCurrency.SetValue(0);
    Saves::InstantStart.SetValue(false);
    Saves::GiftProgress.SetValue(17.5f);
    Saves::EnemySkinSetup.SetValue("");
    EXPECT_TRUE(Saves::IsFirstApplicationStart());
    const WallTime left = Time::Wall();
    EXPECT_TRUE(Serializer::Save("DataSsessionEnd", Visit{left}));
    Launch();

    // This raises the level to 6 without adding to the list, since the listener ended with the
    // earlier run.
    Saves::LevelComplete.Add(1);
    EXPECT_THAT(heard, ElementsAre(4, 5));
    EXPECT_EQ(Preferences::GetInt("Level"), 6);
    EXPECT_EQ(Saves::DollarCurrency.Value(), 0);
    EXPECT_FALSE(Saves::InstantStart.Value());
    EXPECT_EQ(Saves::GiftProgress.Value(), 17.5f);
    EXPECT_EQ(Saves::EnemySkinSetup.Value(), "");
    EXPECT_FALSE(Saves::IsFirstApplicationStart());
    EXPECT_TRUE(Saves::IsFirstVibrationInit());
    EXPECT_TRUE(std::filesystem::exists(options.dataDir / "DataSsessionEnd.dat"));
    EXPECT_EQ(Serializer::Load<Visit>("DataSsessionEnd").value().TimeEnd, left);
}

TEST_F(SavesTest, AnItemTakesItsLockFromItsDescriptionOnlyOnce) {
    EXPECT_TRUE(Saves::StoreItem(*Item("{_id: Cat, _isLocked: true}")).IsLocked());
    // The lock was stored by the line above, so the description's "false" no longer counts. Only
    // SetIsLocked changes it from here on.
    EXPECT_TRUE(Saves::StoreItem(*Item("{_id: Cat, _isLocked: false}")).IsLocked());
    Saves::StoreItem(*Item("{_id: Cat}")).SetIsLocked(false);
    Launch();
    EXPECT_FALSE(Saves::StoreItem(*Item("{_id: Cat, _isLocked: true}")).IsLocked());
}

TEST_F(SavesTest, APlainItemWeighsNothing) {
    const auto rare = Item("{type: StoreItemSettingsExtended, _weight: 40}");
    // A weight of 40 is reached at 40 and not at 39. An item without a weight passes even at 0.
    EXPECT_FALSE(Saves::IsWeightItem(*rare, 39));
    EXPECT_TRUE(Saves::IsWeightItem(*rare, 40));
    EXPECT_TRUE(Saves::IsWeightItem(*Item("{_id: Plain}"), 0));
}

TEST_F(SavesTest, RemoteWordsDecodeAndUnknownOnesFallBack) {
    // The entries are copied into the table, yet setting a copy changes what the decoder reads.
    // Switches are compared as numbers, with true as 1 and false as 0.
    const std::tuple<Saves::PrefsString, const char*, std::function<int()>, int, int> cases[] = {
        {Saves::ValueBildAds, "no_money_ads", Saves::IsBuildingAds, true, false},
        {Saves::ValueBossEnd, "new_violet", Saves::GetNumberValueBossEnd, 2, 0},
        {Saves::InterstitialAdsPlacementLevel, "int_after_lvl_1", Saves::GetNumberInterstitialLevel, 1, 3},
        {Saves::PeriodShowBoss, "period_5", Saves::GetPeriodShowBoss, 5, 3},
        {Saves::PeriodGift, "gift_period_3", [] { return int(Saves::GetPeriodGift().w); }, 34, 17},
        {Saves::ValueAutoGenerate, "generator_off", Saves::IsAutoGenerateCheck, false, true},
        {Saves::InterstitialAdsPlacementBeforeWin, "before_win", Saves::IsInterstitialAdsPlacementBeforeWin, true,
         false},
        {Saves::InterstitialAdsPlacementBossFreeWin, "boss_win_free", Saves::IsInterstitialAdsPlacementBossFreeWin,
         true, false},
    };
    for (const auto& [entry, word, decode, meaning, fallback] : cases) {
        entry.SetValue(word);
        EXPECT_EQ(decode(), meaning) << word;
        // No decoder knows this word, not even those for periods, so each must give its fallback,
        // which is true for IsAutoGenerateCheck.
        entry.SetValue("period_0");
        EXPECT_EQ(decode(), fallback) << word;
    }
}

TEST_F(SavesTest, NumbersAreReadOutOfRemoteValues) {
    // The digits are joined into one number and 1 is taken off: "level_8" gives 7, and "-1x2"
    // gives 12 - 1 = 11. No digits or a number too large gives 6. Only "level_d" reports the old
    // configuration.
    const std::tuple<const char*, int, bool> gymLevels[] = {{"level_d", 6, true},
                                                            {"level_8", 7, false},
                                                            {"-1x2", 11, false},
                                                            {"soon", 6, false},
                                                            {"99999999999", 6, false}};
    for (const auto& [value, level, isOld] : gymLevels) {
        Saves::ValueMetaLevel.SetValue(value);
        // Starts as the opposite of what is expected, so the call must really write the flag.
        bool isOldConfig = !isOld;
        EXPECT_EQ(Saves::GetMetaLevel(isOldConfig), level) << value;
        EXPECT_EQ(isOldConfig, isOld) << value;
    }

    // An offer needs two numbers at its end, with or without a word in front. If either cannot be
    // read, both stay at -1, so "boost_3_x" leaves no 3 behind.
    const std::tuple<const char*, int, int> offers[] = {{"boost_3_2", 3, 2},   {"4_1", 4, 1},     {"boost_off", -1, -1},
                                                        {"boost_3_x", -1, -1}, {"a_x_2", -1, -1}, {"3", -1, -1}};
    for (const auto& [value, expectedFirst, expectedGap] : offers) {
        Saves::ValueFinishUpgradeConfig.SetValue(value);
        int first = -1;
        int gap = -1;
        EXPECT_EQ(Saves::IsFinishUpgradeAllowed(first, gap), expectedFirst != -1) << value;
        EXPECT_EQ(std::pair(first, gap), std::pair(expectedFirst, expectedGap)) << value;
    }
}

}  // namespace
