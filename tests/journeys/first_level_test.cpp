/*
 * Plays whole levels with the bot, as a new player would meet them, and checks what is won, shown
 * and saved. The first test goes from the consent screen through a win to a relaunch, which has to
 * find the same level and coins again. The other two change how the bot or the level behaves, and
 * judge the attempt that PlayLevel returns.
 */
#include <fstream>
#include <sstream>

#include "engine/render/skinned_model.h"
#include "player/skins/character_rig_bones_reference.h"
#include "runner/levels/level_manager.h"
#include "support/play_test.h"

using namespace engine;
using bot::Bot;
using testing::HasSubstr;

namespace {

class FirstLevelJourney : public PlayTest {
protected:
    void Relaunch() {
        Launch();
        app::StartGame();
        ASSERT_TRUE(bot.ReachStartScreen());
    }

    std::string AnalyticsLog() const {
        std::stringstream text;
        // If the log doesn't exist, nothing is copied and the result is an empty text, so the
        // search for an event fails instead of the read.
        text << std::ifstream(options.dataDir / "analytics.jsonl").rdbuf();
        return text.str();
    }
};

TEST_F(FirstLevelJourney, ANewPlayerWinsLevelOneAndFindsLevelTwoAfterARelaunch) {
    app::StartGame();
    RunFor(5);
    EXPECT_FALSE(Bot::Girl()) << "The game must wait for consent";
    ASSERT_TRUE(bot.ReachStartScreen());
    EXPECT_EQ(LevelManager::Namelevel(), "Level 1");
    EXPECT_TRUE(IsHeard("music_menu"));

    ASSERT_TRUE(bot.StartRun());
    EXPECT_TRUE(IsHeard("music_runner"));
    ASSERT_TRUE(bot.PlayUntil([] { return IsHeard("run_step"); }, 2));
    ASSERT_TRUE(bot.PlayUntil([] { return !Bot::IsRunning(); }));
    EXPECT_TRUE(Girl().IsFinish());
    EXPECT_GE(Girl().GetWeight(), 15);
    EXPECT_GT(Girl().RigBones().GetMainRenderer()->BlendShapeWeight(1), 50);

    // Read after the run but before the win screen, so it holds the coins picked up on the track
    // and none of the reward.
    const int coinsBefore = Saves::SoftCurrency.Value();
    EXPECT_GT(coinsBefore, 15) << "Coins on the track pay at once";
    int won = 0;
    GameEvents::OnGameWin.Add(&Girl(), [&won](int coins) { won += coins; });
    ASSERT_TRUE(bot.PlayUntil([] { return Bot::Shows(PanelId::WinPanel); }));
    EXPECT_GT(won, 15);
    ASSERT_TRUE(bot.ReachStartScreen());
    EXPECT_EQ(LevelManager::Namelevel(), "Level 2");
    // With 20 coins from the track and a reward of 18, the total must be 20 + 50 + 18 = 88. As the
    // rewards are summed, one announced twice but paid once would break the equation.
    const int coins = coinsBefore + 50 + won;
    EXPECT_EQ(Saves::SoftCurrency.Value(), coins);

    Relaunch();
    EXPECT_EQ(LevelManager::Namelevel(), "Level 2");
    EXPECT_EQ(Saves::SoftCurrency.Value(), coins);
    EXPECT_THAT(AnalyticsLog(), testing::AllOf(HasSubstr("\"level_start\""), HasSubstr("\"level_finish\"")));
}

TEST_F(FirstLevelJourney, WhoeverOnlyHoldsStillWinsButSmaller) {
    OpenLevelAfter(0);
    // Without steering she keeps to her line and misses most of what makes her grow: less than 10,
    // against at least 15 in the steered run above.
    bot.steeringSkills.clear();
    const bot::Attempt attempt = bot.PlayLevel();
    EXPECT_TRUE(attempt.won && attempt.ended);
    EXPECT_LT(attempt.size, 10);
}

TEST_F(FirstLevelJourney, FallingIntoTheSeaRebuildsTheSameLevel) {
    WriteAsset("levels/level_01.yaml", "{name: Plank, template: track/level, with: {finish: [0, 0, 100]}}");
    OpenLevelAfter(0);
    bool sawLoseScreen = false;
    // The lose screen has gone by the time PlayLevel returns, so it is looked for on every turn of
    // the bot, and one sighting is kept.
    bot.onTurn = [&] { sawLoseScreen |= Bot::Shows(PanelId::LosePanel); };
    const bot::Attempt attempt = bot.PlayLevel();

    EXPECT_TRUE(attempt.ended && !attempt.won && sawLoseScreen);
    EXPECT_EQ(LevelManager::Namelevel(), "Plank");
    // Standing at the origin again shows that the level was rebuilt and not merely resumed.
    EXPECT_THAT(GirlPosition(), IsNear(Vec3{}, 0.01f));
}

}  // namespace
