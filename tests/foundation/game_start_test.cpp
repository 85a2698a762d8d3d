/*
 * Runs the game from launch to its start screen, and on to the screen after a boss win, checking
 * saved values, logs and panels. StartGame in the fixture waits until both the girl and the start
 * panel are there, so the test without consent calls app::StartGame directly. Saved values outlive
 * Launch, so tests write them before the start, restart or win that depends on them.
 */
#include "engine/storage/preferences.h"
#include "foundation/startup/game_manager.h"
#include "foundation/startup/game_settings_manager.h"
#include "support/screens_test.h"

using namespace engine;
using bot::Bot;

namespace {

// The vector holds the length of the first period, the length of later ones, then the percent per
// level in each. With (5, 6, 20, 17), 3 levels give 3 * 20 = 60, level 5 empties the bar, 7 gives
// (7 - 5) * 17 = 34, and 11 = 5 + 6 empties it again.
TEST(GiftProgressTest, TheBarFillsAtItsFirstRateThenAtTheLaterOne) {
    const Vec4 defaultPeriod(5, 6, 20, 17);
    for (const auto& [levelsComplete, percent] :
         {std::pair{0, 0.0f}, {3, 60}, {5, 0}, {6, 17}, {7, 34}, {11, 0}, {12, 17}, {-2, 0}}) {
        EXPECT_EQ(ShimraManager::GiftProgressAfter(levelsComplete, defaultPeriod), percent) << levelsComplete;
    }
    EXPECT_EQ(ShimraManager::GiftProgressAfter(5, Vec4(3, 3, 34, 34)), 68);
}

class GameStartTest : public ScreensTest {
protected:
    static constexpr const char* UNKNOWN_SKIN = "is not included in store";

    /// The state of the game scene once its girl stands ready.
    void StartGame() {
        app::StartGame();
        ASSERT_TRUE(RunUntil([] { return Bot::Girl() && Bot::Shows(PanelId::StartPanel); }));
    }
};

TEST_F(GameStartTest, ALaunchIsCountedAndAnEarlierConsentLetsTheGameStartWithoutAsking) {
    // Agreed to under the game's own former screen: the SDK must not ask again.
    Saves::PrivacyPolicy.SetValue(1);
    Preferences::SetInt("MorvaneTcfGDPR", 1);
    platform::DesktopConsent::SetChoice(true);
    StartGame();
    EXPECT_EQ(Preferences::GetInt("MorvaneGDPR"), 1);
    EXPECT_EQ(Saves::GameLaunchedNumber.Value(), 1);
    EXPECT_EQ(Saves::SelectedStoreItem.Value(), "Default");
    EXPECT_EQ(Saves::ApplicationVersion.Value(), App().Options().version);
    EXPECT_EQ(CountLogged(UNKNOWN_SKIN), 0);

    // A skin that the store no longer sells gives way to the default one.
    Saves::SelectedStoreItem.SetValue("Retired");
    Launch();
    StartGame();
    EXPECT_EQ(Saves::GameLaunchedNumber.Value(), 2);
    EXPECT_EQ(Saves::SelectedStoreItem.Value(), "Default");
    EXPECT_EQ(CountLogged(UNKNOWN_SKIN), 1);
}

TEST_F(GameStartTest, WithoutAnyConsentTheGameWaitsInTheLoadingScene) {
    app::StartGame();
    RunFor(3);
    EXPECT_FALSE(Bot::Girl());
    EXPECT_EQ(Preferences::GetInt("MorvaneGDPR"), 0);
    // The launch is counted even while the game still waits for consent.
    EXPECT_EQ(Saves::GameLaunchedNumber.Value(), 1);
    EXPECT_EQ(App().VSyncCount(), 0) << "the frame rate sets the pace from the first scene on";
}

TEST_F(GameStartTest, EachLoadOfTheGameSceneSetsTheGiftBarAndTheRemoteLevels) {
    OpenLevelAfter(6);
    // As fetched during this run, for the next level.
    Saves::PeriodGift.SetValue("gift_period_4");
    Saves::InterstitialAdsPlacementLevel.SetValue("int_after_lvl_2");
    Saves::ValueRateUs.SetValue("seven");
    GameEvents::OnRestartGame();
    // One frame passes before the wait, whose condition cannot tell the new scene's girl and panel
    // from the old ones.
    Step();
    ASSERT_TRUE(RunUntil([] { return Bot::Girl() && Bot::Shows(PanelId::StartPanel); }));
    const GameSettings& settings = *ShimraManager::GameSettingsManager::Instance()->GameSettings();
    // At 25 percent a level in periods of 4, 6 levels are 4 + 2 and leave 2 * 25 = 50.
    EXPECT_EQ(Saves::GiftProgress.Value(), 50);
    EXPECT_EQ(settings.GiftProgressDelta(), 25);
    EXPECT_EQ(settings.GiftProgressDeltaFirst(), 25);
    EXPECT_EQ(settings.AdsWatchLevel(), 2);
    // The word "seven" holds no digits, so the level falls back to 3, while the "9" set next
    // counts without another load.
    EXPECT_EQ(settings.NumberLevelRateUs(), 3);
    Saves::ValueRateUs.SetValue("9");
    EXPECT_EQ(settings.NumberLevelRateUs(), 9);
}

TEST_F(GameStartTest, ABossWinLeadsToTheScreenThatItsLevelCallsFor) {
    struct Case {
        int levelsComplete;
        float giftProgress;
        std::string triedSkin;
        PanelId screen;
    };
    // Both the bar and the level count matter: 80 opens WinPanel after 3 levels but WinGate after
    // 6. A tried skin turns the 60 case into TryNewSkinBuy, and Prize comes at 8 levels.
    for (const auto& [levelsComplete, giftProgress, triedSkin, screen] :
         {Case{3, 80, "", PanelId::WinPanel}, Case{3, 60, "", PanelId::WinGate}, Case{6, 80, "", PanelId::WinGate},
          Case{3, 60, "Default", PanelId::TryNewSkinBuy}, Case{8, 99, "", PanelId::Prize}}) {
        SCOPED_TRACE(testing::Message() << levelsComplete << " levels, gift at " << giftProgress);
        Launch();
        OpenLevelAfter(levelsComplete - 1);
        // The win is counted and the bar set by hand only after the level is open, because loading
        // the scene sets the bar itself.
        Saves::LevelComplete.Add(1);
        Saves::GiftProgress.SetValue(giftProgress);
        Saves::SelectedTrySkinItem.SetValue(triedSkin);
        GameEvents::OnGameGateWin(150);
        EXPECT_TRUE(RunUntil([&] { return Bot::Shows(screen); }, 2));
        EXPECT_EQ(ShimraManager::GameManager::Instance()->CoinLevel(), 150);
    }
}

}  // namespace
