/*
 * Checks what each analytics vendor receives for an event, and what the SDK reports by itself at
 * start-up or on return from the background. Events pass through the vendor services to desktop
 * clients, and the journal gives them back as lines of vendor, event name and JSON properties.
 * Vendors' answers are set before StartAnalytics, since ids and attribution are read during the
 * launch. Some tests launch repeatedly to show what is remembered between runs.
 */
#include "platform/desktop/desktop_analytics.h"
#include "platform/desktop/desktop_attribution.h"
#include "sdk/analytics/module/analytics_game_service.h"
#include "sdk/analytics/vendors/app_metrica.h"
#include "sdk/analytics/vendors/apps_flyer.h"
#include "sdk/analytics/vendors/firebase.h"
#include "sdk/analytics/vendors/vantor_service.h"
#include "sdk/analytics_test.h"
#include "sdk/core/app_state.h"
#include "sdk/remoteconfig/remote_config_service.h"

using namespace engine;
using namespace MorvaneSDK;
using namespace testing;

namespace {

class AnalyticsServicesTest : public AnalyticsTest {
protected:
    // The order of these four calls is the order the expected lists are written in.
    static void SendToAll(const std::string& event, const Properties& properties = {}) {
        Resolve<VantorAnalyticsService>()->SendEvent(event, properties);
        Resolve<Module::AppMetricaSDK::AppMetricaAnalyticsService>()->SendEvent(event, properties);
        Resolve<AppsFlyerAnalyticsService>()->SendEvent(event, properties);
        Resolve<FirebaseAnalyticsService>()->SendEvent(event, properties);
    }

    static platform::DesktopVantorAnalyticsPlugin& Plugin() {
        return platform::Get<platform::DesktopVantorAnalyticsPlugin>();
    }
    static platform::DesktopAppsFlyer& AppsFlyer() { return platform::Get<platform::DesktopAppsFlyer>(); }
    static platform::DesktopFirebase& Firebase() { return platform::Get<platform::DesktopFirebase>(); }
};

TEST_F(AnalyticsServicesTest, EachVendorGetsValuesInItsOwnForm) {
    StartWithEmptyJournal();
    // AppsFlyer gets text for everything; Firebase keeps the int and the double but gets text for
    // the float and the bool.
    SendToAll("e", {{"i", 2}, {"f", 1.5f}, {"d", 2.5}, {"b", true}});
    EXPECT_THAT(journal.Take(), ElementsAre(R"(VantorAnalytics e {"i":2,"f":1.5,"d":2.5,"b":true})",
                                            R"(AppMetrica e {"i":2,"f":1.5,"d":2.5,"b":true})",
                                            R"(AppsFlyer e {"i":"2","f":"1.5","d":"2.5","b":"True"})",
                                            R"(Firebase e {"i":2,"f":"1.5","d":2.5,"b":"True"})"));
    SendToAll(" ");
    EXPECT_THAT(journal.Take(), IsEmpty());
    EXPECT_THAT(TakeErrors(), AllOf(SizeIs(4), Each(HasSubstr(" : has empty event name"))));
}

TEST_F(AnalyticsServicesTest, TheMakersPluginIsSetUpBeforeItStartsAndFlushesOnlyWhenForced) {
    StartAnalytics();
    // Held by reference, so that calls.back() further down sees the call made last.
    const auto& calls = Plugin().Calls();
    EXPECT_THAT(
        std::vector(calls.begin(), calls.begin() + 6),
        ElementsAre(StartsWith("setLibraryName($default_instance, vantoranalytics-"),
                    "setServer($default_instance, EU1)", StartsWith("setDebug"), StartsWith("disableCoppaControl"),
                    StartsWith("init"), StartsWith("enableForegroundTracking")));

    const int flushes = Plugin().CountCalls("forceSendEvents");
    Resolve<VantorAnalyticsService>()->SendEvent("plain");
    Resolve<VantorAnalyticsService>()->SendEvent("urgent", {}, FORCE);
    EXPECT_EQ(Plugin().CountCalls("forceSendEvents"), flushes + 1);
    EXPECT_THAT(calls.back(), StartsWith("forceSendEvents"));
}

TEST_F(AnalyticsServicesTest, ARemoteFilterBlocksForItsOwnServiceAndAMalformedOneChangesNothing) {
    // Names match by case: AppMetrica is told to block a and does, AppsFlyer is told to block A
    // and still gets a.
    WriteData("remote-config.json", R"({"AMEventsFilter": {"BlockedEvents": ["a"]},
                                        "AFEventsFilter": {"BlockedEvents": ["A"]}})");
    StartWithEmptyJournal();
    SendToAll("a");
    EXPECT_THAT(journal.Take(), ElementsAre("VantorAnalytics a {}", "AppsFlyer a {}", "Firebase a {}"));

    // A string that holds no JSON, a bare number, an object without the list and a list holding a
    // number. AppMetrica goes on blocking a under the filter loaded earlier, while the valid
    // Firebase filter in the same config takes effect, so one bad entry does not spoil its
    // neighbours.
    for (const std::string malformed : {R"("{oops")", "7", R"({"Other": []})", R"({"BlockedEvents": [1]})"}) {
        WriteData("remote-config.json", R"({"ab_test_name": "pace", "ab_group": "B", "AMEventsFilter": )" + malformed +
                                            R"(, "FBSEventsFilter": {"BlockedEvents": ["a"]}})");
        RemoteConfigService::Initialize();
        Step(10);
        journal.Take();
        SendToAll("a");
        EXPECT_THAT(journal.Take(), ElementsAre("VantorAnalytics a {}", "AppsFlyer a {}")) << malformed;
    }
    EXPECT_EQ(CountLogged("AMEventsFilter is malformed"), 4);
    EXPECT_EQ(Plugin().CountCalls(R"(setAbProperties($default_instance, FBS, {"pace":"B"}))"), 4);
}

TEST_F(AnalyticsServicesTest, CampaignsHearOnlyOfTheFirstWinOfEveryFifthLevelUpToThirty) {
    StartWithEmptyJournal();
    CommonEvents::NotifyLevelStart(5, "Five");
    CommonEvents::NotifyLevelCompleted(5, "Five", false);
    EXPECT_THAT(journal.Take("af_"), IsEmpty());
    CommonEvents::NotifyLevelCompleted(5, "Five", true);
    EXPECT_THAT(journal.Take("af_"), ElementsAre("AppsFlyer af_level_achieved5 {}", "Firebase af_level_achieved5 {}"));

    Launch();
    StartWithEmptyJournal();
    // Level 5 was already won in the earlier launch, 7 is no fifth level and 35 lies above the
    // limit, which leaves 30. The plain completion event has no such limits: 4 levels for 2
    // vendors make 8.
    for (const int level : {5, 7, 30, 35}) CommonEvents::NotifyLevelCompleted(level, "", true);
    EXPECT_THAT(journal.Peek("af_", "Firebase"), ElementsAre("Firebase af_level_achieved30 {}"));
    EXPECT_THAT(journal.Take("game_complete_level"), SizeIs(8));

    // A blank name falls back to the number as level_id. The caller's own level_id is refused
    // instead of replacing it, once for each of the two receivers, hence two errors.
    CommonEvents::NotifyLevelStart(2, "  ", {{"level_id", "other"}, {"skin", "Default"}});
    EXPECT_THAT(journal.Peek("", "AppMetrica"),
                ElementsAre(R"(AppMetrica game_start_level {"level_number":2,"level_id":"2","skin":"Default"})"));
    EXPECT_THAT(TakeErrors(), AllOf(SizeIs(2), Each(HasSubstr("AnalyticsGame already contain key level_id"))));
}

TEST_F(AnalyticsServicesTest, VendorsThatFailToStartHearNothingAndHoldNobodyUp) {
    Firebase().dependencyStatus = platform::DependencyStatus::UnavailableMissing;
    platform::Get<platform::DesktopFacebook>().failsToStart = true;
    StartAnalytics();
    EXPECT_THAT(TakeErrors(), IsSupersetOf({HasSubstr("Firebase dependencies: UnavailableMissing"),
                                            HasSubstr("Facebook SDK is not initialized"),
                                            HasSubstr("initialized with status Failed")}));
    EXPECT_THAT(journal.Take("application_start"), SizeIs(1));
    CommonEvents::NotifyLevelCompleted(5, "", true);
    EXPECT_THAT(journal.Take("af_"), ElementsAre("AppsFlyer af_level_achieved5 {}"));
}

TEST_F(AnalyticsServicesTest, OnlyAReturnFromTheBackgroundIsReported) {
    StartWithEmptyJournal();
    // Neither this call nor the last one follows a stay in the background, so one event is
    // expected, its 12.3456 seconds rounded to 12.35.
    AppState::OnForeground();
    SpendInBackground(12.3456);
    AppState::OnForeground();
    EXPECT_THAT(journal.Take("app_fg"), ElementsAre(R"(VantorAnalytics app_fg {"time_in_bg":12.35})"));
}

TEST_F(AnalyticsServicesTest, TheOtherVendorsIdsReachTheMaker) {
    Firebase().failsToGiveId = true;
    AppsFlyer().id = "";
    StartAnalytics();
    AppsFlyer().id = "late";
    for (int second = 0; second < 65; ++second) StepOnce(1);
    EXPECT_THAT(journal.Peek("appsflyer"),
                ElementsAre(R"(VantorAnalytics appsflyer_sdk_init {"appsflyer_device_id":""})",
                            R"(VantorAnalytics appsflyer_id_changed {"appsflyer_device_id":"late"})"));
    EXPECT_THAT(journal.Take("sdk_fbs_app_instance_id"), IsEmpty());

    // With Firebase answering again, the next launch sends its id and the one after it does not.
    for (const std::size_t sent : {1, 0}) {
        Launch();
        StartAnalytics();
        EXPECT_THAT(journal.Take("sdk_fbs_app_instance_id"), SizeIs(sent));
    }
}

TEST_F(AnalyticsServicesTest, AttributionIsReportedOnlyWhenItsContentIsNew) {
    const auto launchWith = [this](std::string conversionData) {
        Launch();
        AppsFlyer().conversionData = std::move(conversionData);
        StartAnalytics();
        return journal.Take("conversion_info");
    };
    // The advertising id is left out, _service goes in front and the rest is sorted without regard
    // to case.
    EXPECT_THAT(launchWith(R"({"is_first_launch": true, "IDFA": "1", "Campaign": "x", "af_cost": 2})"),
                ElementsAre(R"(VantorAnalytics conversion_info {"_service":"AppsFlyer","af_cost":2,"Campaign":"x",)"
                            R"("is_first_launch":true})"));
    // None of these is reported, and only the broken text logs an error. The second error counted
    // below comes from the deep nesting, which has to fail as a parse error and not exhaust the
    // stack.
    for (const std::string useless : {"", "[1]", R"({"idfa": "2"})", "{oops"}) {
        EXPECT_THAT(launchWith(useless), IsEmpty()) << useless;
    }
    EXPECT_THAT(launchWith(R"({"deep":)" + std::string(50'000, '[') + std::string(50'000, ']') + "}"), IsEmpty());
    EXPECT_THAT(TakeErrors(), AllOf(SizeIs(2), Each(HasSubstr("Error while parsing AppsFlyer conversion!"))));

    // Still the same content: the order of keys, the first-launch flag and the advertising id do
    // not count, and the useless data in between has not displaced what was remembered.
    EXPECT_THAT(launchWith(R"({"af_cost": 2, "Campaign": "x", "is_first_launch": false, "advertising_id": "3"})"),
                IsEmpty());
    EXPECT_THAT(launchWith(R"({"af_cost": 2, "Campaign": "y"})"), SizeIs(1));
}

// Folding to upper case matters after af_c: L sorts before the underscore, but a lower-case l
// would sort after it, so af_click_lookback precedes af_c_id. Spellings that fold to the same key
// are both kept, capitals first, though the input has them the other way round.
TEST_F(AnalyticsServicesTest, AttributionKeysSortFoldedToUpperCaseAndKeepEverySpelling) {
    AppsFlyer().conversionData = R"({"af_c_id": "1", "AF_C_ID": "2", "af_click_lookback": "7d", "Zone": "z"})";
    StartAnalytics();
    EXPECT_THAT(journal.Take("conversion_info"),
                ElementsAre(R"(VantorAnalytics conversion_info {"_service":"AppsFlyer","af_click_lookback":"7d",)"
                            R"("AF_C_ID":"2","af_c_id":"1","Zone":"z"})"));
}

}  // namespace
