/*
 * Runs a fight in turns, driven by events and timers. InitFighters and then BeginFight attach the
 * handlers; a control's result reaches StopGate, which arms the player and lets her strike. Her
 * OnAttack leads to AttackPlayer, which hurts the enemy and schedules Reply; the enemy's OnAttack
 * leads to AttackEnemy, which hurts the player and schedules the control's return. A death leaves
 * this loop through FightEnd, whose _isComplete flag holds back steps still waiting, and goes on
 * to the celebration and the result.
 */
#include "runner/battle/dance_battle.h"

#include "engine/camera/camera_steps.h"
#include "engine/camera/virtual_camera.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/saves/saves.h"
#include "foundation/settings/fight_shimrea_settings.h"
#include "foundation/utils/function_timer.h"
#include "runner/battle/aim_controller.h"
#include "runner/battle/fight_gate.h"
#include "runner/battle/shimrea_human.h"

using namespace engine;
using Shimrea::Utils::FunctionTimer;

namespace {

// Names the timers that pass the turn, so that FightEnd can stop them together. The taunt timers
// don't use it and rely on the check in WhileFighting.
constexpr const char* TURN_TIMER = "DamageShimrea";
constexpr const char* CROWD_SOUND = "FANS";

/// Seconds that depend on how hard a blow was.
struct Pause {
    // FINAL_IMPACT counts as strong too: after the player's slap, impact 0 waits 1.3 seconds, and
    // 1 or 2 waits 1.5.
    float After(int impact) const { return impact == PLAIN_IMPACT ? plain : strong; }

    float plain;
    float strong;
};

// From a blow to the next turn.
constexpr float TIME_DURATION_FIGHT = 0.8f;
constexpr float TIME_DURATION_FIGHT_LONG = 0.8f;
constexpr float TIME_DURATION_FIGHT_PALM = 1.3f;
constexpr float TIME_DURATION_FIGHT_LONG_PALM = 1.5f;
constexpr float TIME_DURATION_FIGHT_ENEMY = 2.2f;
constexpr float TIME_DURATION_FIGHT_LONG_ENEMY = 2.5f;
constexpr Pause AFTER_BUMP{TIME_DURATION_FIGHT, TIME_DURATION_FIGHT_LONG};
constexpr Pause AFTER_PLAYER_SLAP{TIME_DURATION_FIGHT_PALM, TIME_DURATION_FIGHT_LONG_PALM};
constexpr Pause AFTER_ENEMY_SLAP{TIME_DURATION_FIGHT_ENEMY, TIME_DURATION_FIGHT_LONG_ENEMY};

}  // namespace

void FinishABObject::Describe(Fields<FinishABObject>& fields) {
    fields.Add("Finish", &FinishABObject::Finish).Add("Pedestrian", &FinishABObject::Pedestrian);
}

void DanceBattle::Describe(Fields<DanceBattle>& fields) {
    fields.Add("_timeDurationFinishGame", &DanceBattle::_timeDurationFinishGame)
        .Add("_timeDurationLoseGame", &DanceBattle::_timeDurationLoseGame)
        .Add("_dataFight", &DanceBattle::_dataFight)
        .Add("_battleCamera", &DanceBattle::_battleCamera)
        .Add("_shimreaPlayer", &DanceBattle::_shimreaPlayer)
        .Add("_shimreaEnemy", &DanceBattle::_shimreaEnemy)
        .Add("_fightPointPlayer", &DanceBattle::_fightPointPlayer)
        .Add("_fightPointEnemy", &DanceBattle::_fightPointEnemy)
        .Add("_finishCameraController", &DanceBattle::_finishCameraController)
        .Add("_finishCameraParametsEnemy", &DanceBattle::_finishCameraParametsEnemy)
        .Add("_finishCameraParametsPlayer", &DanceBattle::_finishCameraParametsPlayer)
        .Add("_finishType", &DanceBattle::_finishType)
        .Add("_finishAb", &DanceBattle::_finishAb);
}

void DanceBattle::VisualFinish() {
    int variant = Saves::GetNumberValueBossEnd();
    // A saved number past the end falls back to the first decoration: with two of them, 2 becomes
    // 0. The list must not be empty, or at() throws.
    if (variant >= std::ssize(_finishAb)) variant = 0;
    const auto show = [](const FinishABObject& decoration, bool shown) {
        decoration.Finish->SetActive(shown);
        decoration.Pedestrian->SetActive(shown);
    };
    // Hides everything before showing one, so that an object shared by two entries ends up visible
    // if either is chosen.
    for (const FinishABObject& decoration : _finishAb) show(decoration, false);
    show(_finishAb.at(variant), true);
}

void DanceBattle::InitFighters(int playerHealth, int enemyHealth, float size) {
    Player().Init(playerHealth, size, _finishType);
    Player().OnAttack.Add(this, &DanceBattle::AttackPlayer);
    Player().OnDead.Add(this, &DanceBattle::DeadPlayer);
    Enemy().Init(enemyHealth, size, _finishType);
    Enemy().OnAttack.Add(this, &DanceBattle::AttackEnemy);
    Enemy().OnDead.Add(this, &DanceBattle::DeadEnemy);
}

// Either control may be null, and those given report to the same StopGate. The health displays are
// refreshed here, so the fighters must have been initialised.
void DanceBattle::BeginFight(Ref<FightGate> gauge, Ref<AimController> aim) {
    AudioManager::PlayLooped(CROWD_SOUND);
    _fightGate = std::move(gauge);
    _fightAimGate = std::move(aim);
    if (_fightGate) _fightGate->OnStopGate.Add(this, &DanceBattle::StopGate);
    if (_fightAimGate) _fightAimGate->OnStopAim.Add(this, &DanceBattle::StopGate);
    Enemy().UpdateHp();
    Player().UpdateHp();
}

void DanceBattle::ToActivFightPlayer() {
    if (_fightGate) _fightGate->OnBonusGateMenu();
    if (_fightAimGate) _fightAimGate->OnPlayAim();
}

void DanceBattle::Arm(ShimreaHuman& fighter, float damage, int impact, const ShimreaHuman& target) {
    fighter.UpdateDamage(damage, impact);
    // The death test uses whole hit points, so a damage of 38.7 is tested as 38. The final impact
    // is set last, to take the place of the one just passed in.
    if (target.IsCheckDead(TruncateToInt(damage))) fighter.UpdateImapct(FINAL_IMPACT);
}

void DanceBattle::StopGate(const Blow& timed) {
    // The blow has to be ready before the strike begins, since OnAttack delivers it.
    PreparePlayerBlow(timed);
    Player().ShimreaFight();
}

void DanceBattle::AttackPlayer(const Blow& blow) {
    // If this kills the enemy at once, FightEnd has run before the timers below are even made, so
    // stopping timers by name can't catch them; the check in WhileFighting does.
    TakeBlow(Enemy(), blow);
    if (IsPalmFight()) {
        const Pause toTaunt{Settings().DurationPalm(), Settings().DurationPalmX()};
        WhileFighting(toTaunt.After(blow.impact), [this] { Player().PunchPalm(); });
    }
    const Pause pause = IsPalmFight() ? AFTER_PLAYER_SLAP : AFTER_BUMP;
    WhileFighting(pause.After(blow.impact), [this] { Reply(); }, TURN_TIMER);
}

// Hands the turn to the enemy. Her blow is prepared before she strikes, as the player's is in
// StopGate.
void DanceBattle::Reply() {
    PrepareEnemyBlow();
    Player().RemovePositionOverride();
    Enemy().ShimreaFight();
    ToShimreaNext();
}

void DanceBattle::AttackEnemy(const Blow& blow) {
    TakeBlow(Player(), blow);
    // The turn passes back before the control opens, so the camera is already set for the player
    // when she can act.
    const auto backToPlayer = [this] {
        ToShimreaNext();
        ToActivFightPlayer();
        Enemy().RemovePositionOverride();
    };
    const Pause pause = IsPalmFight() ? AFTER_ENEMY_SLAP : AFTER_BUMP;
    WhileFighting(pause.After(blow.impact), backToPlayer, TURN_TIMER);
    if (IsPalmFight()) {
        const Pause toTaunt{Settings().DurationPalmEnemy(), Settings().DurationPalmEnemyX()};
        WhileFighting(toTaunt.After(blow.impact), [this] { Enemy().PunchPalm(); });
    }
}

void DanceBattle::TakeBlow(ShimreaHuman& target, const Blow& blow) {
    // Set before Damage, so that it already applies when the target reacts to the hit.
    target.overrideDistance = DistanceWhenHit();
    target.Damage(blow.damage, blow.impact);
}

// Flips the turn rather than setting it, so a full exchange must call it exactly twice: once in
// Reply and once when the turn goes back to the player. The camera's place on its path and its
// target both follow the new side.
void DanceBattle::ToShimreaNext() {
    _isPlayerFight = !_isPlayerFight;
    const ShimreaHuman& acting = _isPlayerFight ? Player() : Enemy();
    _battleCamera->Get<TrackedDolly>()->SetPathPosition(static_cast<float>(acting.GetFightPoint()));
    _finishCameraController->VirtualCamera().lookAt = _isPlayerFight ? _fightPointPlayer : _fightPointEnemy;
}

void DanceBattle::DeadEnemy() {
    // FightEnd sets _isComplete, so the steps that follow must be scheduled with After;
    // WhileFighting would drop them.
    FightEnd();
    AudioManager::PlayOneShot("HAPPY_FANS", _battleCamera->Owner().Position());
    const Pause toDance{Settings().DurationFinishPlayer(), Settings().DurationFinishPlayerX()};
    Celebrate(Player(), toDance.After(Player().ImpactHuman()), _finishCameraParametsPlayer);
    Conclude(true, _timeDurationFinishGame);
}

void DanceBattle::DeadPlayer() {
    FightEnd();
    const Pause toDance{Settings().DurationFinishEnemy(), Settings().DurationFinishEnemyX()};
    Celebrate(Enemy(), toDance.After(Enemy().ImpactHuman()), _finishCameraParametsEnemy);
    Conclude(false, _timeDurationLoseGame);
}

void DanceBattle::FightEnd() {
    _isComplete = true;
    AudioManager::StopLooped(CROWD_SOUND);
    FunctionTimer::StopAllTimersWithName(TURN_TIMER);
    // With both handlers gone, a second death can't conclude the fight again.
    Player().OnDead.RemoveAll(this);
    Enemy().OnDead.RemoveAll(this);
    if (_fightAimGate) _fightAimGate->OnStopAim.RemoveAll(this);
    if (_fightGate) {
        _fightGate->OnHide();
        _fightGate->OnStopGate.RemoveAll(this);
    }
}

void DanceBattle::Celebrate(ShimreaHuman& winner, float delayAfterSlap, const FinishCameraParamets& framing) {
    // The step may run after this call has returned, so it keeps a Ref to the winner of its own.
    const auto dance = [this, winner = Ref<ShimreaHuman>(&winner)] {
        winner->Win(_finishCameraController->VirtualCamera());
    };
    if (IsPalmFight()) {
        // A palm fight lets the slap play out before the dance; otherwise she dances at once. The
        // camera is framed now in both cases.
        After(delayAfterSlap, dance);
    } else {
        dance();
    }
    _finishCameraController->Frame(framing);
}

void DanceBattle::Conclude(bool won, float delay) {
    // Recorded at once and announced only after the delay, so the result doesn't depend on this
    // component living through the celebration.
    RecordResult(won);
    After(delay, [this, won] { AnnounceResult(won); });
}

void DanceBattle::After(float seconds, std::function<void()> step, std::string_view timerName) {
    // The timer is created in the scene, and WhileAlive keeps the step from running on a battle
    // that is gone.
    FunctionTimer::Create(GetScene(), WhileAlive(*this, std::move(step)), seconds, timerName);
}

void DanceBattle::WhileFighting(float seconds, std::function<void()> step, std::string_view timerName) {
    const auto guarded = [this, step = std::move(step)] {
        // Tested when the timer fires, not when it is made, so a fight that ends in between
        // cancels the step.
        if (!_isComplete) step();
    };
    After(seconds, guarded, timerName);
}
