/*
 * Translates moments of the game into analytics calls. One live component builds the parameters
 * for each moment and passes them to LogEventAppmetrica, LogEventVantor or both. Level starts and
 * ends are announced through CommonEvents, and ads are also reported to IGameAnalytics. A
 * coroutine resolves the two services once the SDK is ready, and until then the log methods drop
 * what they are given. Two ad signals arrive through subscriptions made in Created; the other
 * reports are made by direct calls.
 */
#include "sdk/analytics/events_analytics.h"

#include "engine/engine.h"
#include "foundation/saves/saves.h"
#include "platform/analytics_clients.h"
#include "platform/services.h"
#include "runner/battle/finish_type.h"
#include "runner/levels/level_manager.h"
#include "sdk/ads/morvane_advertising.h"
#include "sdk/analytics/module/analytics_game_service.h"
#include "sdk/analytics/vendors/app_metrica.h"
#include "sdk/analytics/vendors/vantor_service.h"
#include "sdk/core/morvane.h"

using namespace engine;
using namespace MorvaneSDK;
using platform::IGameAnalytics;

namespace {

// Holds the first component created; Created fills it and turns later ones away.
PerRun<Ref<EventsAnalytics>> instance;

/// Flags travel as whole numbers.
int Flag(bool value) {
    return value ? 1 : 0;
}

void NotifyLevelEnd(bool completed) {
    // Level number and name are both read at this moment, so call it before either moves on to the
    // next level.
    CommonEvents::NotifyLevelCompleted(EventsAnalytics::CurrentLevel(), LevelManager::Namelevel(), completed);
}

void ReportAdShown(IGameAnalytics::AdType type, const std::string& placement) {
    platform::Get<IGameAnalytics>().NewAdEvent(IGameAnalytics::AdAction::Show, type, "AppLovin", placement);
}

}  // namespace

Ref<EventsAnalytics> EventsAnalytics::Instance() {
    return *instance;
}

int EventsAnalytics::CurrentLevel() {
    // With no level finished this gives 1, and with 4 finished it gives 5. It is read afresh on
    // each call: if the save goes up between a level's start and finish events, the two carry
    // different numbers.
    return Saves::LevelComplete.Value() + 1;
}

void EventsAnalytics::Created() {
    // A second component is destroyed before it subscribes, so ad events aren't reported twice.
    // The return keeps the lines below from running on a destroyed object.
    if (*instance) return Owner().DestroyNow();
    *instance = this;
    MorvaneAdvertising::OnAdLoaded.Add(this, &EventsAnalytics::SendInterstitialSuccessEvent);
    MorvaneAdvertising::OnRewardedVideoAdRewarded.Add(this, &EventsAnalytics::SendRewardedRewardEvent);
}

Routine EventsAnalytics::ResolveServices() {
    // The services are looked up only after initialisation, and both pointers stay null until
    // then.
    co_await Until{Morvane::IsInitialized};
    _appmetrica = Resolve<Module::AppMetricaSDK::AppMetricaAnalyticsService>();
    _vantorAnalytics = Resolve<Module::VantorAnalytics::Analytics::VantorAnalyticsService>();
}

void EventsAnalytics::LogEventAppmetrica(const std::string& id, const Properties& data) {
    // While the pointer is null the event is dropped, not queued for later.
    if (_appmetrica) _appmetrica->SendEvent(id, data);
}

void EventsAnalytics::LogEventVantor(const std::string& id, const Properties& data) {
    if (_vantorAnalytics) _vantorAnalytics->SendEvent(id, data);
}

void EventsAnalytics::AnalyticsEventTapToPlay() {
    LogEventAppmetrica(LEVEL_START,
                       {{LEVEL_NUMBER, CurrentLevel()}, {LEVEL_COUNT, Saves::LevelCountTapToPlay.Value()}});
}

void EventsAnalytics::AnalyticsEventStartLevel() {
    // Sends no LEVEL_START; that event comes from AnalyticsEventTapToPlay.
    CommonEvents::NotifyLevelStart(CurrentLevel(), LevelManager::Namelevel());
}

void EventsAnalytics::SendLevelFinish(const char* result) {
    // Shared by all four outcomes, so their events differ only in RESULT.
    LogEventAppmetrica(
        LEVEL_FINISH,
        {{LEVEL_NUMBER, CurrentLevel()}, {LEVEL_COUNT, Saves::LevelCountTapToPlay.Value()}, {RESULT, result}});
}

void EventsAnalytics::AnalyticsEventWin() {
    SendLevelFinish(LEVEL_WIN);
    NotifyLevelEnd(true);
}

void EventsAnalytics::AnalyticsEventBossWin() {
    SendLevelFinish(LEVEL_BOSS_WIN);
    NotifyLevelEnd(true);
}

void EventsAnalytics::AnalyticsEventBossNotDefeated() {
    NotifyLevelEnd(false);
    SendLevelFinish(LEVEL_BOSS_NOT_DEFEATED);
}

void EventsAnalytics::AnalyticsEventLose() {
    // Sends the finish event alone. The notice that the level ended uncompleted comes from
    // AnalyticsEventFailLevel, so a loss that should reach both sides takes both calls.
    SendLevelFinish(LEVEL_LOSE);
}

void EventsAnalytics::AnalyticsEventFailLevel() {
    NotifyLevelEnd(false);
}

void EventsAnalytics::AnalyticsEventBossFightResult(FinishType fightType, bool won) {
    // Any type but PalmFight is sent as boss_fight_butt. The fight is the parameter's name and the
    // outcome its value: a won PalmFight gives boss_fight_hand = 1, a lost one 0.
    const char* fight = fightType == FinishType::PalmFight ? "boss_fight_hand" : "boss_fight_butt";
    LogEventAppmetrica("boss_fight_result", {{fight, Flag(won)}});
}

void EventsAnalytics::AnalyticsEventEats(const std::string& levelName, Vec2 eats) {
    // The level's name serves as the event's name, so differently named levels give separate
    // events.
    LogEventAppmetrica(levelName, {{BURGER, eats.x}, {BROCCOLI, eats.y}});
}

void EventsAnalytics::SendMultiplier(const char* eventName, int multiplier) {
    // Built once, so both services get the same amount.
    const Properties data{{AMOUNT, multiplier}};
    LogEventAppmetrica(eventName, data);
    LogEventVantor(eventName, data);
}

void EventsAnalytics::AnalyticsEventBossHammersMultiplier(int multiplier) {
    SendMultiplier(GET_HAMMERS_ON_BOSS_DEFEATED, multiplier);
}

void EventsAnalytics::AnalyticsEventMetaCoinsMultiplier(int multiplier) {
    SendMultiplier(GET_COINS_ON_META_WIN, multiplier);
}

void EventsAnalytics::AnalyticsEventUpgrade(const std::string& skillName, const std::string& typePayUpgrade,
                                            int progressLevelUpgrade) {
    LogEventAppmetrica(
        UPGRADE,
        {{SKILL_NAME, skillName}, {SKILL_UP_LEVEL_NUMBER, progressLevelUpgrade}, {SKILL_PAY_TYPE, typePayUpgrade}});
}

void EventsAnalytics::AnalyticsEventFinishUpgrade(const std::string& action) {
    LogEventAppmetrica(BOOST_UPGRADE, {{"action", action}});
}

void EventsAnalytics::AnalyticsEventChangeSkin() {
    // A fixed pair: this event has no details of the skin, only that the change was for COINS.
    LogEventAppmetrica(SHOP, {{SKIN_CHANGE, COINS}});
}

void EventsAnalytics::AnalyticsEventTryNewSkin(const std::string& result) {
    LogEventAppmetrica(SHOW_TRY_NEW_SKIN, {{LEVEL_NUMBER, CurrentLevel()}, {RESULT, result}});
}

void EventsAnalytics::AnalyticsEventApplyNewSkin(const std::string& result) {
    // Uses the finished count without the + 1 of CurrentLevel: with 4 levels finished this sends
    // 4, where AnalyticsEventTryNewSkin sends 5.
    LogEventAppmetrica(SHOW_APPLY_NEW_SKIN, {{LEVEL_NUMBER, Saves::LevelComplete.Value()}, {RESULT, result}});
}

void EventsAnalytics::AnalyticsEventMetaEnter() {
    LogEventAppmetrica(META_ENTER, {{LEVEL_NUMBER, CurrentLevel()}});
}

void EventsAnalytics::AnalyticsEventMetaExit(bool isUnlocker, const std::string& building, bool isUpgrade,
                                             bool isCollectMonety, bool isCoolerUpload) {
    // All five parameters go out on every exit, so an action that didn't happen shows as 0 and not
    // as a missing parameter.
    LogEventAppmetrica(META_EXIT, {{AREA_UNLOCKER, Flag(isUnlocker)},
                                   {BUILDING, building},
                                   {UPGRADE, Flag(isUpgrade)},
                                   {COLLECT_MONEY, Flag(isCollectMonety)},
                                   {COOLER_UPLOAD, Flag(isCoolerUpload)}});
}

void EventsAnalytics::AnalyticsEventMetaSimulator(int numberBuilding, int adsCount) {
    LogEventAppmetrica(SIMULATOR_BUILT, {{SIMULATOR_NUMBER, numberBuilding}, {BUILD_FOR_ADS, adsCount}});
}

void EventsAnalytics::AnalyticsEventMetaTotalDollars(const std::string& dollars) {
    LogEventAppmetrica(TOTAL_DOLLARS, {{LEVEL_NUMBER, CurrentLevel()}, {DOLLARS_COUNT, dollars}});
}

void EventsAnalytics::AnalyticsEventMetaUpgrade(const std::string& metaUpgradeName, const std::string& typePayUpgrade,
                                                int progressLevelUpgrade) {
    LogEventAppmetrica(META_UPGRADE, {{META_UPGRADE_NAME, metaUpgradeName},
                                      {META_UPGRADE_LVL_NUMBER, progressLevelUpgrade},
                                      {META_UPGRADE_PAY_TYPE, typePayUpgrade}});
}

void EventsAnalytics::AnalyticsEventHeroMetaUpgrade(const std::string& metaUpgradeName,
                                                    const std::string& typePayUpgrade, int progressLevelUpgrade) {
    // Has the same shape as AnalyticsEventMetaUpgrade but its own parameter names, so a query for
    // one doesn't fit the other.
    LogEventAppmetrica(META_HERO_UPGRADE, {{META_HERO_UPGRADE_NAME, metaUpgradeName},
                                           {META_HERO_UPGRADE_LVL_NUMBER, progressLevelUpgrade},
                                           {META_HERO_UPGRADE_PAY_TYPE, typePayUpgrade}});
}

void EventsAnalytics::AnalyticsEventMetaDuel(const std::string& metaUpgradeName, const std::string& result,
                                             int hitsCountWin, int hitsCountLose) {
    // The first argument becomes the event's name, so pass a fixed word such as META_DUEL_FIGHT;
    // free text would create a new event for each spelling.
    LogEventAppmetrica(metaUpgradeName,
                       {{RESULT, result}, {WIN_HITS_COUNT, hitsCountWin}, {LOSE_HITS_COUNT, hitsCountLose}});
}

void EventsAnalytics::AnalyticsEventMetaTutorialStep(const std::string& stepId) {
    // The one event here that goes to _vantorAnalytics and not to _appmetrica.
    LogEventVantor(TUTORIAL_META, {{STEP, stepId}});
}

// Despite its name the event counts interstitials that have loaded, under the placement of the last one shown.
void EventsAnalytics::SendInterstitialSuccessEvent(AdType adType) {
    // The signal passes the type of the ad that loaded, and this report is for interstitials
    // alone.
    if (adType != AdType::Interstitial) return;
    // Read once, so that both reports below name the same placement.
    const std::string placement = MorvaneAdvertising::InterstitialPlacement();
    LogEventAppmetrica(COMPLETE_SHOW_INTERSTITIAL, {{PLACEMENT, placement}});
    ReportAdShown(IGameAnalytics::AdType::Interstitial, placement);
}

void EventsAnalytics::SendRewardedRewardEvent() {
    const std::string placement = MorvaneAdvertising::RewardPlacement();
    // The placement goes under PLACE here, not under PLACEMENT as for interstitials.
    LogEventAppmetrica(COMPLETE_SHOW_REWARDED, {{PLACE, placement}});
    ReportAdShown(IGameAnalytics::AdType::RewardedVideo, placement);
}
