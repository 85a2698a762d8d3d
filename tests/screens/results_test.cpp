/*
 * Checks the screens after a level: what a win or a loss pays, how the rewarded video multiplies
 * it, and how leaving leads back into the game. WinAfter opens the win panel directly with a
 * number of coins, so no level has to be played; the tests then wait for buttons, tap them or call
 * their handlers, and compare saves, texts and counted events. Remote values are written to a file
 * in the data folder and must be there before the game launches. Steps, coin counter and wheel
 * sectors are also tested by themselves.
 */
#include <fstream>

#include "engine/animation/animator.h"
#include "screens/ads/reward_buttons.h"
#include "screens/results/bonus_gate_win.h"
#include "screens/results/gameplay_win_panel.h"
#include "screens/results/lose_screen.h"
#include "screens/results/sequences.h"
#include "screens/results/win_game_logic.h"
#include "screens/results/win_panel_base.h"
#include "sdk/ads/app_lovin_service.h"
#include "sdk/core/morvane.h"
#include "support/screens_test.h"

using namespace engine;
using namespace MorvaneSDK;
using CompleteProjectCoverTemplate::GameplayWinPanel;

namespace {

class ResultsTest : public ScreensTest {
protected:
    void WinAfter(int levelsComplete, int coins) {
        OpenLevelAfter(levelsComplete);
        RunFor(0.5);
        UI::Instance()->Open(PanelId::WinPanel, DataProvider(coins));
    }

    // Parts of the win screen come in one after another, so their arrival is awaited, for 5 s at
    // most.
    [[nodiscard]] bool AwaitShown(const std::string& path) {
        return RunUntil([&] { return IsShown(path); }, 5);
    }
};

TEST(WheelSectorTest, TheNeedleFindsItsSectorAndAFourthMarkerCrossesTheLowestTwoMultipliers) {
    using Shimrea::WheelSector;
    struct Case {
        std::vector<float> angles;
        float arrow;
        std::optional<WheelSector> sector;
    };
    const std::vector<float> three{84, 21, -21};
    const std::vector<float> four{84, 30, 0, -40};
    // The markers run from high to low angles and the needle belongs to the marker above it: with
    // 84, 21 and -21, an angle of 0 lies in the second sector. Beyond the first marker, as at 90,
    // it still counts as the first. Exactly on an inner marker there is no sector. With four
    // markers the last two sectors give {3, 2} and {2, 3} instead of matching pairs.
    for (const Case& each : {
             Case{three, 70, WheelSector{0, 0}},
             Case{three, 90, WheelSector{0, 0}},
             Case{three, 0, WheelSector{1, 1}},
             Case{three, -78, WheelSector{2, 2}},
             Case{three, 21, std::nullopt},
             Case{three, -21, std::nullopt},
             Case{four, 50, WheelSector{0, 0}},
             Case{four, 10, WheelSector{1, 1}},
             Case{four, -20, WheelSector{3, 2}},
             Case{four, -60, WheelSector{2, 3}},
             Case{four, 0, std::nullopt},
         }) {
        SCOPED_TRACE(fmt::format("{} markers, needle at {}", each.angles.size(), each.arrow));
        EXPECT_EQ(Shimrea::WheelSectorAt(each.arrow, each.angles), each.sector);
    }
}

TEST_F(ResultsTest, AWinPaysAtOnceAndAVideoTriplesIt) {
    WinAfter(1, 120);
    // The win adds 50 to the 120 coins and pays before a button is touched. The offer shows three
    // times that, 510, and as 170 is already in the purse, the video adds just the remaining 340.
    EXPECT_EQ(Saves::SoftCurrency.Value(), 170);
    EXPECT_EQ(TextAt("Win/Pay"), "170");
    ASSERT_TRUE(AwaitShown("Win/Multiply"));
    EXPECT_EQ(TextAt("Win/Multiply"), "510");
    EXPECT_FALSE(IsShown("Win/NoThanks"));

    RunFor(0.4);
    ASSERT_TRUE(TapOn(At("Win/Multiply")));
    EXPECT_EQ(CountPlaying("click_button"), 1);
    RunFor(WHOLE_VIDEO);
    EXPECT_EQ(Saves::SoftCurrency.Value(), 510);
    EXPECT_EQ(TextAt("Win/Top/Coins"), "510");
    EXPECT_TRUE(IsShown("Win/Continue"));
    EXPECT_FALSE(IsShown("Win/Multiply") || IsShown("Win/NoThanks"));
}

// The promised skin on the win screen dances as the publisher chooses: the twirl shows her back, any other value leaves
// her in the first dance of her set, facing us. Either way she stands in the same place.
TEST_F(ResultsTest, TheWinScreensSkinDancesAsTheRemoteValueSays) {
    struct Case {
        const char* value;
        const char* dance;
        float turn;
    };
    std::optional<Vec3> place;
    // The first two values differ in case alone and must lead to the same dance.
    for (const Case& each : {Case{"girlTwirlsHerButt", "Twist", 340.41f}, Case{"GIRLTWIRLSHERBUTT", "Twist", 340.41f},
                             Case{"girlSpins", "Shimra_SexyDance", 170}}) {
        SCOPED_TRACE(each.value);
        // As it is from the launch after the one that fetched it.
        std::ofstream(options.dataDir / "remote-config.json")
            << fmt::format(R"({{"animationOnWinScreen": "{}"}})", each.value);
        // A fresh launch for each value, so the file written above is there when the game starts.
        Launch();
        Saves::WinScreenAnim.SetValue(each.value);
        WinAfter(1, 40);
        Ref<Animator> skin;
        // The skin appears some time after the screen, so the condition stores it as soon as it is
        // found.
        ASSERT_TRUE(RunUntil(
            [&] { return static_cast<bool>(skin = At("Win/Gift/Silhouette")->GetInChildren<Animator>()); }, 5));
        RunFor(1);
        EXPECT_EQ(skin->StateName(), each.dance);
        EXPECT_NEAR(skin->Owner().LocalEuler().y, each.turn, 0.01f);
        // The first pass compares the place with itself; later ones compare it with the pass
        // before.
        EXPECT_LT(glm::distance(skin->Owner().Position(), place.value_or(skin->Owner().Position())), 1);
        place = skin->Owner().Position();
    }
}

TEST_F(ResultsTest, AVideoThatOutlastsTheLevelStillPays) {
    WinAfter(1, 120);
    ASSERT_TRUE(AwaitShown("Win/Multiply"));
    At("Win/Multiply")->Get<AddRewardedCoinsButton>()->OnClick();
    // The level goes away while the video is still running, and the button with it; the payment
    // mustn't depend on either.
    GameEvents::OnRestartGame();
    RunFor(WHOLE_VIDEO);
    EXPECT_EQ(Saves::SoftCurrency.Value(), 510);
}

TEST_F(ResultsTest, AnInterstitialThatBreaksOffReleasesTheWinScreen) {
    WinAfter(5, 0);
    // An interstitial has opened along with the win screen, which holds back its buttons until the
    // ad is over.
    Step(5);
    ASSERT_TRUE(Mediation().IsFullScreenAdOnScreen());
    EXPECT_FALSE(IsShown("Win/Multiply"));

    MediationAdActionParams report;
    report.adType = AdType::Interstitial;
    report.actionResultType = AdActionResultType::Error;
    // Reports the broken ad straight to the service while the simulated one stays on screen. The
    // release within 1.8 s can therefore come only from this error report, as the last check
    // confirms.
    Resolve<AppLovinAdvertisingServiceImplementor>()->Implementor(AdType::Interstitial)->OnAdClosed(report);
    EXPECT_TRUE(RunUntil([] { return IsShown("Win/Multiply"); }, 1.8));
    EXPECT_TRUE(Mediation().IsFullScreenAdOnScreen()) << "no ordinary close has come";
}

TEST_F(ResultsTest, AllTheWinScreensExitsTogetherRestartOnce) {
    std::ofstream(options.dataDir / "remote-config.json") << R"({"ad_placement": "int_after_win"})";
    WinAfter(5, 0);
    ASSERT_TRUE(AwaitShown("Win/Multiply"));
    // Passes the gap left by the ad at the opening, so the one on leaving is allowed.
    clock.ShiftWall(60);
    RunFor(0.5);

    const auto restarts = Count(GameEvents::OnRestartGame);
    // Three ways out within the same frame: the first one leaves, and the others must add neither
    // a restart nor an ad.
    At("Win/NoThanks")->Get<GameplayWinPanel>()->OnClick();
    At("Win/Continue")->Get<GameplayWinPanel>()->OnClick();
    At("Win")->Get<WinGameLogic>()->CloseWinGatePanel();
    EXPECT_EQ(*restarts, 1);
    EXPECT_EQ(CountShown("int_win"), 2) << "one as it opened, one on leaving";
}

TEST_F(ResultsTest, AGymBattlesContinueCountsTheWinAndLeadsBackWithoutARestart) {
    const auto restarts = Count(GameEvents::OnRestartGame);
    // The _returnMetaGame text wires an event that switches on the Gym child, which shows below
    // that the way back was taken.
    const auto button = Spawn(R"(
components:
  - GameplayWinPanel: {_isWinBoss: true, _isMiniGame: true, _returnMetaGame: './Gym:Object.SetActive(true)'}
children: [{name: Gym, active: false}])");
    // Clicked twice, yet the saves count one win: the counters stand at 1 and the battle level at
    // 2.
    button->Get<GameplayWinPanel>()->OnClick();
    button->Get<GameplayWinPanel>()->OnClick();
    EXPECT_THAT((std::array{Saves::LevelBossHammer.Value(), Saves::LevelWinMiniGame.Value(),
                            Saves::BattleSceneLoad.Value(), Saves::BattleLvl.Value()}),
                testing::ElementsAre(1, 1, 1, 2));
    EXPECT_TRUE(button->Find("Gym")->IsActive());
    EXPECT_EQ(*restarts, 0);
}

TEST_F(ResultsTest, ALossConsolesAndRestartsOnce) {
    OpenLevelAfter(4);
    RunFor(0.5);
    GameEvents::OnGameLose();
    EXPECT_EQ(CountPlaying("fail"), 1);
    // The consolation is 10 coins. The count of completed levels stays at 4, so the same level
    // comes again.
    EXPECT_EQ(Saves::SoftCurrency.Value(), 10);

    const auto restarts = Count(GameEvents::OnRestartGame);
    At("Lose")->Get<GameplayLosePanel>()->OnClick();
    At("Lose")->Get<GameplayLosePanel>()->OnClick();
    EXPECT_EQ(*restarts, 1);
    EXPECT_EQ(CountShown("int_lose"), 1);
    EXPECT_EQ(Saves::LevelComplete.Value(), 4);
}

TEST_F(ResultsTest, StepsRunInTurnUntilTheyAreStopped) {
    const auto screen = Spawn(R"(
components:
  - BaseWinSequence:
      _sequences:
        - SetActiveObject: {_objects: [./A], _setActive: true}
        - WaitForSecond: {_time: 1}
        - SetActiveObject: {_objects: [./B], _setActive: true}
        - WaitForSecondFloat: {_time: 0.5}
        - SetActiveObject: {_objects: [./A, ./B], _setActive: false}
children: [{name: A, active: false}, {name: B, active: false}])");
    // The first step runs inside this call, before a frame has passed. B follows after the wait of
    // 1 s: still off at 0.95, on by 1.1.
    screen->Get<BaseWinSequence>()->ToInitUsual();
    EXPECT_TRUE(screen->Find("A")->IsActive());
    RunFor(0.95);
    EXPECT_FALSE(screen->Find("B")->IsActive());
    RunFor(0.15);
    // Stops at 1.1 s, inside the half-second wait that ends at 1.5. The last step, which would
    // switch both objects off, must not run, however long the test goes on.
    screen->Get<BaseWinSequence>()->ToStopCoroutine();
    RunFor(1);
    EXPECT_TRUE(screen->Find("A")->IsActive() && screen->Find("B")->IsActive());
}

TEST_F(ResultsTest, CoinsCountUpAndLandOnTheirTarget) {
    const auto text = Spawn("components: [Text]")->Get<Text>();
    Step();
    // The target is odd and above 2^24, where a float holds only even whole numbers. The exact
    // text at the end shows that the last value isn't a rounded in-between one.
    text->StartRoutine(CountCoinsUp(text, 100, 20'000'001, 0.5f));
    // The routine runs up to its first wait when it is started, so the starting value is there at
    // once.
    EXPECT_EQ(text->GetText(), "100");
    Step(5);
    EXPECT_THAT(*ParseInt(text->GetText()), testing::AllOf(testing::Gt(100), testing::Lt(20'000'000)));
    RunFor(0.5);
    EXPECT_EQ(text->GetText(), "20000001");
}

}  // namespace
