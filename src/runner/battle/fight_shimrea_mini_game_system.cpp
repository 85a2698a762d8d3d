/*
 * Supplies the numbers for a gym battle whose turns the base class runs. The opponent is loaded on
 * creation, because BeforeFirstFrame needs its health to set the fighters up, but the fight waits
 * for OnFightShimreaGame. Each player blow is her current damage times the factor that her control
 * reported, and each reply is the opponent's damage times a factor drawn from a table. A win is
 * recorded first and announced later through MiniGameEvents.
 */
#include "runner/battle/fight_shimrea_mini_game_system.h"

#include "foundation/saves/saves.h"
#include "foundation/settings/meta_config.h"
#include "gym/battles/mini_game_events.h"
#include "gym/tutorial_steps.h"
#include "runner/battle/fight_gate.h"
#include "runner/battle/fight_shimrea_panel.h"
#include "runner/battle/shimrea_human.h"
#include "sdk/analytics/events_meta_tutorial.h"

using namespace engine;

namespace {

/// The fighters' size: the gym's battles don't follow a run.
constexpr int FIGHTER_SIZE = 9;
constexpr float STRONG_REPLY_ABOVE = 0.65f;
constexpr float SECOND_STRIKE_ABOVE = 0.5f;
/// A double, as in the tap aim.
constexpr double THIRD_STRIKE_ABOVE = 0.8;

// Picks the strike by strength: 0.5 gives 0 and 0.7 gives 1. A float 0.8 widens to slightly more
// than the double 0.8, so it already gives 2; comparing in float would give 1.
int StrikeOf(float factor) {
    if (static_cast<double>(factor) > THIRD_STRIKE_ABOVE) return 2;
    return factor > SECOND_STRIKE_ABOVE ? 1 : 0;
}

}  // namespace

// The first match wins, so the chances must ascend. With (0.5, 0.3), (0.7, 0.8) and (1.2, 1), a
// draw of 0.6 passes over the first entry and returns 0.7.
float EnemyDamageFactor(const std::vector<Vec2>& table, float draw) {
    const auto entry = std::ranges::find_if(table, [draw](Vec2 chance) { return chance.y >= draw; });
    return entry == table.end() ? 1 : entry->x;
}

void FightShimreaMiniGameSystem::Describe(Fields<FightShimreaMiniGameSystem>& fields) {
    fields.Base<DanceBattle>()
        .Add("_metaConfig", &FightShimreaMiniGameSystem::_metaConfig)
        .Add("_fightShimreaPanel", &FightShimreaMiniGameSystem::_fightShimreaPanel)
        .Add("_rangeDamageEnemy", &FightShimreaMiniGameSystem::_rangeDamageEnemy);
}

void FightShimreaMiniGameSystem::Created() {
    LoadOpponent();
    *_numberTapPlayer = 0;
    MiniGameEvents::OnFightShimreaGame.Add(this, &FightShimreaMiniGameSystem::FightShimreStart);
}

void FightShimreaMiniGameSystem::BeforeFirstFrame() {
    // Only this exact step advances, so battles entered later don't report the tutorial step
    // again.
    if (Saves::BuildTutorialMiniGame.Value() == BattleStep::GO_TO_ZONE) {
        Saves::BuildTutorialMiniGame.SetValue(BattleStep::GO_TO_STATIONS);
        EventsMetaTutorial::ReportStepComplete(EventsMetaTutorial::MINI_GAMES);
    }
    VisualFinish();
    Player().Owner().SetActive(true);
    InitFighters(_metaConfig->GetCurrentHealth(), _battleInfoScene.HealthEnemy, FIGHTER_SIZE);
}

void FightShimreaMiniGameSystem::Destroyed() {
    MiniGameEvents::OnFightShimreaGame.RemoveAll(this);
}

void FightShimreaMiniGameSystem::FightShimreStart() {
    _fightShimreaPanel->Owner().SetActive(true);
    const Ref<FightGate> gauge = _fightShimreaPanel->GetFightGate();
    // The gauge needs the base damage before it swings, or its number would be worked out from an
    // old base. A panel with only the aim control has no gauge to prepare.
    if (gauge) gauge->InitGate(static_cast<float>(PlayerDamage()));
    BeginFight(gauge, _fightShimreaPanel->GetAimGate());
    Player().UpdateStockDamage(PlayerDamage());
    Enemy().UpdateStockDamage(_battleInfoScene.DamageEnemy);
}

void FightShimreaMiniGameSystem::PreparePlayerBlow(const Blow& timed) {
    ++*_numberTapPlayer;
    Player().UpdatePraise(timed.praise, timed.praiseText);
    Player().UpdateImapct(timed.impact);
    // With a damage of 20 and a reported factor of 1.5, the blow takes 30.
    Arm(Player(), static_cast<float>(PlayerDamage()) * timed.damage, timed.impact, Enemy());
    Player().UpdatePunchStaight(timed.punchStraight);
}

void FightShimreaMiniGameSystem::PrepareEnemyBlow() {
    // One draw decides damage, impact and strike together, so a heavy reply also looks heavy. A
    // factor of 0.7 on a damage of 10 takes 7, with the strong impact and strike 1.
    const float factor = EnemyDamageFactor(_rangeDamageEnemy, Random().Range(0.0f, 1.0f));
    const float damage = factor * static_cast<float>(_battleInfoScene.DamageEnemy);
    Arm(Enemy(), damage, factor > STRONG_REPLY_ABOVE ? STRONG_IMPACT : PLAIN_IMPACT, Player());
    Player().UpdateImapct(Player().ImpactHuman());
    Enemy().UpdatePunchStaight(StrikeOf(factor));
    Enemy().UpdatePraise(Player().NextBlow().praise, DamageText(damage));
}

void FightShimreaMiniGameSystem::RecordResult(bool won) {
    if (won) Saves::EnemySkinValue.Add(1);
}

void FightShimreaMiniGameSystem::AnnounceResult(bool won) {
    if (won) {
        MiniGameEvents::OnEndMiniGame();
    } else {
        MiniGameEvents::OnLoseGame();
    }
}

void FightShimreaMiniGameSystem::LoadOpponent() {
    // An offer without hit points counts as unreadable, since its opponent would have nothing to
    // lose.
    if (const auto saved = BattleInfoScene::Saved(); saved && saved->HealthEnemy > 0) {
        _battleInfoScene = *saved;
        return;
    }
    // Energy has been spent on this battle by now, so it goes on against an opponent of the player's level.
    Log::Warning("The battle offer could not be read; a default opponent steps in.");
    // Battle level 1 adds nothing to the base values. With a base health of 100 and a rise of 20,
    // level 3 gives 140. The floor of 1 below keeps the opponent from starting with no health or
    // damage.
    const float level = static_cast<float>(Saves::BattleLvl.Value() - 1);
    _battleInfoScene.HealthEnemy =
        std::max(1, TruncateToInt(_metaConfig->HealthEnemyBattle() + _metaConfig->UpHealthEnemyBattle() * level));
    _battleInfoScene.DamageEnemy =
        std::max(1, TruncateToInt(_metaConfig->DamageEnemyBattle() + _metaConfig->UpDamageEnemyBattle() * level));
}

// The gauge's number and the blow itself both take their base from here, which keeps what is
// promised in line with what is dealt.
int FightShimreaMiniGameSystem::PlayerDamage() const {
    return _metaConfig->GetCurrentDamage();
}
