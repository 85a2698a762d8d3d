/*
 * Checks the game's own events: their exact form, who receives them, and when they are summed,
 * dropped or sent only once. Game code calls either EventsAnalytics, whose events go to AppMetrica
 * and in some cases to VantorAnalytics too, or the functions for screens, progress and tutorial,
 * whose events go to VantorAnalytics. Some numbers, such as the level, come from Saves and not
 * from the caller, so a test sets them first.
 */
#include "foundation/saves/saves.h"
#include "runner/battle/finish_type.h"
#include "sdk/analytics/events_analytics_screens.h"
#include "sdk/analytics/events_meta_progress.h"
#include "sdk/analytics/events_meta_tutorial.h"
#include "sdk/analytics_test.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using GameAnalyticsTest = AnalyticsTest;

// Dashboards depend on the names, the types and the order.
TEST_F(GameAnalyticsTest, EachEventKeepsItsFormAndItsReceivers) {
    using namespace EventsMetaProgress;
    using EventsAnalyticsScreens::Screen;
    StartWithEmptyJournal();
    // Six levels done means that level 7 is being played, the number in the events below; only
    // show_apply_new_skin carries the 6 itself. The two upgrade levels come back further down in
    // meta_upgrade_damage and meta_upgrade_health.
    Saves::LevelComplete.SetValue(6);
    Saves::LevelCountTapToPlay.SetValue(11);
    Saves::LevelUpgradeDamageLocationLvl.SetValue(3);
    Saves::LevelUpgradeHealthLocationLvl.SetValue(4);

    EventsAnalytics& events = Events();
    // One call writes three lines: the failed level for both vendors, then the finish. A win turns
    // this round, with the finish first and the completed level after it.
    events.AnalyticsEventBossNotDefeated();
    events.AnalyticsEventBossWin();
    // The finish type picks the key, boss_fight_hand or boss_fight_butt, and the outcome becomes 1
    // or 0.
    events.AnalyticsEventBossFightResult(FinishType::PalmFight, true);
    events.AnalyticsEventBossFightResult(FinishType::AssFight, false);
    events.AnalyticsEventBossHammersMultiplier(3);
    // The fields do not follow the arguments: the event puts the level before the way of paying.
    events.AnalyticsEventUpgrade("damage", "ads", 2);
    events.AnalyticsEventFinishUpgrade("closed");
    events.AnalyticsEventChangeSkin();
    events.AnalyticsEventTryNewSkin("skin_try");
    events.AnalyticsEventApplyNewSkin("skin_rejected");
    events.AnalyticsEventMetaExit(true, "money+ads", false, true, false);
    events.AnalyticsEventMetaSimulator(4, 1);
    events.AnalyticsEventMetaUpgrade("cooler", "dollars", 5);
    events.AnalyticsEventHeroMetaUpgrade("health", "ads", 6);
    events.AnalyticsEventMetaDuel("meta_duel_fight", "duel_win", 8, 0);
    EXPECT_THAT(
        journal.Take(),
        ElementsAre(R"(VantorAnalytics game_fail_level {"level_number":7,"level_id":"7"})",
                    R"(AppMetrica game_fail_level {"level_number":7,"level_id":"7"})",
                    R"(AppMetrica level_finish {"level_number":7,"level_count":11,"result":"boss_not_defeated"})",
                    R"(AppMetrica level_finish {"level_number":7,"level_count":11,"result":"boss_win"})",
                    R"(VantorAnalytics game_complete_level {"level_number":7,"level_id":"7"})",
                    R"(AppMetrica game_complete_level {"level_number":7,"level_id":"7"})",
                    R"(AppMetrica boss_fight_result {"boss_fight_hand":1})",
                    R"(AppMetrica boss_fight_result {"boss_fight_butt":0})",
                    R"(AppMetrica get_hammers_on_boss_defeated {"amount":3})",
                    R"(VantorAnalytics get_hammers_on_boss_defeated {"amount":3})",
                    R"(AppMetrica upgrade {"skill_name":"damage","skill_level_number":2,"skill_pay_type":"ads"})",
                    R"(AppMetrica boost_upgrade {"action":"closed"})", R"(AppMetrica shop {"skin_change":"coins"})",
                    R"(AppMetrica show_try_new_skin {"level_number":7,"result":"skin_try"})",
                    R"(AppMetrica show_apply_new_skin {"level_number":6,"result":"skin_rejected"})",
                    R"(AppMetrica meta_exit {"area_unlocked":1,"building":"money+ads","upgrade":0,"collect_money":1,)"
                    R"("cooler_upload":0})",
                    R"(AppMetrica simulator_built {"simulator_number":4,"build_for_ads":1})",
                    R"(AppMetrica meta_upgrade {"meta_upgrade_name":"cooler","meta_upgrade_lvl_number":5,)"
                    R"("meta_upgrade_pay_type":"dollars"})",
                    R"(AppMetrica meta_hero_upgrade {"meta_hero_upgrade_name":"health","meta_hero_upgrade_lvl":6,)"
                    R"("meta_hero_upgrade_pay_type":"ads"})",
                    R"(AppMetrica meta_duel_fight {"result":"duel_win","win_hits_count":8,"lose_hits_count":0})"));

    EventsAnalyticsScreens::ScreenOpenEvent(Screen::meta_battle, true);
    // A value without a name in the enum is sent as its number.
    EventsAnalyticsScreens::ScreenActionEvent(Screen{42}, "music_on");
    ReportAssistant();
    ReportPutBottles(1, 2);
    ReportOpenZone(1, 2);
    ReportBuild(1, 2);
    // True is sent as money and false as rewarded; the level is read from the saves, 3 and 4 here.
    ReportUpgradeDamage(true);
    ReportUpgradeHealth(false);
    ReportStartBattle(1, 2, 3, 4, 5);
    ReportLoseBattle(1, 2, -3, 4, 5);
    EXPECT_THAT(journal.Take(),
                ElementsAre(R"(VantorAnalytics screen_show {"screen":"meta_battle","level_number":7})",
                            R"(VantorAnalytics screen_action {"screen":"42","action":"music_on"})",
                            R"(VantorAnalytics meta_assistant {})",
                            R"(VantorAnalytics meta_add_in_cooler {"bottles_needed":1,"bottles_add":2})",
                            R"(VantorAnalytics meta_open_zone {"hammer_needed":1,"hammer_available":2})",
                            R"(VantorAnalytics meta_build {"money_needed":1,"money_available":2})",
                            R"(VantorAnalytics meta_upgrade_damage {"level":3,"type_upgrade":"money"})",
                            R"(VantorAnalytics meta_upgrade_health {"level":4,"type_upgrade":"rewarded"})",
                            R"(VantorAnalytics meta_start_battle {"number_battle":1,"user_damage":2,"user_health":3,)"
                            R"("opponent_damage":4,"opponent_health":5})",
                            R"(VantorAnalytics meta_lose_battle {"number_battle":1,"get_money":2,"get_rating":-3,)"
                            R"("total_rating":4,"position":5})"));
}

TEST_F(GameAnalyticsTest, EventsBeforeTheSdkHasStartedAreLostAndASecondReporterRemovesItself) {
    // Only the reporter is spawned and the SDK is not started yet, so the event that follows has
    // no receiver and is not kept for later.
    Spawn("components: [EventsAnalytics]");
    Step();
    Events().AnalyticsEventMetaEnter();
    const Ref<Object> second = Spawn("components: [EventsAnalytics]");
    StartSdk();
    // The reference turns false once its object is destroyed; the first reporter goes on working,
    // as the event below shows.
    EXPECT_FALSE(second);
    EXPECT_THAT(journal.Take("meta_"), IsEmpty());

    Events().AnalyticsEventMetaEnter();
    EXPECT_THAT(journal.Take(), ElementsAre(R"(AppMetrica meta_enter {"level_number":1})"));
}

TEST_F(GameAnalyticsTest, PickupsAreSummedUntilFiveQuietSecondsOfGameTime) {
    StartWithEmptyJournal();
    EventsMetaProgress::ReportGetBottles(1);
    // Each pickup restarts the wait for money, so gaps of 3 seconds never reach 5 and the sum
    // grows to 60. Bottles have a wait of their own, which runs out during this loop.
    for (const int money : {10, 20, 30}) {
        EventsMetaProgress::ReportGetMoney(money);
        RunFor(3);
    }
    EXPECT_THAT(journal.Take("meta_"), ElementsAre(R"(VantorAnalytics meta_get_bottles {"count_bottles":1})"));

    // Stopped game time does not count. The wait stands at 3 seconds after the loop, at 4.9 after
    // the next 1.9 and at 5.1 after 0.2 more, which sends the 60.
    Time::SetScale(0);
    RunFor(5);
    Time::SetScale(1);
    RunFor(1.9);
    EXPECT_THAT(journal.Take("meta_"), IsEmpty());
    RunFor(0.2);
    // The sum has started again from zero, so this goes out as 7 and not 67.
    EventsMetaProgress::ReportGetMoney(7);
    RunFor(5.1);
    EXPECT_THAT(journal.Take("meta_"), ElementsAre(R"(VantorAnalytics meta_get_money {"count_money":60})",
                                                   R"(VantorAnalytics meta_get_money {"count_money":7})"));
}

TEST_F(GameAnalyticsTest, ATutorialStepIsReportedOnceAnInstall) {
    using namespace EventsMetaTutorial;
    // A step is marked only when it could be reported; a mark made here would keep the step from
    // ever being sent.
    ReportStepComplete(GYM_ENTER);
    EXPECT_FALSE(AlreadyReported(GYM_ENTER)) << "Nobody was there to report it";

    StartAnalytics();
    ReportStepComplete(GYM_ENTER);
    ReportStepComplete(GYM_ENTER);
    // The mark outlives the launch, so of the four reports made with the SDK running only the
    // first enter and the exit go out.
    Launch();
    StartAnalytics();
    ReportStepComplete(GYM_ENTER);
    ReportStepComplete(GYM_EXIT);
    EXPECT_THAT(journal.Take("tutorial"), ElementsAre(R"(VantorAnalytics tutorial_meta {"step":"step1_gym_enter"})",
                                                      R"(VantorAnalytics tutorial_meta {"step":"step4_gym_exit"})"));
}

}  // namespace
