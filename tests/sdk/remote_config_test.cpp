#include "foundation/saves/saves.h"
#include "platform/analytics_clients.h"
#include "sdk/remoteconfig/remote_config_service.h"
#include "sdk/sdk_test.h"

using namespace engine;
using namespace MorvaneSDK;

namespace {

class RemoteConfigTest : public SdkTest {
protected:
    /// Has both sources fetch this file, in a new run.
    void Fetch(const std::string& file, bool isOnline = true) {
        Launch();
        Device().isOnline = isOnline;
        WriteData("remote-config.json", file);
        Spawn("components: [FirebaseRemoteConfigHandler, GameAnalyticsRemoteConfigHandler]");
        RemoteConfigService::Initialize();
        platform::Get<platform::IGameAnalytics>().Initialize();
        Step(5);
    }
};

TEST_F(RemoteConfigTest, ValuesAreCachedOutlastAFailedFetchAndGoBackToTheirDefaults) {
    Fetch(R"({"instant_start": false, "easier_pole": "true", "boss_fight_change_period": "2", "rate_us_lvl": 7,
              "animationAfterFlight": "", "boss_period": "period_5"})");
    EXPECT_EQ(Saves::AfterLandingAnim.Value(), "girlWavesHerArms");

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

    Saves::LevelComplete.SetValue(8);
    Fetch(R"({"meta_enter": "level_20"})");
    EXPECT_EQ(Saves::ValueMetaLevel.Value(), "level_9");
}

TEST_F(RemoteConfigTest, AMalformedFileIsLoggedAndDoesNoHarm) {
    const std::string files[] = {"",
                                 "[1]",
                                 R"({"easier_pole": )",
                                 "{\"generator\": \"\xFF\xFE\"}",
                                 R"({"a": )" + std::string(100000, '['),
                                 R"({"boss_fight_change_period": 1e999})",
                                 R"({"boss_fight_change_period": 99999999999999999999999})",
                                 R"({"boss_fight_change_period": "4294967298"})",
                                 R"({"rate_us_lvl": 1e30})",
                                 R"({"generator": false})",
                                 R"({"easier_pole": [true]})",
                                 R"({"easier_pole": {"on": true}})"};
    for (const std::string& file : files) {
        SCOPED_TRACE(file.substr(0, 60));
        const auto complaints = [this] { return CountLogged("remote-config.json") + CountLogged("Remote value"); };
        const int before = complaints();
        Fetch(file);
        EXPECT_GT(complaints(), before);
        EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("Fetching failed")));
        EXPECT_EQ(Saves::BossFightChangePeriod.Value(), 0);
        EXPECT_NE(Saves::ValueAutoGenerate.Value(), "false");
        EXPECT_FALSE(Saves::EasierPole.Value());
    }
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
    EXPECT_FALSE(values.contains("AFEventsFilter"));
    EXPECT_EQ(values.at("VantorEventsFilter"), R"({"BlockedEvents":["level_start"]})");
}

}  // namespace
