/*
 * Checks the start screen: the strip of levels, the touch that starts a run, the currency counters
 * and the two upgrades. Most cases set Saves directly and then look at the texts and objects on
 * show, while starts are counted through a listener on OnGameStart. Money formatting, which needs
 * no screen, is tested on its own at the end.
 */
#include "engine/animation/animator.h"
#include "foundation/utils/money_format.h"
#include "screens/menu/start_game_logic.h"
#include "support/journal_reader.h"
#include "support/screens_test.h"

using namespace engine;

namespace {

class StartScreenTest : public ScreensTest {
protected:
    /// Each cell's number, or B for a boss; then + if it is lit and * if it bounces.
    static std::string DescribeStrip() {
        // Turns the cells into one line that can be compared whole. A cell without TextLevel is a
        // boss; a lit, bouncing first level gives "1+*".
        std::vector<std::string> words;
        for (const auto& cell : At("Start")->GetAllInChildren<LevelPanleInfo>()) {
            words.push_back(fmt::format("{}{}{}", cell->TextLevel ? cell->TextLevel->GetText() : "B",
                                        cell->ImageLevel->GetSprite() == cell->OnSprite ? "+" : "",
                                        cell->Animator->StateName() == "Play" ? "*" : ""));
        }
        return fmt::to_string(fmt::join(words, " "));
    }

    static Vec2 Middle() { return Screen::Size() * 0.5f; }
};

TEST_F(StartScreenTest, TheStripShowsTheLevelsInSixes) {
    struct Case {
        int complete;
        const char* period;
        const char* strip;
        float width;
    };
    OpenLevelAfter(0);
    // A page holds six levels: with 5 finished it still starts at 1, with 6 it starts at 7. Bosses
    // stand at multiples of the period, so period_5 puts one at 10. The strip measures 700 with
    // two bosses and 680 with one.
    for (const Case& each : {Case{0, "period_3", "1+* 2 B 4 5 B", 700}, Case{5, "period_4", "1+ 2+ 3+ B+ 5+ 6+*", 680},
                             Case{6, "period_5", "7+* 8 9 B 11 12", 680}}) {
        Saves::LevelComplete.SetValue(each.complete);
        Saves::PeriodShowBoss.SetValue(each.period);
        // The strip is redrawn on this event, so both saved values are set before it.
        GameEvents::OnRestartGame();
        RunFor(0.5);
        EXPECT_EQ(DescribeStrip(), each.strip);
        EXPECT_EQ(TextAt("Start/Top/Level"), fmt::format("LEVEL {}", each.complete + 1));
        const auto cells = At("Start/Top/Strip")->Children();
        EXPECT_NEAR(cells.back()->LocalPosition().x - cells.front()->LocalPosition().x, each.width, 0.1);
    }
}

TEST_F(StartScreenTest, OneTouchStartsTheRunAndKeepsHerRunning) {
    OpenRoadWith("");
    const auto starts = Count(GameEvents::OnGameStart);
    Tap(Middle());
    // Touches are ignored for a short while after the screen opens, so this tap must start
    // nothing.
    EXPECT_EQ(*starts, 0) << "too soon";

    RunFor(0.4);
    const float startLine = GirlPosition().z;
    // The finger only goes down here: with instant start the press is enough, and no release is
    // needed.
    Press(Middle());
    EXPECT_EQ(*starts, 1);
    RunFor(1);
    EXPECT_GT(GirlPosition().z, startLine + 3);

    // Called directly while she is already running, to show that a late tap raises no second
    // start.
    At("Start")->Get<StartGameLogic>()->OnTapToPlay();
    EXPECT_EQ(*starts, 1);
}

TEST_F(StartScreenTest, WithoutInstantStartOnlyAWholeTapAfterTheBlockCounts) {
    OpenLevelAfter(0);
    RunFor(0.5);
    Saves::InstantStart.SetValue(false);
    const auto starts = Count(GameEvents::OnGameStart);
    // Closing the meta screen starts the block again. The first press falls inside it, so its
    // release half a second later does not count although the block is over by then. Only a press
    // and release that both come afterwards start the run.
    GameEvents::OnCloseMeta();
    Press(Middle());
    RunFor(0.5);
    Release();
    Press(Middle());
    EXPECT_EQ(*starts, 0);
    Release();
    EXPECT_EQ(*starts, 1);
}

TEST_F(StartScreenTest, TheHammersShowOnlyOnceTheBossesPayThem) {
    OpenLevelAfter(4);
    EXPECT_FALSE(IsShown("Start/Top/Hammers"));
    EXPECT_TRUE(IsShown("Start/Top/Coins"));
    Saves::LevelComplete.Add(1);
    // Read without a step in between, so the counter must appear as soon as the fifth level is
    // saved.
    EXPECT_TRUE(IsShown("Start/Top/Hammers"));
}

TEST_F(StartScreenTest, CountersFollowTheirBalancesEvenWhileHidden) {
    const auto counters = Spawn(
        "children: [{template: ui/parts/coins}, {template: ui/parts/hammers}, "
        "{template: ui/parts/dollars}]");
    Step();
    const auto icon = counters->Find("Coins/Icon");
    // Stands for a bounce cut short: hiding the counters must bring the icon back to its normal
    // size.
    icon->SetLocalScale(Vec3(2));
    counters->SetActive(false);
    EXPECT_EQ(icon->LocalScale(), Vec3(1));

    Saves::SoftCurrency.SetValue(99999);
    Saves::HardCurrency.SetValue(10000);
    Saves::DollarCurrency.SetValue(100000);
    std::vector<std::string> labels;
    // The counters are still hidden, so inactive objects have to be included or the list would be
    // empty.
    for (const auto& text : counters->GetAllInChildren<Text>(Inactive::Include)) labels.push_back(text->GetText());
    // The coins stay written out at 99999, while the hammers are already shortened at 10000.
    EXPECT_THAT(labels, testing::ElementsAre("99999", "10k", "100k"));
}

TEST_F(StartScreenTest, AnUpgradeIsBoughtWithCoinsOrWithOneVideoALevel) {
    JournalReader journal;
    OpenLevelAfter(0);
    EXPECT_FALSE(IsShown("Start/Upgrades/PushForce/Video")) << "the dearer one offers the video";
    ASSERT_TRUE(bot.TapNamed("Video"));
    RunFor(WHOLE_VIDEO);
    EXPECT_EQ(Saves::LevelUpgradeWalls.Value(), 2);
    EXPECT_EQ(CountShown("skill_distance_upgrade"), 1);
    EXPECT_TRUE(IsHeard("upgrade"));
    // One video uses up the offer for both upgrades on this level; what follows is bought with
    // coins.
    EXPECT_FALSE(IsShown("Start/Upgrades/Walls/Video") || IsShown("Start/Upgrades/PushForce/Video"));

    Saves::SoftCurrency.SetValue(250);
    ASSERT_TRUE(bot.TapNamed("PushForce"));
    EXPECT_EQ(Saves::LevelUpgradePushForce.Value(), 2);
    // 250 coins less a price of 200 leave 50.
    EXPECT_EQ(Saves::SoftCurrency.Value(), 50);
    EXPECT_THAT(journal.Peek("upgrade"),
                testing::ElementsAre(
                    R"(AppMetrica upgrade {"skill_name":"distance","skill_level_number":2,"skill_pay_type":"ads"})",
                    R"(AppMetrica upgrade {"skill_name":"damage","skill_level_number":2,"skill_pay_type":"coins"})"));
}

TEST(MoneyFormatTest, ShortensWithExactRounding) {
    // 1005 must give 1.01k, although 1.005 as a double lies just below the half and would round
    // down. The unit is chosen before rounding, so 999999 becomes 1000k and not 1m. Beyond the
    // last unit the number simply grows, as in 2000q.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0"},          {999, "999"},      {1005, "1.01k"},       {123456, "123.46k"},
        {999999, "1000k"}, {2500000, "2.5m"}, {2147483647, "2.15b"}, {2'000'000'000'000'000'000, "2000q"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(FormatMoney(value), text);
}

}  // namespace
