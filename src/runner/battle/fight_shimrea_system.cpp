/*
 * Runs the boss battle at the finish line. The finish event gives both fighters their hit points
 * and sizes, and a later start event opens the battle with either the gate or the aim, by finish
 * type. From then on the overrides here supply the blows, the saved progress and the closing
 * events. Both event handlers unsubscribe before doing their work, so a repeated event does
 * nothing here.
 */
#include "runner/battle/fight_shimrea_system.h"

#include "foundation/events/game_events.h"
#include "foundation/saves/saves.h"
#include "foundation/settings/fight_shimrea_settings.h"
#include "foundation/startup/game_manager.h"
#include "player/contact/player_handler.h"
#include "runner/battle/aim_controller.h"
#include "runner/battle/fight_gate.h"
#include "runner/battle/fight_shimrea_panel.h"
#include "runner/battle/shimrea_human.h"
#include "screens/ads/advertising_adapter.h"
#include "sdk/analytics/events_analytics.h"

using namespace engine;

namespace {

/// Of the runner's size at the finish line.
constexpr float FIGHTER_SIZE_SHARE = 0.3f;
/// Of the opponent's hit points, for a perfect aim.
constexpr float FULL_SLAP_SHARE = 0.55f;
// The default reply range of 15 to 22 percent stays below this, so strong replies need a wider
// range in the data.
constexpr float STRONG_REPLY_ABOVE_PERCENT = 33;

}  // namespace

void FightShimreaSystem::Describe(Fields<FightShimreaSystem>& fields) {
    fields.Base<DanceBattle>()
        .Add("_coinsWin", &FightShimreaSystem::_coinsWin)
        .Add("_rangeDamageEnemy", &FightShimreaSystem::_rangeDamageEnemy)
        .Add("_distanceForSlapper", &FightShimreaSystem::_distanceForSlapper);
}

void FightShimreaSystem::Created() {
    GameEvents::OnFinishGame.Add(this, &FightShimreaSystem::FightShimreaGameInit);
    GameEvents::OnFightShimreaStart.Add(this, &FightShimreaSystem::FightShimraStart);
}

Routine FightShimreaSystem::WaitForRunner() {
    // In this one frame the player's fighter asks for her skin.
    co_await NextFrame{};
    Player().Owner().SetActive(false);
    VisualFinish();
}

void FightShimreaSystem::FightShimreaGameInit() {
    GameEvents::OnFinishGame.RemoveAll(this);
    Player().Owner().SetActive(true);
    OnShimrekFightStart(TruncateToInt(ShimraManager::GameManager::Instance()->PlayerHandler()->GetWeight()));
    GameEvents::OnFightShimreaPreStart();
}

void FightShimreaSystem::OnShimrekFightStart(int weightPlayer) {
    const int pushForce = Saves::LevelUpgradePushForce.Value();
    const int playerHealth = Settings().StockHpPlayer() + pushForce * Settings().HpUpgradePlayer();
    const int enemyHealth = Settings().StockhpEnemy() + pushForce * Settings().HpUpgradeEnemy();
    // A fraction in spite of the name: a roll of 0.15 on 100 points adds 15, for 115 in all.
    const float enemyLead = Random().Range(Settings().PercentUpEnemy().x, Settings().PercentUpEnemy().y);

    // Set before the fighters are initialised, because her moves prefer this distance to the one
    // that follows from her size.
    Player().overrideDistance = DistanceWhenHit();
    // A weight of 52 gives 15.6, rounded up to a size of 16.
    InitFighters(playerHealth, enemyHealth + TruncateToInt(enemyLead * static_cast<float>(enemyHealth)),
                 std::ceil(FIGHTER_SIZE_SHARE * static_cast<float>(weightPlayer)));
}

void FightShimreaSystem::FightShimraStart() {
    GameEvents::OnFightShimreaStart.RemoveAll(this);
    const auto screen = FightShimreaPanel::Instance();
    if (IsPalmFight()) {
        screen->GetFightGate()->OnHide();
        BeginFight({}, screen->GetAimGate());
    } else {
        BeginFight(screen->GetFightGate(), {});
    }
    ToActivFightPlayer();
}

void FightShimreaSystem::PreparePlayerBlow(const Blow& timed) {
    // The aim reports a fraction and the gauge a percentage. Against 200 points a perfect aim of 1
    // costs 110, and a gauge value of 40 costs 80.
    const float share = IsPalmFight() ? timed.damage * FULL_SLAP_SHARE : timed.damage / 100;
    const float damage = share * Enemy().GetMaxHP();
    Player().UpdatePraise(timed.praise, IsPalmFight() ? DamageText(damage) : timed.praiseText);
    Player().UpdateImapct(timed.impact);
    Arm(Player(), damage, timed.impact, Enemy());
}

void FightShimreaSystem::PrepareEnemyBlow() {
    const float percent = Random().Range(_rangeDamageEnemy.x, _rangeDamageEnemy.y);
    const int impact = percent > STRONG_REPLY_ABOVE_PERCENT ? STRONG_IMPACT : PLAIN_IMPACT;
    Arm(Enemy(), percent / 100 * Player().GetMaxHP(), impact, Player());
    // The praise level is borrowed from the player's blow, while the text is the opponent's own
    // damage, so this comes after she is armed.
    if (IsPalmFight()) Enemy().UpdatePraise(Player().NextBlow().praise, DamageText(Enemy().GetDamage()));
}

std::optional<float> FightShimreaSystem::DistanceWhenHit() const {
    return IsPalmFight() ? std::optional(_distanceForSlapper) : std::nullopt;
}

void FightShimreaSystem::RecordResult(bool won) {
    const auto analytics = EventsAnalytics::Instance();
    if (won) {
        if (analytics) analytics->AnalyticsEventBossWin();
        // The next boss is picked by this count, so a loss leaves the same one in place.
        Saves::EnemySkinValue.Add(1);
        Saves::LevelComplete.Add(1);
        Saves::FightAssComplete.Add(1);
    }
    if (analytics) analytics->AnalyticsEventBossFightResult(GetFinishType(), won);
}

void FightShimreaSystem::AnnounceResult(bool won) {
    if (!won) {
        if (const auto analytics = EventsAnalytics::Instance()) analytics->AnalyticsEventBossNotDefeated();
        return GameEvents::OnGameLose();
    }
    GameEvents::OnGameGateWin(_coinsWin);
    // Holds back the advertisement when a try-skin item is selected.
    if (Saves::IsInterstitialAdsPlacementBeforeWin() && Saves::SelectedTrySkinItem.Value().empty()) {
        AdvertisingAdapter::Instance()->ShowInterstitial("int_win");
    }
}
