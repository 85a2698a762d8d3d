/*
 * Checks how remote values get from a JSON file into the saved settings, and what a bad file or a
 * bad value does to them. The tests put remote-config.json in the data folder of a new run, let
 * both sources read it, then look at Saves, the errors and the log. Saved values and the log
 * outlast a fetch, so the tests that expect a warning for each case compare counts from before and
 * after it.
 */
#include <functional>
#include <map>

#include <sys/stat.h>

#include "foundation/saves/saves.h"
#include "platform/analytics_clients.h"
#include "sdk/remoteconfig/remote_config_service.h"
#include "sdk/sdk_test.h"
#include "support/waits_at_most.h"

using namespace engine;
using namespace MorvaneSDK;

namespace {

class RemoteConfigTest : public SdkTest {
protected:
    /// Has both sources fetch this file, in a new run.
    void Fetch(const std::string& file, bool isOnline = true) {
        // Written inside the callback, so after Launch, the file belongs to the run that fetches
        // it.
        FetchWhatIsThere([&] { WriteData("remote-config.json", file); }, isOnline);
    }

    /// Has both sources fetch what `place` leaves in the data folder, in a new run.
    void FetchWhatIsThere(const std::function<void()>& place, bool isOnline = true) {
        Launch();
        // The network state and the file must both be set before the handlers are spawned and the
        // services initialised, or the fetch could meet what the previous run left.
        Device().isOnline = isOnline;
        place();
        Spawn("components: [FirebaseRemoteConfigHandler, GameAnalyticsRemoteConfigHandler]");
        RemoteConfigService::Initialize();
        platform::Get<platform::IGameAnalytics>().Initialize();
        // Callers check the saves and the log right after this, so both sources must have finished
        // within these five frames.
        Step(5);
    }
};

TEST_F(RemoteConfigTest, ValuesAreCachedOutlastAFailedFetchAndGoBackToTheirDefaults) {
    // Values are converted to the type of their setting: the text "true" becomes a switch and "2"
    // the whole number 2, while the number 7 is kept as the text "7".
    Fetch(R"({"instant_start": false, "easier_pole": "true", "boss_fight_change_period": "2", "rate_us_lvl": 7,
              "animationAfterFlight": "", "boss_period": "period_5"})");
    EXPECT_EQ(Saves::AfterLandingAnim.Value(), "girlWavesHerArms");

    // Offline, the empty object must not be applied. The third fetch, online, shows what it does
    // when it is: keys that it lacks go back to their defaults, such as "period_3" for the boss
    // period.
    Fetch("{}", false);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Fetching failed (Failure) reason: Error")));
    EXPECT_FALSE(Saves::InstantStart.Value());
    EXPECT_TRUE(Saves::EasierPole.Value());
    EXPECT_EQ(Saves::BossFightChangePeriod.Value(), 2);
    EXPECT_EQ(Saves::ValueRateUs.Value(), "7");
    EXPECT_EQ(Saves::PeriodShowBoss.Value(), "period_5");

    Fetch("{}");
    EXPECT_TRUE(Saves::InstantStart.Value());
    EXPECT_EQ(Saves::PeriodShowBoss.Value(), "period_3");
}

TEST_F(RemoteConfigTest, APlayerWhoHasReachedTheGymKeepsIt) {
    Saves::LevelComplete.SetValue(3);
    Fetch(R"({"meta_enter": "level_9"})");
    EXPECT_EQ(Saves::ValueMetaLevel.Value(), "level_9");

    // Eight completed levels count as having reached "level_9", so "level_20" is refused. With
    // three completed, the stored level was still free to change.
    Saves::LevelComplete.SetValue(8);
    Fetch(R"({"meta_enter": "level_20"})");
    EXPECT_EQ(Saves::ValueMetaLevel.Value(), "level_9");
}

// A file that is not one JSON object all through can't be trusted in any of its values: it is a failed fetch, said
// by both sources, and the cached values stay.
TEST_F(RemoteConfigTest, AFileThatIsNotAJsonObjectAllThroughIsAFailedFetch) {
    // The callback holds its own copy of the text, since the strings passed in are temporaries
    // that are gone when it runs.
    const auto placing = [this](const std::string& file) {
        return [this, file] { WriteData("remote-config.json", file); };
    };
    // In the NUL case, the bytes before the NUL are a complete object that sets easier_pole to
    // true. A reader that stopped there would accept the file and fail the last check of the loop.
    // Building the text as a std::string keeps the NUL and what follows it.
    const struct {
        std::string file;
        std::function<void()> place;
    } cases[] = {
        {"empty", placing("")},
        {"a list", placing("[1]")},
        {"cut short", placing(R"({"easier_pole": )")},
        {"not UTF-8", placing("{\"generator\": \"\xFF\xFE\"}")},
        {"nested without end", placing(R"({"a": )" + std::string(100000, '['))},
        {"garbage after a NUL byte", placing(std::string(R"({"easier_pole": true})") + '\0' + "garbage")},
        {"a pipe", [this] { ASSERT_EQ(mkfifo((options.dataDir / "remote-config.json").c_str(), 0644), 0); }},
    };
    for (const auto& [file, place] : cases) {
        SCOPED_TRACE(file);
        // Opening a pipe for reading normally blocks until something opens it for writing, so a
        // source that opened whatever carries the name could hang here without a limit.
        const WaitsAtMost waits(20);
        const int before = CountLogged("remote-config.json is ignored");
        Saves::EasierPole.SetValue(false);
        // mkfifo fails when the path exists, and the case before has left its file there. When
        // there is nothing to remove, this returns false and does not throw.
        std::filesystem::remove(options.dataDir / "remote-config.json");
        FetchWhatIsThere(place);
        EXPECT_EQ(CountLogged("remote-config.json is ignored") - before, 2);
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Fetching failed")));
        EXPECT_FALSE(Saves::EasierPole.Value());
    }
}

// Numbers too large for the file's reader are replaced before it reads the file, so that only their keys are left
// out. Strings are no numbers, whatever they hold, escapes and all.
TEST_F(RemoteConfigTest, TextThatHoldsAHugeNumberStaysAsItIs) {
    // The escaped quotes in "quoted" do not end that string, but the last quote of "backslash"
    // does, because the backslash before it is the second of a pair. A scan that got either wrong
    // would mix up text and numbers from there on, and could miss the bare -1e400.
    Fetch(R"({"plain": "level 1e400", "quoted": "say \"1e400\", not \"-9e999\"", "escaped": "\\\"2e500",
              "backslash": "ends in \\", "boss_fight_change_period": -1e400, "easier_pole": true})");
    const auto& values = platform::Get<platform::IRemoteConfigClient>().AllValues();
    EXPECT_EQ(values.at("plain"), "level 1e400");
    EXPECT_EQ(values.at("quoted"), R"(say "1e400", not "-9e999")");
    EXPECT_EQ(values.at("escaped"), R"(\"2e500)");
    EXPECT_EQ(values.at("backslash"), R"(ends in \)");
    EXPECT_TRUE(Saves::EasierPole.Value());
    EXPECT_EQ(CountLogged(R"("boss_fight_change_period" is out of range)"), 2);
    EXPECT_EQ(CountLogged("remote-config.json is ignored"), 0);
}

// Only the value that is too deep is lost: the rest of the file still applies, and the log names it once.
TEST_F(RemoteConfigTest, AValueNestedTooDeeplyIsLeftOutAlone) {
    const std::string deep = std::string(20, '[') + "1" + std::string(20, ']');
    const std::string deepFilter = R"({"BlockedEvents": )" + std::string(100000, '[') + std::string(100000, ']') + "}";
    Fetch(R"({"easier_pole": true, "boss_period": )" + deep + R"(, "AFEventsFilter": )" + deepFilter +
          R"(, "VantorEventsFilter": {"BlockedEvents": ["level_start"]}, "rate_us_lvl": 7})");
    EXPECT_TRUE(Saves::EasierPole.Value());
    EXPECT_EQ(Saves::ValueRateUs.Value(), "7");
    EXPECT_EQ(Saves::PeriodShowBoss.Value(), "period_3");
    EXPECT_EQ(CountLogged(R"("boss_period" is nested too deeply)"), 2) << "once for each of the two sources";
    EXPECT_EQ(CountLogged(R"("AFEventsFilter" is nested too deeply)"), 2);
    EXPECT_EQ(CountLogged("remote-config.json is ignored"), 0);
    const auto& values = platform::Get<platform::IRemoteConfigClient>().AllValues();
    // A dropped key is missing from the values altogether. An object that is kept comes out as
    // compact text: the space after its colon in the file is gone.
    EXPECT_FALSE(values.contains("AFEventsFilter"));
    EXPECT_EQ(values.at("VantorEventsFilter"), R"({"BlockedEvents":["level_start"]})");
}

// Every key that takes the name of a variant, where it is kept, and the variant that it falls back to.
struct VariantKey {
    const char* name;
    const Saves::PrefsString* saved;
    const char* fallback;
};
// The rows both build the file and drive the checks, so a variant key that is not listed here goes
// untested by AVariantKeyTakesOnlyAName.
const VariantKey VARIANT_KEYS[] = {
    {"shorter_levels", &Saves::ShorterLevels, "default_off"},
    {"both_ad_upgrades", &Saves::BothAdUpgrades, "default_off"},
    {"animationAfterFlight", &Saves::AfterLandingAnim, "girlWavesHerArms"},
    {"animationOnWinScreen", &Saves::WinScreenAnim, "girlTwirlsHerButt"},
    {"animationEndOfBossFight", &Saves::ShimraWinAnim, "girlBendsOverHard"},
    {"ad_placement", &Saves::InterstitialAdsPlacementBeforeWin, "int_before_win"},
    {"bosswin_free", &Saves::InterstitialAdsPlacementBossFreeWin, "boss_win_free"},
    {"show_int_lvl", &Saves::InterstitialAdsPlacementLevel, "int_after_lvl_3"},
    {"boss_period", &Saves::PeriodShowBoss, "period_3"},
    {"gift_period", &Saves::PeriodGift, "gift_period_d"},
    {"nativeRateUs", &Saves::ValueRateUsType, "nativeRateUs_off"},
    {"generator", &Saves::ValueAutoGenerate, "generator_off"},
    {"boss_end", &Saves::ValueBossEnd, "end_old"},
    {"build_ads", &Saves::ValueBildAds, "no_money_ads"},
    {"beam_fail", &Saves::ValueBeamFail, "beam_can_fail"},
    {"userInaction", &Saves::ValueTutorOnIdle, "tutor_show"},
    {"boost_finish", &Saves::ValueFinishUpgradeConfig, "boost_off"},
    {"meta_enter", &Saves::ValueMetaLevel, "level_d"},
};

// Stored as a name, a number or a switch would count as "any other variant": 0 for "generator" would turn the
// generator on. Each such value is logged with its key, by the source that reads it, or by both when the file can't
// give it at all; the rest of the file applies.
TEST_F(RemoteConfigTest, AVariantKeyTakesOnlyAName) {
    const std::string notAName = "Remote value {} is not the name of a variant";
    const std::string outOfRange = R"(remote-config.json: "{}" is out of range; ignored)";
    struct Case {
        std::string value;
        std::string warning;
        int times;
    };
    // 2147483648 is one more than the largest 32-bit integer, so its key is dropped while the file
    // is read, and both sources say so. 2e5 is within range and is refused only where a name is
    // wanted, as is text that reads as a number, such as "7". The two objects differ by one pair
    // of brackets, which is enough to turn "not the name of a variant" into "nested too deeply".
    for (const Case& each : {
             Case{"0", notAName, 1},
             Case{"1.5", notAName, 1},
             Case{"-3", notAName, 1},
             Case{"2e5", notAName, 1},
             Case{R"("7")", notAName, 1},
             Case{R"(" 1.5e400")", notAName, 1},
             Case{"true", notAName, 1},
             Case{R"({"a": [[[[[[]]]]]]})", notAName, 1},
             Case{R"({"a": [[[[[[[]]]]]]]})", R"(remote-config.json: "{}" is nested too deeply; ignored)", 2},
             Case{"2147483648", outOfRange, 2},
             Case{"1e400", outOfRange, 2},
             Case{"-1E+999", outOfRange, 2},
             Case{std::string(400, '9'), outOfRange, 2},
         }) {
        SCOPED_TRACE(each.value.substr(0, 40));
        const auto warnings = [&](const VariantKey& key) {
            return CountLogged(fmt::format(fmt::runtime(each.warning), key.name));
        };
        std::string file = R"({"easier_pole": true, "rate_us_lvl": 7)";
        std::map<std::string, int> before;
        for (const VariantKey& key : VARIANT_KEYS) {
            file += fmt::format(R"(, "{}": {})", key.name, each.value);
            before[key.name] = warnings(key);
            // The case before has left the fallback here. Unless it is overwritten, the check
            // below would pass even if the fetch stored nothing.
            key.saved->SetValue("");
        }
        Fetch(file + "}");
        EXPECT_TRUE(Saves::EasierPole.Value());
        EXPECT_EQ(Saves::ValueRateUs.Value(), "7");
        for (const VariantKey& key : VARIANT_KEYS) {
            EXPECT_EQ(key.saved->Value(), key.fallback) << key.name;
            EXPECT_EQ(warnings(key) - before[key.name], each.times) << key.name;
        }
        EXPECT_EQ(CountLogged("remote-config.json is ignored"), 0);
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    }
}

TEST_F(RemoteConfigTest, ANameThatIsNoNumberIsKeptAsItIs) {
    // C's strtod accepts "nan", "inf", "Infinity" and "0x10" whole, and the 7 at the start of
    // "7a", so a check for numbers that relied on it alone could refuse these names.
    for (const std::string name : {"nan", "inf", "Infinity", "0x10", "7a", "e5", "period_2"}) {
        SCOPED_TRACE(name);
        Fetch(fmt::format(R"({{"animationAfterFlight": "{}", "build_ads": "{}"}})", name, name));
        EXPECT_EQ(Saves::AfterLandingAnim.Value(), name);
        EXPECT_EQ(Saves::ValueBildAds.Value(), name);
    }
    EXPECT_EQ(CountLogged("is not the name of a variant"), 0);
}

// Whole numbers count up to ±2147483647, also as text; a switch is true or false. Anything else, and an object that
// holds a number too large to be read, is logged with its key and gives the default, and the rest of the file applies.
// Other numbers in an object are no key's numbers: a time in milliseconds leaves a filter as it is.
TEST_F(RemoteConfigTest, NumbersAndSwitchesAreReadOrLoggedAlone) {
    // These read a setting as text at the moment they are called, which has to be after the fetch.
    // That is why a case holds a function and not a value. A switch reads as "1" or "0".
    const auto period = [] { return std::to_string(Saves::BossFightChangePeriod.Value()); };
    const auto rateUs = [] { return Saves::ValueRateUs.Value(); };
    const auto instantStart = [] { return std::to_string(Saves::InstantStart.Value()); };
    const auto easierLevels = [] { return std::to_string(Saves::EasierLevels.Value()); };
    const auto vantorFilter = [] {
        const auto& values = platform::Get<platform::IRemoteConfigClient>().AllValues();
        return values.contains("VantorEventsFilter") ? values.at("VantorEventsFilter") : "none";
    };
    const std::string periodOutOfRange = R"(remote-config.json: "boss_fight_change_period" is out of range; ignored)";
    const std::string periodNotWhole =
        R"(remote-config.json: "boss_fight_change_period" is not a whole number in range)";
    const std::string rateUsNotWhole = "Remote value rate_us_lvl is not a whole number";
    struct Case {
        std::string entry;
        std::function<std::string()> stored;
        std::string expected;
        std::string warning;  ///< Empty when there is none.
        // Log lines expected from one fetch: 2 when both sources meet the problem while reading
        // the file, 1 when a single source refuses the value later. Not checked without a warning.
        int times = 0;
    };
    // The range is symmetrical: -2147483647 is taken and -2147483648 is not. 4294967298 is 2^32 +
    // 2 and would become a believable 2 if it were cut to 32 bits, so the default is expected
    // instead. 1e-400 is too small for a double, yet must be logged as not whole and not pass
    // silently as 0. For a switch, 0 is taken as false but 2 is refused.
    for (const Case& each : {
             Case{R"("boss_fight_change_period": "2")", period, "2"},
             Case{R"("boss_fight_change_period": 2147483647)", period, "2147483647"},
             Case{R"("boss_fight_change_period": -2147483647)", period, "-2147483647"},
             Case{R"("boss_fight_change_period": -2147483648)", period, "0", periodOutOfRange, 2},
             Case{R"("boss_fight_change_period": 1e400)", period, "0", periodOutOfRange, 2},
             Case{R"("boss_fight_change_period": -1e999)", period, "0", periodOutOfRange, 2},
             Case{R"("boss_fight_change_period": 99999999999999999999999)", period, "0", periodOutOfRange, 2},
             Case{R"("boss_fight_change_period": "4294967298")", period, "0",
                  "Remote value boss_fight_change_period is out of range", 1},
             Case{R"("boss_fight_change_period": 1.5)", period, "0", periodNotWhole, 1},
             Case{R"("boss_fight_change_period": 1e-400)", period, "0", periodNotWhole, 1},
             Case{R"("rate_us_lvl": "12")", rateUs, "12"},
             Case{R"("rate_us_lvl": 1.5)", rateUs, "3", rateUsNotWhole, 1},
             Case{R"("rate_us_lvl": "soon")", rateUs, "3", rateUsNotWhole, 1},
             Case{R"("rate_us_lvl": "4294967298")", rateUs, "3", rateUsNotWhole, 1},
             Case{R"("rate_us_lvl": 1e400)", rateUs, "3", R"(remote-config.json: "rate_us_lvl" is out of range)", 2},
             Case{R"("rate_us_lvl": 1e30)", rateUs, "3", R"(remote-config.json: "rate_us_lvl" is out of range)", 2},
             Case{R"("instant_start": 0)", instantStart, "0"},
             Case{R"("instant_start": 1e400)", instantStart, "1", R"("instant_start" is out of range)", 2},
             Case{R"("easier_levels": 2)", easierLevels, "0", R"("easier_levels" is neither true nor false)", 1},
             Case{R"("easier_levels": [true])", easierLevels, "0", R"("easier_levels" can't be array)", 2},
             Case{R"("easier_levels": {"on": true})", easierLevels, "0", R"("easier_levels" is neither true nor false)",
                  1},
             Case{R"("VantorEventsFilter": {"BlockedEvents": ["level_start"], "n": -1e400})", vantorFilter, "none",
                  R"("VantorEventsFilter" is out of range; ignored)", 2},
             Case{R"("VantorEventsFilter": {"BlockedEvents": ["level_start"], "sent": 1718000000000})", vantorFilter,
                  R"({"BlockedEvents":["level_start"],"sent":1718000000000})"},
         }) {
        SCOPED_TRACE(each.entry);
        const int before = each.warning.empty() ? 0 : CountLogged(each.warning);
        // The entry stands between two good keys, so the checks show that reading goes on past it.
        Fetch(R"({"easier_pole": true, )" + each.entry + R"(, "generator": "generator_on"})");
        EXPECT_EQ(each.stored(), each.expected);
        EXPECT_TRUE(Saves::EasierPole.Value());
        EXPECT_EQ(Saves::ValueAutoGenerate.Value(), "generator_on");
        if (!each.warning.empty()) EXPECT_EQ(CountLogged(each.warning) - before, each.times);
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    }
}

TEST_F(RemoteConfigTest, AFileAboveOneMebibyteIsNotRead) {
    // Pads with spaces, which JSON allows before the closing brace. For 1048576 bytes the text is
    // filled up to 1048575 and the brace is the last one. The entry must be shorter than that, or
    // resize would cut it.
    const auto file = [](const std::string& entry, std::size_t bytes) {
        std::string text = "{" + entry;
        text.resize(bytes - 1, ' ');
        return text + "}";
    };
    Fetch(file(R"("easier_pole": true)", 1 << 20));
    EXPECT_TRUE(Saves::EasierPole.Value());
    // One byte over the limit. Applied, this file would turn the switch off, so finding it still
    // on shows that nothing was taken from it.
    Fetch(file(R"("easier_pole": false)", (1 << 20) + 1));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Fetching failed")));
    EXPECT_EQ(CountLogged("remote-config.json is ignored: it is too large"), 2);
    EXPECT_TRUE(Saves::EasierPole.Value());
}

}  // namespace
