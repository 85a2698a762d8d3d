/*
 * Plays levels with a bot while the ad service is told how each kind of ad will end, then compares
 * coins, level and the count of ads shown at each placement. An outcome has to be set before the
 * tap or the loss that asks for the ad.
 */
#include <fstream>

#include "support/screens_test.h"

using namespace engine;
using platform::AdFormat;
using platform::AdOutcome;

namespace {

class AdsInPlayTest : public ScreensTest {
protected:
    [[nodiscard]] bool PlayToTheOffer() {
        return bot.StartRun() && bot.PlayUntil([] { return IsShown("Win/Multiply"); });
    }
    [[nodiscard]] bool TapWhenLit(std::string_view name) {
        // The tap is tried again for up to five seconds, because the button may not yet take one
        // when the panel appears.
        return RunUntil([&] { return bot.TapNamed(name); }, 5);
    }
};

TEST_F(AdsInPlayTest, ASkippedVideoPaysNothingAndAWatchedOneTriplesTheLevel) {
    OpenLevelAfter(0);
    ASSERT_TRUE(PlayToTheOffer());
    const int coins = Saves::SoftCurrency.Value();
    const int prize = ParseInt(TextAt("Win/Pay")).value();

    Mediation().outcomes[AdFormat::Rewarded] = AdOutcome::Skipped;
    // The skipped video leaves the button usable, so the same offer is taken again below. Both
    // showings count, which makes two.
    ASSERT_TRUE(TapWhenLit("Multiply"));
    RunFor(1.5);
    EXPECT_EQ(Saves::SoftCurrency.Value(), coins);

    Mediation().outcomes.clear();
    ASSERT_TRUE(TapWhenLit("Multiply"));
    ASSERT_TRUE(bot.ReachStartScreen());
    // The balance read at the offer grows by two prizes: a prize of 40 adds 80, and with the
    // single prize that makes three.
    EXPECT_EQ(Saves::SoftCurrency.Value(), coins + 2 * prize);
    EXPECT_EQ(TextAt("Start/Top/Level"), "LEVEL 2");
    EXPECT_EQ(CountShown("boss_get_coins"), 2);
    EXPECT_EQ(CountShown("int_win"), 0);
}

TEST_F(AdsInPlayTest, FromTheRemoteLevelOnAnInterstitialComesBeforeTheOffer) {
    // The file has to be there before the game is opened.
    std::ofstream(options.dataDir / "remote-config.json") << R"({"show_int_lvl": "int_after_lvl_1"})";
    OpenLevelAfter(0);
    ASSERT_TRUE(bot.StartRun());
    ASSERT_TRUE(bot.PlayUntil([] { return Mediation().IsFullScreenAdOnScreen(); }));
    EXPECT_TRUE(bot::Bot::Shows(PanelId::WinPanel));
    // The coins are paid before the interstitial closes, so they do not depend on it.
    EXPECT_GT(Saves::SoftCurrency.Value(), 0);

    ASSERT_TRUE(RunUntil([] { return IsShown("Win/Multiply"); }));
    EXPECT_FALSE(Mediation().IsFullScreenAdOnScreen());
    ASSERT_TRUE(bot.ReachStartScreen());
    EXPECT_EQ(CountShown("int_win"), 1);
}

TEST_F(AdsInPlayTest, TwoLossesInQuickSuccessionBringOneInterstitialAndTheSameLevel) {
    OpenLevelAfter(4);
    for (int attempt = 0; attempt < 2; ++attempt) {
        ASSERT_TRUE(bot.StartRun());
        ASSERT_TRUE(bot.PlayUntil([] { return GirlPosition().z > 5; }));
        Girl().HealthSystem().OnCriticalDamage();
        ASSERT_TRUE(bot.ReachStartScreen());
        // The count is still 1 after the second loss, so that one showed no ad.
        EXPECT_EQ(CountShown("int_lose"), 1);
    }
    EXPECT_EQ(TextAt("Start/Top/Level"), "LEVEL 5");
}

TEST_F(AdsInPlayTest, WithNoAdsToBeHadTheGameGoesOn) {
    Mediation().outcomes = {{AdFormat::Rewarded, AdOutcome::NoFill}, {AdFormat::Interstitial, AdOutcome::NoFill}};
    OpenLevelAfter(0);
    ASSERT_TRUE(PlayToTheOffer());
    RunFor(2);
    // Without a video the button stays dead and shows that it is waiting, but the way back to the
    // start screen remains open.
    EXPECT_FALSE(bot.TapNamed("Multiply"));
    EXPECT_TRUE(IsShown("Win/Multiply/Waiting"));
    EXPECT_TRUE(bot.ReachStartScreen());
}

}  // namespace
