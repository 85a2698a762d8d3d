/*
 * Plays real journeys and reads what was reported from a journal, where an entry is the service,
 * the event's name and its parameters as JSON. Peeking leaves entries in place, while taking
 * removes them, so a test takes what came before the part it is about. Exact lists are compared
 * where a doubled or missing event would matter.
 */
#include "support/journal_reader.h"
#include "support/play_test.h"

using namespace engine;
using namespace testing;

namespace {

class AnalyticsJourney : public PlayTest {
protected:
    bool TapWhenShown(const std::string& name) {
        return RunUntil([&] { return bot.TapNamed(name); });
    }

    /// The names of an event's parameters, in order.
    static std::string KeysOf(const std::string& event) {
        std::string keys;
        // The ordered kind of JSON keeps the parameters as they were sent, where the plain one
        // would sort them by name. An event without a brace makes substr throw.
        const auto parameters = nlohmann::ordered_json::parse(event.substr(event.find('{')));
        for (const auto& parameter : parameters.items()) keys += parameter.key() + " ";
        return keys;
    }

    JournalReader journal;
};

TEST_F(AnalyticsJourney, AFirstLaunchSendsNothingUntilThePlayerHasAgreed) {
    app::StartGame();
    RunFor(3);
    EXPECT_THAT(journal.Peek(), IsEmpty());
    ASSERT_TRUE(TapWhenShown("Accept"));
    // Accepting the first question is not enough: the journal has to stay empty until the second
    // is answered too. Refusing that one still lets the events go out.
    RunFor(2);
    EXPECT_THAT(journal.Peek(), IsEmpty());
    ASSERT_TRUE(TapWhenShown("Refuse"));
    ASSERT_TRUE(bot.ReachStartScreen());

    for (const char* event : {"appsflyer_sdk_init", "conversion_info", "application_start", "cmp_choice",
                              "med_sdk_init_success", "mv_sdk_init", "sdk_fbs_app_instance_id"}) {
        // This has to end the test on an empty list, because the checks below take the front of
        // some of these.
        ASSERT_THAT(journal.Peek(event, "VantorAnalytics"), Not(IsEmpty())) << event;
    }
    EXPECT_THAT(KeysOf(journal.Peek("application_start").front()),
                MatchesRegex("brand manufacturer model os api battery_level battery_status is_rooted is_emulator "
                             "gpu_name gpu_vendor graphics_api gpu_is_multithreaded gpu_size (cpu_info )?cpu_name "
                             "cpu_type cpu_vendor cpu_cores (cpu_frequency_max )?(cpu_frequency_min )?ram_free "
                             "ram_total screen_orientation dpi screen_width screen_height brightness "
                             "storage_main_free storage_main_total storage_sd_free storage_sd_total locale time "
                             "conn_carrier conn_type headphones_plugged is_gdpr_zone engine_version sdk_version "));
    // The device's own pixels, not the layout's.
    EXPECT_THAT(journal.Peek("application_start").front(),
                HasSubstr(fmt::format(R"("screen_width":"{}")", Screen::DevicePixels().x)));
    EXPECT_EQ(KeysOf(journal.Peek("mv_sdk_init").front()),
              "time_since_startup sdk_init_time sdk_init_time_no_user modules_info ");
    // Exactly one screen is reported, so the questions before it must not appear as screens.
    EXPECT_THAT(journal.Peek("screen_show"), ElementsAre(HasSubstr(R"("screen":"main")")));
    RunFor(0.5);
    EXPECT_TRUE(std::filesystem::exists(options.dataDir / "notifications.json"));
}

TEST_F(AnalyticsJourney, AWonLevelReportsItsStartItsEndAndWhatSheAte) {
    OpenRoadWith(
        "  - {template: pickups/burger, position: [0, 0, 10], repeat: {count: 3, step: [0, 0, 3]}}\n"
        "  - {template: pickups/burger_big, position: [0, 0, 25]}\n"
        "  - {template: pickups/broccoli, position: [0, 0, 30]}\n");
    bot.steeringSkills.clear();
    // Drops the entries from opening the level, so the lists below start with the run.
    journal.Take();
    ASSERT_TRUE(bot.PlayLevel().won);

    EXPECT_THAT(journal.Peek("level_"),
                ElementsAre(R"(AppMetrica level_start {"level_number":1,"level_count":1})",
                            R"(AppMetrica level_finish {"level_number":1,"level_count":1,"result":"win"})",
                            R"(AppMetrica level_1 {"burger":3,"broccoli":1})"));
    EXPECT_THAT(journal.Peek("game_", "VantorAnalytics"),
                ElementsAre(HasSubstr(R"(game_start_level {"level_number":1,"level_id":"level_01"})"),
                            HasSubstr(R"(game_complete_level {"level_number":1,"level_id":"level_01"})")));
    EXPECT_THAT(journal.Peek("screen_show"), Contains(HasSubstr(R"("screen":"win")")));
}

TEST_F(AnalyticsJourney, ADeathOnTheTrackReportsOneLoss) {
    OpenLevelAfter(1);
    ASSERT_TRUE(bot.StartRun());
    ASSERT_TRUE(bot.PlayUntil([] { return GirlPosition().z > 5; }));
    // The start of the level is dropped here, which leaves the loss as the only level event. She
    // must already be running, hence the wait for 5 units of road.
    journal.Take();
    Girl().HealthSystem().OnCriticalDamage();
    ASSERT_TRUE(RunUntil([] { return bot::Bot::Shows(PanelId::LosePanel); }));

    EXPECT_THAT(journal.Peek("level_"),
                ElementsAre(R"(AppMetrica level_finish {"level_number":2,"level_count":1,"result":"lose"})"));
    EXPECT_THAT(journal.Peek("game_", "AppMetrica"),
                ElementsAre(R"(AppMetrica game_fail_level {"level_number":2,"level_id":"Level 2"})"));
}

TEST_F(AnalyticsJourney, EachMilestoneOfDollarsIsReportedOnce) {
    OpenLevelAfter(0);
    // 2400 reaches no milestone, 7600 passes 2500, 5000 and 7500 at once and must report each, and
    // 7700 adds nothing new.
    for (const int total : {2400, 7600, 7700}) Saves::DollarCurrencyFull.SetValue(total);
    EXPECT_THAT(journal.Take("total_dollars"),
                ElementsAre(R"(AppMetrica total_dollars {"level_number":1,"dollars_count":"2500"})",
                            HasSubstr(R"("5000")"), HasSubstr(R"("7500")")));
    // After three reports the saved counter stands at 4, one past the last milestone reported.
    EXPECT_EQ(Saves::LevelDollarsAnalytics.Value(), 4);
}

}  // namespace
