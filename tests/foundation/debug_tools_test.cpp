// The tester's panels in the shipped game, opened as a tester would, with the debug switch on.

#include "engine/camera/virtual_camera.h"
#include "engine/scene/layers.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "foundation/debug/debug_buttons.h"
#include "foundation/debug/timer_level_debug.h"
#include "foundation/settings/meta_config.h"
#include "gym/location/location_events.h"
#include "gym/simulation/gym_records.h"
#include "player/contact/player_handler.h"
#include "player/skins/character_skin_controller.h"
#include "runner/battle/aim_controller.h"
#include "runner/battle/fight_shimrea_panel.h"
#include "sdk/crosspromo/in_game_ads_view.h"
#include "support/bot/tools_in_the_way.h"
#include "support/gym_test.h"
#include "support/journal_reader.h"
#include "support/screens_test.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

namespace {

/// The runner's tools, below their own canvas.
Ref<Object> Tool(std::string_view path) {
    // The tools are switched off as a whole outside a debug build, so the search has to include
    // inactive objects.
    return Scenes::FindNamed("DebugTools", Inactive::Include)->Find(path);
}

// The rows share one layout and each control is called Choice, so the row's name is what tells the
// dropdowns apart.
Dropdown& Choice(std::string_view row) {
    return *Tool(fmt::format("Window/Panel/Remote/{}/Controls/Choice", row))->Get<Dropdown>();
}

class DebugToolsTest : public ScreensTest {
protected:
    // The constructor runs before SetUp, so the switch is already on for anything launched from
    // there.
    DebugToolsTest() { options.debugBuild = true; }

    [[nodiscard]] bool Tap(std::string_view name) {
        // Tries again for up to 3 seconds, since a control may still be on its way in. False means
        // it could not be tapped in that time, and callers must check it or later steps act on the
        // wrong screen.
        return RunUntil([&] { return bot.TapNamed(name); }, 3);
    }

    /// Opens the panel at this tab.
    [[nodiscard]] bool OpenTab(std::string_view tab) { return Tap("Bug") && Tap(tab); }
};

TEST_F(DebugToolsTest, ThePanelsAndTheTimerExistOnlyInADebugBuild) {
    OpenLevelAfter(0);
    EXPECT_TRUE(At("Hud/Top/Timer")->IsActive());
    EXPECT_TRUE(OpenTab("PlayTab"));

    options.debugBuild = false;
    // The changed option takes a new launch to show.
    Launch();
    OpenLevelAfter(0);
    // The tools are still part of the scene here, merely switched off, hence the check for
    // inactive and not for missing.
    EXPECT_FALSE(Scenes::FindNamed("DebugTools", Inactive::Include)->IsActive());
    EXPECT_FALSE(At("Hud/Top/Timer")->IsActive());
    // One direct try: the Tap helper would spend its whole 3 seconds waiting for a button that
    // must not be there.
    EXPECT_FALSE(bot.TapNamed("Bug"));
}

TEST_F(DebugToolsTest, TheRemoteTabShowsTheCachedValuesAndWritesWhatIsChosen) {
    // As if fetched: the launch has cached the remote values by now.
    OpenLevelAfter(0);
    Saves::PeriodShowBoss.SetValue("period_2");
    Saves::PeriodGift.SetValue("gift_period_4");
    Saves::ValueBossEnd.SetValue("new_violet");
    ASSERT_TRUE(OpenTab("RemoteTab"));
    // The numbers are positions in each dropdown's list, not the numbers in the words: "period_2"
    // and "gift_period_4" both sit at 3.
    EXPECT_EQ(Choice("BossPeriod").Value(), 3);
    EXPECT_EQ(Choice("GiftPeriod").Value(), 3);
    EXPECT_EQ(Choice("BossEnd").Value(), 2);

    // Tapped as an object found by its path, because the name Choice alone would fit several rows.
    ASSERT_TRUE(RunUntil([&] { return TapOn(Tool("Window/Panel/Remote/BossPeriod/Controls/Choice")); }, 3));
    ASSERT_TRUE(Tap("period_5"));
    EXPECT_EQ(Saves::PeriodShowBoss.Value(), "period_5");

    // A word that is not among the choices leaves the choice shown as it was.
    ASSERT_TRUE(Tap("Close"));
    Saves::ValueBossEnd.SetValue("end_unknown");
    // Closing and opening again makes the tab read the saves anew, which is when it meets the
    // unknown word.
    ASSERT_TRUE(Tap("Bug"));
    EXPECT_EQ(Choice("BossEnd").Value(), 2);
    // Showing the old choice must not write it back over the value that was saved.
    EXPECT_EQ(Saves::ValueBossEnd.Value(), "end_unknown");

    // Defaults sits on the ads tab but resets the remote values as well, so the dropdowns of the
    // other tab go back to their first entry.
    ASSERT_TRUE(Tap("AdsTab") && Tap("Defaults") && Tap("RemoteTab"));
    EXPECT_EQ(Choice("BossPeriod").Value(), 0);
    EXPECT_EQ(Choice("GiftPeriod").Value(), 0);
    EXPECT_EQ(Saves::InterstitialAdsPlacementLevel.Value(), "int_after_lvl_3");
}

TEST_F(DebugToolsTest, TheAdsTabSetsPlacementsAndTheSwitchForRewardsWithoutVideos) {
    OpenLevelAfter(0);
    // 5 instead of 1 shows that the label says On for other non-zero values too; the tap then
    // writes 0.
    Saves::ForceRewardedAds.SetValue(5);
    ASSERT_TRUE(OpenTab("AdsTab"));
    EXPECT_EQ(Tool("Window/Panel/Ads/ForceRewarded/Label")->Get<Text>()->GetText(), "ForceRewarded: On");
    ASSERT_TRUE(Tap("ForceRewarded"));
    EXPECT_EQ(Saves::ForceRewardedAds.Value(), 0);
    EXPECT_EQ(Tool("Window/Panel/Ads/ForceRewarded/Label")->Get<Text>()->GetText(), "ForceRewarded: Off");

    // Each button with the save it writes and the word it leaves there. Buttons come in pairs on
    // one save, so the second of a pair has to replace the word of the first and cannot pass on a
    // leftover. The saves are held by pointer so that the value is read after the tap.
    const std::vector<std::pair<const char*, std::pair<const Saves::PrefsString*, const char*>>> buttons = {
        {"AfterWin", {&Saves::InterstitialAdsPlacementBeforeWin, "after_win"}},
        {"BeforeWin", {&Saves::InterstitialAdsPlacementBeforeWin, "before_win"}},
        {"BossAds", {&Saves::InterstitialAdsPlacementBossFreeWin, "boss_win_ads"}},
        {"BossFree", {&Saves::InterstitialAdsPlacementBossFreeWin, "boss_win_free"}},
        {"Boost42", {&Saves::ValueFinishUpgradeConfig, "boost_4_2"}},
        {"BoostOff", {&Saves::ValueFinishUpgradeConfig, "boost_off"}},
    };
    for (const auto& [button, effect] : buttons) {
        ASSERT_TRUE(Tap(button)) << button;
        EXPECT_EQ(effect.first->Value(), effect.second) << button;
    }
}

TEST_F(DebugToolsTest, APlayTabWinIsAWinAndARestartGoesOnFromTheSameLevel) {
    OpenLevelAfter(2);
    ASSERT_TRUE(OpenTab("PlayTab") && Tap("Win"));
    // Two levels were complete before, and the tester's win counts as the third.
    EXPECT_EQ(Saves::LevelComplete.Value(), 3);
    EXPECT_TRUE(RunUntil([] { return bot::Bot::Shows(PanelId::WinPanel); }));
    EXPECT_FALSE(Tool("Window")->IsActive());
    ASSERT_TRUE(bot.ReachStartScreen());

    // Moving on by nothing is the same level again, and still takes the gym's tutorial past the runner's part.
    Saves::BuildTutorialNew.SetValue(5);
    // The window closed itself after the win, so the component is looked up among inactive objects
    // and called directly instead of being tapped.
    Scenes::Find<Shimrea::RestartGameDebug>(Inactive::Include)->OnNextLevelRestartClick(0);
    // Waits for the girl as well as the panel, so the checks run once the level is up again.
    ASSERT_TRUE(RunUntil([] { return bot::Bot::Girl() && bot::Bot::Shows(PanelId::StartPanel); }));
    EXPECT_EQ(Saves::LevelComplete.Value(), 3);
    EXPECT_EQ(Saves::BuildTutorialNew.Value(), 6);

    // A skin on trial is offered for keeps first.
    Saves::SelectedTrySkinItem.SetValue("Default");
    // With a trial skin saved, the restart leads to the purchase panel first, not straight back to
    // the start screen.
    Scenes::Find<Shimrea::RestartGameDebug>(Inactive::Include)->OnRestartClick();
    EXPECT_TRUE(RunUntil([] { return bot::Bot::Shows(PanelId::TryNewSkinBuy); }));
}

TEST_F(DebugToolsTest, TheGiftTesterDressesTheSilhouetteInTurnAndSetsTheBar) {
    OpenLevelAfter(0);
    Saves::ForceRewardedAds.SetValue(1);
    ASSERT_TRUE(OpenTab("PlayTab") && Tap("Win"));
    ASSERT_TRUE(RunUntil([] { return IsShown("Win/GiftTester"); }));
    const auto& silhouette = *At("Win/Gift/Silhouette")->Get<CharacterSkinController>();
    for (const char* skin : {"Cat", "Rabbit"}) {
        ASSERT_TRUE(Tap("NextSkin"));
        // A skin takes time to load, so the id alone is not enough: the silhouette must also
        // report that loading is complete before the next tap.
        EXPECT_TRUE(RunUntil([&] { return silhouette.IsSkinFullyLoaded() && silhouette.CurrentSkinId() == skin; }));
    }
    ASSERT_TRUE(Tap("Full"));
    EXPECT_FLOAT_EQ(Saves::GiftProgress.Value(), 100);
    EXPECT_EQ(TextAt("Win/Gift/Bar/Label"), "100%");
}

TEST_F(DebugToolsTest, TheSizeButtonsMakeHerOneStepBiggerOrSmaller) {
    OpenLevelAfter(0);
    const float before = Girl().GetWeight();
    ASSERT_TRUE(OpenTab("PlayTab") && Tap("Grow") && Tap("Grow"));
    // Each tap is worth 1 of weight: two taps up make 2, and the one down afterwards leaves 1.
    EXPECT_FLOAT_EQ(Girl().GetWeight(), before + 2);
    ASSERT_TRUE(Tap("Shrink"));
    EXPECT_FLOAT_EQ(Girl().GetWeight(), before + 1);
}

TEST_F(DebugToolsTest, TheGymTabFeedsEnergyPointsAndDiamonds) {
    OpenLevelAfter(0);
    std::vector<int> energy;
    LocationEvents::OnDebugUpdateEnergy.Add([&](int amount) { energy.push_back(amount); });
    ASSERT_TRUE(OpenTab("GymTab") && Tap("AddEnergy") && Tap("TakeEnergy"));
    // The energy buttons are judged by the event they raise, +5 and then -5, and not by a stored
    // amount.
    EXPECT_THAT(energy, ElementsAre(5, -5));

    ASSERT_TRUE(Tap("AddPoints") && Tap("AddPoints") && Tap("TakePoints") && Tap("AddDiamonds"));
    // Two taps up and one down leave 50, and the label beside the buttons has to follow the same
    // number.
    EXPECT_EQ(Saves::UnaccountedPoints.Value(), 50);
    EXPECT_EQ(Tool("Window/Panel/Gym/Rating/Controls/Points")->Get<Text>()->GetText(), "50");
    EXPECT_EQ(Saves::DiamondCurrency.Value(), 100);
}

TEST_F(DebugToolsTest, TheVideoTabPlaysAHouseVideoWhileItIsOpen) {
    JournalReader journal;
    OpenLevelAfter(0);
    // The second visit shows that closing the tab ends one showing completely and that opening it
    // starts a new one: "num" goes from 1 to 2 while the creative stays the same.
    for (const int visit : {1, 2}) {
        ASSERT_TRUE(OpenTab("VideoTab"));
        RunFor(2);
        EXPECT_TRUE(Scenes::Find<MorvaneSDK::InGameAdsViewController>()->IsPlaying());
        ASSERT_TRUE(Tap("Close"));
        // Gives the closing tab time to write its "off" line before the journal is read.
        RunFor(1);
        EXPECT_THAT(
            journal.Peek("ad_ingameads", "VantorAnalytics"),
            ElementsAre(
                R"(VantorAnalytics ad_ingameads_visible {"visible":"on","placement":"debug"})",
                fmt::format(R"(VantorAnalytics ad_ingameads_show_cp {{"num":{},"creative_id":"201","source":"local"}})",
                            visit),
                R"(VantorAnalytics ad_ingameads_visible {"visible":"off","placement":"debug"})"))
            << visit;
        // Peek leaves the lines in place; taking them here lets the next visit find just its own
        // three.
        journal.Take();
    }
}

TEST_F(DebugToolsTest, TheTimerCountsTheRunInTenthsAndTurnsYellowThenRed) {
    // Minutes, seconds and tenths: the seconds are padded to two digits, the minutes are not.
    EXPECT_EQ(TimerLevelDebug::Format(0, 7, 3), "0:07:3");
    EXPECT_EQ(TimerLevelDebug::Format(2, 5, 0), "2:05:0");
    const Color white = WHITE, yellow{1, 235.0f / 255, 4.0f / 255, 1}, red{1, 0, 0, 1};
    // The cases sit on both sides of each limit: 25 still has the colour passed in, 26 to 34 are
    // yellow, and from 35 on it is red.
    for (const auto& [seconds, color] :
         std::vector<std::pair<int, Color>>{{25, white}, {26, yellow}, {34, yellow}, {35, red}, {90, red}}) {
        EXPECT_EQ(TimerLevelDebug::ColorAt(seconds, white), color) << seconds;
    }

    OpenLevelAfter(0);
    ASSERT_TRUE(bot.StartRun());
    // 7.35 lies in the middle of a tenth, so a frame more or less does not tip the reading away
    // from 3.
    RunFor(7.35);
    EXPECT_EQ(TextAt("Hud/Top/Timer"), "0:07:3");
    ASSERT_TRUE(OpenTab("PlayTab") && Tap("Win"));
    EXPECT_EQ(TimerLevelDebug::SecondsLevel(), 7);
    // The text stops before the tenth, so it matches in whichever tenth of second 7 the win falls.
    EXPECT_EQ(CountLogged("Game Timer: Level 2 0:07:"), 1);
}

TEST_F(DebugToolsTest, TheDancesGoRoundAndEndBeforeTheirNumber) {
    for (const auto& [most, dances] :
         std::vector<std::pair<int, std::vector<int>>>{{1, {0, 0, 0}}, {3, {1, 2, 0, 1}}}) {
        // The choice is kept in a save that outlasts each tester, so every case has to start from
        // 0 again.
        Saves::SkinWin.SetValue(0);
        const Ref<Object> tester =
            Spawn(fmt::format("components: [{{NextAnimationDebug: {{_maxAnimation: {}, _animatorGirl: .}}}}]", most));
        std::vector<int> seen;
        for (size_t i = 0; i < dances.size(); ++i) {
            tester->Get<Shimrea::NextAnimationDebug>()->OnClick();
            seen.push_back(Saves::SkinWin.Value());
        }
        // Each click takes the number after the saved one and wraps at the maximum: with 3, 0
        // gives 1, then 2, then 3 becomes 0, then 1. With 1 it stays at 0.
        EXPECT_EQ(seen, dances) << most;
    }
}

TEST_F(DebugToolsTest, TheBugStepsBelowTheFightersBarsWhileABattleShowsThem) {
    OpenLevelAfter(2);
    const Rect& bug = *Tool("Corner/Bug")->Get<Rect>();
    // Taken before the battle opens, as the place the bug has to return to exactly at the end.
    const Vec2 home = bug.ScreenCenter();
    UI::Instance()->Open(PanelId::FightShimrea);
    // A second for the panel to open and the bug to move before positions are compared.
    RunFor(1);
    EXPECT_THAT(bot::ToolsInTheWay(), IsEmpty());
    const Rect& bar = *FightShimreaPanel::Instance()->Owner().Find("Head/Player/Bar")->Get<Rect>();
    // The screen's y grows upwards: the bug's top is lower than the bar's bottom.
    EXPECT_LT(bug.ToScreen(bug.LocalArea().max).y, bar.ToScreen(bar.LocalArea().min).y);
    EXPECT_FLOAT_EQ(bug.ScreenCenter().x, home.x);

    // The sight sets out from the top left of its field, just below her bar, and comes back there at every turn.
    FightShimreaPanel::Instance()->GetAimGate()->OnPlayAim();
    // Kept short so that the sight is still near its starting corner, where it comes closest to
    // the bug.
    RunFor(0.05);
    EXPECT_THAT(bot::ToolsInTheWay(), IsEmpty());
    const Rect& sight = *FightShimreaPanel::Instance()->Owner().Find("Aim/Sight/Reticle")->Get<Rect>();
    EXPECT_LT(bug.ToScreen(bug.LocalArea().max).y, sight.ToScreen(sight.LocalArea().min).y);

    UI::Instance()->Open(PanelId::StartPanel);
    RunFor(1);
    EXPECT_EQ(bug.ScreenCenter(), home);
}

// What a tester's control must not lie over: a read-out to be kept in sight, unless the tools' own open panel hides
// it already.
TEST_F(DebugToolsTest, TheCheckNamesAReadOutUnderATestersControl) {
    OpenLevelAfter(0);
    // DisablerNonDebug would switch this canvas off in a normal build; the fixture's debug option
    // keeps it on. With order 60 it lies above the Hud's 5.
    const Ref<Object> tools = Spawn(R"(
name: Tools
components: [{Canvas: {order: 60}}, DisablerNonDebug]
children:
  - {name: Shade, active: false, components: [{Rect: {anchor: Fill}}, {Image: {blocks: true}}]}
  - {name: Probe, template: ui/kit/blank_button, with: {at: [0, 0], size: [200, 200]}}
)");
    const Ref<Object> hud = Spawn(R"(
name: Hud
components: [{Canvas: {order: 5}}]
children: [{name: Meter, components: [{Rect: {at: [150, 0], size: [200, 60]}}, Image, KeepInSight]}]
)");
    // The probe is 200 wide around 0 and so reaches x 100. A meter of the same width at 150 starts
    // at 50 and is covered; at 300 it starts at 200 and is clear. In the last case it is covered,
    // but the full-screen shade hides it already, so nothing is reported.
    struct Case {
        const char* what;
        Vec2 meterAt;
        bool shaded;
        std::vector<std::string> inTheWay;
    };
    for (const Case& each : {Case{"under", {150, 0}, false, {"'Probe' covers 'Hud/Meter'"}},
                             Case{"beside", {300, 0}, false, {}}, Case{"behind the panel", {150, 0}, true, {}}}) {
        hud->Find("Meter")->Get<Rect>()->SetAnchoredPosition(each.meterAt);
        tools->Find("Shade")->SetActive(each.shaded);
        RunFor(0.1);
        EXPECT_EQ(bot::ToolsInTheWay(), each.inTheWay) << each.what;
    }
}

class GymDebugTest : public GymTest {
protected:
    GymDebugTest() { options.debugBuild = true; }

    [[nodiscard]] bool Tap(std::string_view name) {
        return RunUntil([&] { return bot.TapNamed(name); }, 3);
    }
    // Searches the scene the avatar stands in, so it works only once the gym has been entered.
    static Ref<Object> Gym(std::string_view path) { return bot::GymVisitor::Avatar()->GetScene()->Root().Find(path); }
};

TEST_F(GymDebugTest, TheCameraPanelTunesTheCamerasTurnsTheGymAndHurriesItsMachines) {
    EnterWith(4);
    ASSERT_TRUE(Tap("CameraTools"));
    EXPECT_EQ(TextAt("GymDebug/Window/Camera/Controls/Name"), "Follow");

    // Set from code, the slider still has to tell its listeners, or neither the camera nor the
    // number beside it would change.
    Gym("GymDebug/Window/FieldOfView/Controls/Slider")->Get<Slider>()->SetValue(50);
    EXPECT_FLOAT_EQ(Gym("Cameras/Follow")->Get<VirtualCamera>()->fieldOfView, 50);
    EXPECT_EQ(TextAt("GymDebug/Window/FieldOfView/Controls/Value"), "50");

    ASSERT_TRUE(Tap("NextCamera"));
    EXPECT_EQ(TextAt("GymDebug/Window/Camera/Controls/Name"), "Battle");
    // Stepping on switches the former camera's object off, besides changing the name shown.
    EXPECT_FALSE(Gym("Cameras/Follow")->IsActive());

    const auto& meta = *Assets::Load<Shimrea::MetaConfig>("meta");
    ASSERT_TRUE(Tap("Isometric"));
    EXPECT_TRUE(meta.MetaRotation());
    EXPECT_NEAR(Gym("Cameras")->LocalEuler().y, 40, 1e-3);
    // The flag lives in a config asset, not in the scene, so the second tap also leaves the asset
    // as it should be for whoever reads it next.
    ASSERT_TRUE(Tap("Isometric"));
    EXPECT_FALSE(meta.MetaRotation());

    // The first switch puts her among the guests, the second takes her back.
    Object& avatar = bot::GymVisitor::Avatar()->Owner();
    ASSERT_TRUE(Tap("Layer"));
    EXPECT_EQ(avatar.GetLayer(), Layer::Named("Guest"));
    ASSERT_TRUE(Tap("Layer"));
    EXPECT_EQ(avatar.GetLayer(), Layer::Named("Player"));

    ASSERT_TRUE(Tap("Guests"));
    const auto trainings = Serializer::Load<SaveFacilityDatas>(DATA_TRAINING_SAVE);
    // Stops here if no save could be loaded, because the next line reads through the result.
    ASSERT_TRUE(trainings);
    EXPECT_THAT(trainings->facilityDataList, Contains(Field(&FacilityData::NameTraining, "CardioZone")));
}

}  // namespace
