// The SDK's modules together in the shipped scenes, as the analytics journal tells it.

#include <fstream>

#include "platform/desktop/desktop_device.h"
#include "sdk/core/morvane.h"
#include "support/journal_reader.h"
#include "support/screens_test.h"

using namespace engine;
using namespace testing;
using MorvaneSDK::Morvane;

namespace {

// Reads the outcome from the journal. A test clears it with Take at a known moment, acts, and then
// compares the exact list of events sent since.
class PublisherJourney : public ScreensTest {
protected:
    [[nodiscard]] bool TapWhenShown(std::string_view name) {
        // Tries the tap again each turn until it lands, as the button may not be on screen yet.
        return RunUntil([&] { return bot.TapNamed(name); });
    }

    /// What the maker's service has been sent since the last call, without the service's name.
    std::vector<std::string> Take(std::string_view beginning) {
        std::vector<std::string> events = journal.Peek(beginning, "VantorAnalytics");
        // Cuts up to and including the first space, so that an entry begins with the event's name.
        // Without a space, find gives npos, the sum wraps to 0 and nothing is cut.
        for (std::string& event : events) event.erase(0, event.find(' ') + 1);
        // Empties the whole journal, not only the events asked for. Look at other events before
        // calling this, or they are gone.
        journal.Take();
        return events;
    }

    void RelaunchWith(const std::string& remoteConfig) {
        // Written before Launch, so that the new start finds it. What the launch itself sends is
        // then dropped.
        std::ofstream(options.dataDir / "remote-config.json") << remoteConfig;
        Launch();
        journal.Take();
        OpenLevelAfter(0);
    }

    JournalReader journal;
};

TEST_F(PublisherJourney, AFirstLaunchOfflineReachesTheGameAndAdsComeWithTheNetwork) {
    auto& device = platform::Get<platform::DesktopDevice>();
    device.isOnline = false;
    // Counting starts before the game does, so that the one initialisation isn't missed.
    const auto initialisations = Count(Morvane::OnInitialized);
    app::StartGame();
    ASSERT_TRUE(TapWhenShown("Accept"));
    ASSERT_TRUE(bot.ReachStartScreen());
    EXPECT_EQ(*initialisations, 1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Fetching failed")));

    journal.Take();
    // Seven seconds offline and eight online cover two failed tries and a third that succeeds. All
    // three carry the same ad number while the retry count rises.
    RunFor(7);
    device.isOnline = true;
    RunFor(8);
    EXPECT_THAT(Take("ad_reward_response"),
                ElementsAre(HasSubstr(R"(_error {"med":"AppLovin","num":1,"retry":1,"errcode":)"),
                            HasSubstr(R"(_error {"med":"AppLovin","num":1,"retry":2,"errcode":)"),
                            HasSubstr(R"(response {"med":"AppLovin","num":1,"retry":3,"ad_network":)")));
}

TEST_F(PublisherJourney, OnlyAWatchedVideoIsReportedAsFull) {
    // Matches the beginning of an event, up to its placement. The doubled brace in the format
    // stands for a single one in the text.
    const auto step = [](const std::string& name, int number) {
        return StartsWith(
            fmt::format(R"(ad_reward_{} {{"med":"AppLovin","num":{},"placement":"boss_get_coins",)", name, number));
    };
    const auto revenue = StartsWith("ad_reward_ilrd"), request = StartsWith("ad_reward_request"),
               response = StartsWith("ad_reward_response");
    OpenLevelAfter(0);
    ASSERT_TRUE(bot.StartRun() && bot.PlayUntil([] { return IsShown("Win/Multiply"); }));
    RunFor(1);
    journal.Take();

    ASSERT_TRUE(TapWhenShown("Multiply") && TapWhenShown("Skip"));
    RunFor(1);
    EXPECT_THAT(journal.Peek("complete_show_rewarded"), IsEmpty());
    // The skipped video closes without a full event, and then the next one is requested and
    // loaded.
    EXPECT_THAT(Take("ad_reward"),
                ElementsAre(step("try_show", 1), step("show", 1), revenue, step("close", 1), request, response));

    ASSERT_TRUE(TapWhenShown("Multiply"));
    // The response ends the sequence, so once it is there the full list can be compared.
    ASSERT_TRUE(RunUntil([&] { return !journal.Peek("ad_reward_response").empty(); }));
    EXPECT_THAT(journal.Peek("complete_show_rewarded"), SizeIs(1));
    EXPECT_THAT(Take("ad_reward"), ElementsAre(step("try_show", 2), step("show", 2), revenue, step("full", 2),
                                               step("close", 2), request, response));
}

TEST_F(PublisherJourney, EachLaunchBeginsWithTheNextOwnBannerAndThenHandsOver) {
    // The second launch must go on to the next creative, so the choice has to outlast a launch.
    for (const std::string creative : {"101", "102"}) {
        RelaunchWith("{}");
        RunFor(14);
        EXPECT_FALSE(Mediation().IsBannerOnScreen());
        EXPECT_THAT(Take("ad_banner_show_cp"), ElementsAre(HasSubstr(R"("creative_id":")" + creative)));

        // The game's own banner is still alone after 14 seconds and has given way by 15.5.
        RunFor(1.5);
        EXPECT_TRUE(Mediation().IsBannerOnScreen());
        EXPECT_THAT(Take("ad_banner"), ElementsAre("ad_banner_hide_cp {}", StartsWith("ad_banner_ilrd")));
    }
}

TEST_F(PublisherJourney, ARemoteFilterBlocksAnEventForItsOwnServiceOnly) {
    RelaunchWith(
        R"({"VantorEventsFilter": {"BlockedEvents": 7}, "AMEventsFilter": {"BlockedEvents": ["game_start_level"]}})");
    ASSERT_TRUE(bot.StartRun());
    RunFor(1);
    EXPECT_EQ(CountLogged("VantorEventsFilter is malformed"), 1);
    EXPECT_THAT(journal.Peek("game_start_level"), ElementsAre(StartsWith("VantorAnalytics")));
    // Shows that AppMetrica still receives events that its filter doesn't name.
    EXPECT_THAT(journal.Peek("level_start"), ElementsAre(StartsWith("AppMetrica")));
}

}  // namespace
