/*
 * Plays boss levels from the start of the run to the screens after the battle, through a bot that
 * taps like a player, and checks saves, texts and journal entries against worked-out amounts. A
 * test sets up level files, remote values and video outcomes first, since the level reads them
 * when it opens. It then chooses how well the bot times its blows, plays until a screen shows, and
 * drives the reward wheel itself. Battle and wheel are looked up in the running scene, so such
 * checks must come while their screen or level is there.
 */
#include <fstream>

#include "engine/ui/image.h"
#include "player/skins/character_skin_controller.h"
#include "runner/battle/fight_shimrea_system.h"
#include "runner/battle/shimrea_human.h"
#include "screens/results/bonus_gate_win.h"
#include "support/bot/basic_skills.h"
#include "support/bot/battle_skills.h"
#include "support/journal_reader.h"
#include "support/screens_test.h"

using namespace engine;
using bot::Bot;
using bot::Form;
using platform::AdFormat;
using platform::AdOutcome;

namespace {

// Keeps what the tests share: short levels, remote values, and waits that hand control back at the
// moment a test wants to look.
class BossBattleTest : public ScreensTest {
protected:
    /// Makes every level a few steps long.
    void ShortenLevels() {
        // The finish at 10 and the road scaled to 10 belong together; change one and the run no
        // longer ends where the road does.
        WriteAsset("levels/short.yaml",
                   "template: track/level\nwith: {finish: [0, 0, 10]}\n"
                   "children: [{template: track/road, scale: [1, 1, 10]}]\n");
        // With one level in the list, tests can open the third, sixth or fifteenth and still get
        // the short one.
        WriteAsset("settings/levels.yaml", "type: LevelSettings\nlevels: [levels/short]\n");
    }

    /// As they are from the launch after the one that fetched them.
    void SetRemoteArena(int period, const std::string& decoration) {
        // For 1 and "end_old" the doubled braces come out as {"boss_fight_change_period": 1,
        // "boss_end": "end_old"}. The same pair goes into the saves below, so file and saves
        // agree.
        std::ofstream(options.dataDir / "remote-config.json")
            << fmt::format(R"({{"boss_fight_change_period": {}, "boss_end": "{}"}})", period, decoration);
        Saves::BossFightChangePeriod.SetValue(period);
        Saves::ValueBossEnd.SetValue(decoration);
    }

    /// Leaves the screens that follow the battle to the test.
    void FightIn(Form form) { bot.screenSkills = {bot::AnswerServices, bot::TimeGauge(form), bot::TimeAim(form)}; }

    // A screen may already show beneath an ad, so this also waits until no service covers it; taps
    // and checks made earlier would meet the ad.
    [[nodiscard]] bool PlayTo(PanelId screen) {
        return bot.PlayUntil([screen] { return Bot::Shows(screen) && !bot::IsCoveredByService(); });
    }

    /// Wins the sixth level as a player who has had her free reward.
    void WinSecondBoss() {
        ShortenLevels();
        Saves::OpenLocation.SetValue(1);
        OpenLevelAfter(5);
        FightIn(Form::Best);
        // A failed assertion here leaves this helper alone, which is why callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(bot.StartRun() && PlayTo(PanelId::WinGate));
    }

    // The skill is tried again on every check until it reports that it stopped the wheel on the
    // multiplier. False means that the limit of 15 ran out first.
    [[nodiscard]] bool StopWheel(int multiplier) {
        return bot.PlayUntil([&] { return bot::StopWheelOn(multiplier)(bot); }, 15);
    }

    // Holds on to the girl of the current attempt and waits until she is gone and another stands
    // in her place. Call it while the old attempt is still there, or the wait is for the wrong
    // change.
    [[nodiscard]] bool ReachNextAttempt() {
        const auto girl = Bot::Girl();
        return bot.PlayUntil([&] { return !girl && Bot::Girl(); });
    }

    JournalReader journal;

    // Looked up anew on each call, so the result stays right after a relaunch or another level.
    static FightShimreaSystem& Battle() { return *Scenes::Find<FightShimreaSystem>(); }
    static Shimrea::BonusGateWin& Wheel() { return *Scenes::Find<Shimrea::BonusGateWin>(); }
    static std::string EnemySkin() { return Battle().Enemy().Get<CharacterSkinController>()->CurrentSkinId(); }
};

TEST_F(BossBattleTest, TheThirdLevelEndsInABattleWhoseFirstWinIsMultipliedForFree) {
    OpenLevelAfter(2);
    FightIn(Form::Best);
    ASSERT_TRUE(bot.StartRun() && PlayTo(PanelId::FightShimrea));
    const int coins = Saves::SoftCurrency.Value();
    const int enemyHealth = TruncateToInt(Battle().Enemy().GetMaxHP());
    EXPECT_EQ(TextAt("Battle/Head/Player/Bar"), "120");
    EXPECT_GE(enemyHealth, 132);
    EXPECT_LE(enemyHealth, 144);
    EXPECT_TRUE(IsShown("Battle/Gauge/Menu"));
    EXPECT_FALSE(IsShown("Battle/Aim/Sight"));
    EXPECT_FALSE(IsShown("Battle/Head/Player/Damage") || IsShown("Battle/Head/Enemy/Damage")) << "a boss sets none";

    // The best sector takes 34 percent, and 6 more on an easy level.
    ASSERT_TRUE(bot.PlayUntil([] { return Battle().Player().GetHP() < 120; }));
    // Whole-number division drops the fraction: 132 health gives a blow of 52 and leaves 80, while
    // 140 gives 56 and leaves 84. The bar is thus about 0.6 full either way.
    const int blow = enemyHealth * 40 / 100;
    EXPECT_EQ(TextAt("Battle/Head/Enemy/Bar"), std::to_string(enemyHealth - blow));
    EXPECT_NEAR(At("Battle/Head/Enemy/Bar/Fill")->Get<Image>()->FillAmount(), 0.6f, 0.01f);
    EXPECT_NEAR(120 - Battle().Player().GetHP(), 22, 4);

    ASSERT_TRUE(PlayTo(PanelId::WinGate));
    EXPECT_THAT(journal.Peek("boss_fight_result"),
                testing::ElementsAre(R"(AppMetrica boss_fight_result {"boss_fight_butt":1})"));
    EXPECT_THAT(journal.Take("level_finish"), testing::Contains(testing::HasSubstr(R"("result":"boss_win")")));
    EXPECT_EQ(Saves::LevelComplete.Value(), 3);
    EXPECT_EQ(Saves::SoftCurrency.Value(), coins + 100);
    EXPECT_EQ(CountShown("int_win"), 1);
    RunFor(3);
    // By now a refusal would be on offer in a paid round; the free reward has none.
    EXPECT_FALSE(bot.TapNamed("NoThanks"));

    ASSERT_TRUE(StopWheel(5) && ReachNextAttempt());
    // The 100 already paid for the win count towards the five times 100, so 400 more arrive here.
    EXPECT_EQ(Saves::SoftCurrency.Value(), coins + 500);
    EXPECT_EQ(Saves::HardCurrency.Value(), 0);
    EXPECT_EQ(Saves::LevelBossHammer.Value(), 0);
    EXPECT_EQ(CountShown("boss_get_coins"), 0);
}

TEST_F(BossBattleTest, BadTimingLosesEitherBattleAndGoodTimingThenWinsIt) {
    ShortenLevels();
    SetRemoteArena(1, "end_old");
    int wins = 0;
    for (const auto& [level, kind] : {std::pair{3, FinishType::AssFight}, std::pair{6, FinishType::PalmFight}}) {
        SCOPED_TRACE(level);
        // The first round uses the game already running; the second needs a fresh launch to open
        // another level.
        if (wins > 0) Launch();
        OpenLevelAfter(level - 1);
        FightIn(Form::Worst);
        // Drops what was written before this fight, so that the checks below meet its entries
        // alone.
        journal.Take();
        ASSERT_TRUE(bot.StartRun() && PlayTo(PanelId::LosePanel));
        EXPECT_EQ(Battle().GetFinishType(), kind);
        const char* hand = kind == FinishType::PalmFight ? "boss_fight_hand" : "boss_fight_butt";
        EXPECT_THAT(journal.Peek("boss_fight_result"),
                    testing::ElementsAre(fmt::format(R"(AppMetrica boss_fight_result {{"{}":0}})", hand)));
        EXPECT_THAT(journal.Take("level_finish"), testing::Contains(testing::HasSubstr("boss_not_defeated")));
        // The number follows the wins so far: Enemy_1 at level 3, and Enemy_2 at level 6 once the
        // first boss is beaten.
        EXPECT_EQ(EnemySkin(), fmt::format("Enemy_{}", wins + 1));
        EXPECT_EQ(Battle().Player().GetHP(), 0);
        EXPECT_EQ(Saves::LevelComplete.Value(), level - 1);

        // Replaces the badly timed skills and brings back those for the screens after the battle,
        // so the same level can be won and left.
        bot.screenSkills = bot::AllScreenSkills();
        const bot::Attempt retry = bot.PlayLevel();
        EXPECT_TRUE(retry.won && retry.ended);
        // Counts wins of both kinds of fight, in spite of its name: 1 after the first, 2 after the
        // palm fight.
        EXPECT_EQ(Saves::FightAssComplete.Value(), ++wins);
    }
}

TEST_F(BossBattleTest, AfterTwoSkippedVideosTheWheelPaysExactlyTheHammersThatItStoppedOn) {
    Mediation().outcomes[AdFormat::Rewarded] = AdOutcome::Skipped;
    ASSERT_NO_FATAL_FAILURE(WinSecondBoss());
    EXPECT_EQ(Saves::SoftCurrency.Value(), 100);
    EXPECT_EQ(Saves::HardCurrency.Value(), 2);

    // Two stops in a row work because a skipped video sets the wheel swinging again.
    ASSERT_TRUE(StopWheel(5) && StopWheel(2));
    ASSERT_TRUE(RunUntil([] { return Wheel().IsSwinging() && !bot::IsCoveredByService(); }));
    EXPECT_EQ(Saves::HardCurrency.Value(), 2);

    // Without a set outcome the next video is watched to its end and pays.
    Mediation().outcomes.clear();
    journal.Take();
    ASSERT_TRUE(StopWheel(3) && ReachNextAttempt());
    EXPECT_EQ(CountShown("boss_get_hammers"), 3);
    EXPECT_THAT(journal.Take("get_hammers_on_boss_defeated"),
                testing::ElementsAre(R"(AppMetrica get_hammers_on_boss_defeated {"amount":3})",
                                     R"(VantorAnalytics get_hammers_on_boss_defeated {"amount":3})"));
    // The 2 hammers from the win become 2 * 3 = 6, though the journal gives the multiplier, 3, as
    // the amount.
    EXPECT_EQ(Saves::HardCurrency.Value(), 6);
    EXPECT_EQ(Saves::SoftCurrency.Value(), 100);
    EXPECT_EQ(Saves::LevelBossHammer.Value(), 1);
}

// The button is lit while there is a video for the hammers that it offers, which the game asks after.
TEST_F(BossBattleTest, TheHammerButtonWaitsForAHammerVideo) {
    ASSERT_NO_FATAL_FAILURE(WinSecondBoss());
    journal.Take();
    RunFor(3);
    const auto asked = journal.Peek();
    EXPECT_THAT(asked, testing::Contains(testing::HasSubstr(R"("placement":"boss_get_hammers")")));
    EXPECT_THAT(asked, testing::Not(testing::Contains(testing::HasSubstr("boss_get_coins"))));
}

TEST_F(BossBattleTest, ARewardThatComesLongAfterItsVideoIsPaidWhereTheNeedleIsThenAndEndsTheScreen) {
    Mediation().outcomes[AdFormat::Rewarded] = AdOutcome::LateReward;
    Mediation().lateRewardDelay = 1.5f;
    ASSERT_NO_FATAL_FAILURE(WinSecondBoss());
    ASSERT_TRUE(StopWheel(3));
    ASSERT_TRUE(RunUntil([] { return Wheel().IsSwinging() && !bot::IsCoveredByService(); }));
    // The video has closed but its reward is still on the way, so nothing may have been paid yet.
    EXPECT_EQ(Saves::HardCurrency.Value(), 2);

    ASSERT_TRUE(RunUntil([] { return Saves::HardCurrency.Value() > 2; }, 5));
    EXPECT_FALSE(Wheel().IsSwinging());
    const int hammers = Saves::HardCurrency.Value();
    // The needle has moved on since the stop, so the sector can't be foretold: 2 hammers times 2,
    // 3 or 5.
    EXPECT_THAT(hammers, testing::AnyOf(4, 6, 10));
    RunFor(1);
    EXPECT_EQ(TextAt("BossWin/Pay/Amount"), std::to_string(hammers));
    ASSERT_TRUE(ReachNextAttempt());
    // The same total after the screen closes shows that the late reward is paid once.
    EXPECT_EQ(Saves::HardCurrency.Value(), hammers);
    EXPECT_EQ(Saves::LevelBossHammer.Value(), 1);
}

TEST_F(BossBattleTest, WithoutVideosTheWheelStillStopsAndNoThanksLeadsOn) {
    Mediation().outcomes[AdFormat::Rewarded] = AdOutcome::NoFill;
    ASSERT_NO_FATAL_FAILURE(WinSecondBoss());
    ASSERT_TRUE(StopWheel(5));
    RunFor(3);
    // Unlike after a skipped video, the wheel stays still here, and refusing is the way out.
    EXPECT_FALSE(Wheel().IsSwinging());

    ASSERT_TRUE(bot.TapNamed("NoThanks"));
    ASSERT_TRUE(RunUntil([] { return Bot::Shows(PanelId::StartPanel); }));
    EXPECT_EQ(Saves::HardCurrency.Value(), 2);
    EXPECT_EQ(Saves::LevelBossHammer.Value(), 1);
}

TEST_F(BossBattleTest, WithTheInterstitialAfterTheWinTheFreeRewardClosesWithIt) {
    std::ofstream(options.dataDir / "remote-config.json") << R"({"ad_placement": "int_after_win"})";
    Saves::InterstitialAdsPlacementBeforeWin.SetValue("int_after_win");
    ShortenLevels();
    OpenLevelAfter(2);
    FightIn(Form::Best);
    ASSERT_TRUE(bot.StartRun() && PlayTo(PanelId::WinGate));
    ASSERT_TRUE(StopWheel(5));
    // Checked before leaving the screen, so that the interstitial counted below is known to come
    // with the closing.
    EXPECT_EQ(CountShown("complete_show_interstitial"), 0);

    ASSERT_TRUE(ReachNextAttempt());
    EXPECT_EQ(CountShown("complete_show_interstitial"), 1);
    EXPECT_EQ(CountShown("int_win"), 0);
}

TEST_F(BossBattleTest, RemoteValuesChooseTheArenaAndItsDecoration) {
    struct Case {
        int level;
        const char* remote;
        FinishType kind;
        std::string decoration;
    };
    ShortenLevels();
    // With a period of 2 the kind changes after every second boss. Bosses one to five, at levels 3
    // to 15, go ass, ass, palm, palm, ass; the cases start from the second.
    for (const Case& boss :
         {Case{6, "new_blue", FinishType::AssFight, "Blue"}, Case{9, "new_violet", FinishType::PalmFight, "Violet"},
          Case{12, "end_old", FinishType::PalmFight, "Classic"},
          Case{15, "end_old", FinishType::AssFight, "Classic"}}) {
        SCOPED_TRACE(boss.level);
        Launch();
        SetRemoteArena(2, boss.remote);
        OpenLevelAfter(boss.level - 1);
        // The run isn't started: a few steps are enough for the arena to stand in the level.
        Step(3);
        EXPECT_EQ(Battle().GetFinishType(), boss.kind);
        for (const std::string each : {"Classic", "Blue", "Violet"}) {
            // Going through all three names also proves that the decorations not chosen are
            // switched off.
            EXPECT_EQ(Battle().Owner().Find("Stage/Floor" + each)->IsActive(), each == boss.decoration);
            EXPECT_EQ(Battle().Owner().Find("Stage/Stands" + each)->IsActive(), each == boss.decoration);
        }
    }
}

TEST_F(BossBattleTest, AnOpponentWithoutSkinsFightsInTheDefaultOne) {
    ShortenLevels();
    WriteAsset("templates/battle/arena_palm.yaml",
               "template: battle/arena_gauge\nwith: {\"Stage/EnemyMark/Enemy:ShimreaEnemy._skinsIds\": []}\n");
    // A period of 1 makes the sixth level a palm fight, which is what brings the rewritten
    // template into play.
    SetRemoteArena(1, "end_old");
    OpenLevelAfter(5);
    ASSERT_TRUE(bot.StartRun() && PlayTo(PanelId::FightShimrea));
    EXPECT_TRUE(bot.PlayUntil([] { return Battle().Player().GetHP() < 120; }, 15));
    EXPECT_EQ(EnemySkin(), "Default");
    EXPECT_EQ(CountLogged("Number of skins is zero."), 1);
}

}  // namespace
