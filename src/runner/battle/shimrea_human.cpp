/*
 * Plays one fighter's part in an exchange of blows. Strike starts a clip, the clip's event comes
 * back through the receiver to Punch, and Punch announces the blow. A blow taken goes through
 * Damage into the health system, whose change event updates the screen, her size and her place.
 * The pending blow must be filled in before Strike, and an animator must have arrived before
 * anything sets a hit number.
 */
#include "runner/battle/shimrea_human.h"

#include "engine/animation/animator.h"
#include "engine/camera/virtual_camera.h"
#include "engine/render/particles.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/vibration_config.h"
#include "foundation/saves/saves.h"
#include "foundation/utils/function_timer.h"
#include "foundation/utils/utils_class.h"
#include "player/animation/animation_names.h"
#include "player/animation/ass_grow.h"

using namespace engine;
using namespace Shimrea::Utils;

namespace {

constexpr float SIZE_WHEN_BEATEN = -2;
constexpr int HAPPY_STRIKES = 3;
constexpr float TURN_TO_CAMERA_SECONDS = 2;

}  // namespace

void InfoFxHuman::Describe(Fields<InfoFxHuman>& fields) {
    fields.Add("Alpha", &InfoFxHuman::Alpha).Add("Size", &InfoFxHuman::Size);
}

void ShimreaHuman::Describe(Fields<ShimreaHuman>& fields) {
    fields.Add("_infoHuman", &ShimreaHuman::_infoHuman)
        .Add("_fightPoint", &ShimreaHuman::_fightPoint)
        .Add("_buttFX", &ShimreaHuman::_buttFX)
        .Add("_vibratePunch", &ShimreaHuman::_vibratePunch)
        .Add("_percentWakeHappy", &ShimreaHuman::_percentWakeHappy)
        .Add("_isNewPunch", &ShimreaHuman::_isNewPunch)
        .Add("_mirrorAssPosition", &ShimreaHuman::_mirrorAssPosition);
}

void ShimreaHuman::Init(int health, float assGrow, FinishType finishType) {
    _maxHealth = health;
    _assGrowMax = assGrow;
    StartRoutine(TakeFullSize());

    // The assignment replaces the whole object, so the handlers go on afterwards.
    _healthSystemHuman = HealthSystem(GetMaxHP(), 0, GetMaxHP());
    _healthSystemHuman.OnHealthChanged.Add(this, &ShimreaHuman::UpdateHealth);
    _healthSystemHuman.OnDead.Add(this, [this] {
        // Marked first, so that a listener asking her to strike gets nothing.
        _isDead = true;
        OnDead();
    });
    if (finishType == FinishType::PalmFight) TakePalmPose();
}

void ShimreaHuman::UpdateDamage(float damage, int impact) {
    _blow.damage = damage;
    _blow.impact = impact;
}

void ShimreaHuman::UpdateImapct(int impact) {
    _blow.impact = impact;
    SetHitNumber(impact);
}

void ShimreaHuman::UpdatePunchStaight(int punchStraight) {
    _blow.punchStraight = punchStraight;
    // Shares its animator parameter with the impact, so whichever was set last decides the number.
    if (_isNewPunch) SetHitNumber(punchStraight);
}

void ShimreaHuman::UpdatePraise(int praise, std::string praiseText) {
    _blow.praise = praise;
    _blow.praiseText = std::move(praiseText);
}

void ShimreaHuman::Punch() {
    if (_buttFX) PlayBurst();
    if (_vibratePunch) _vibratePunch->Vibrate();
    AudioManager::PlayOneShot(_blow.impact == PLAIN_IMPACT ? "BODY_KICK_2" : "BODY_KICK_3", Owner().Position());
    OnAttack(ReportedBlow());
}

void ShimreaHuman::PunchPalm() {
    _animator->SetTrigger(EnumName(AnimationState::Shimra));
}

void ShimreaHuman::Damage(float damage, int impact) {
    // The full damage decides whether she falls, but only whole points are taken off. With 10
    // points left, a blow of 9.7 takes 9 and leaves 1, and a blow of 10 finishes her.
    if (GetHP() - damage <= 0) {
        _healthSystemHuman.OnFullDamage();
        // A finishing blow shows the final hit whatever its own impact was.
        impact = FINAL_IMPACT;
    } else {
        _healthSystemHuman.Damage(std::trunc(damage));
    }
    SetHitNumber(impact);
    _animator->SetTrigger(EnumName(AnimationState::Hit));
}

void ShimreaHuman::Win(const VirtualCamera& camera) {
    SetHitNumber(EqualsIgnoreCase(Saves::ShimraWinAnim.Value(), "girlBendsOverHard") ? 1 : 0);
    _animator->SetTrigger("Win");
    const float heading = UtilsClass::GetAngleFromVectorFloat(camera.Owner().Position() - Owner().Position());
    TweenLocalRotation(Owner(), {0, heading, 0}, TURN_TO_CAMERA_SECONDS);
}

void ShimreaHuman::RemovePositionOverride() {
    overrideDistance.reset();
    // UpdatePosition keeps this distance current even while the override is in force, so she can
    // go straight to it.
    DoMove(_distanceReserved);
}

void ShimreaHuman::RigChanged(const PlayerCharacterSkinSettings&, Object&) {
    _rigLoaded = true;
}

void ShimreaHuman::AnimatorChanged(const PlayerCharacterSkinSettings&, Animator& animator) {
    _animator = &animator;
    // Clip events arrive beside the animator, so each new skin needs a receiver there.
    animator.Owner().Add<ShimraAnimationEventReceiver>()->BindToShimraHuman(this);
}

void ShimreaHuman::Created() {
    _assGrow = Get<AssGrow2>();
}

void ShimreaHuman::Strike() {
    if (_isDead) return;
    // With 30 here, a plain strike turns strong about 70 times in 100. The change is made in the
    // blow itself, so the sound, the burst and the report in Punch follow it.
    if (_isNewPunch && _blow.impact == PLAIN_IMPACT && _percentWakeHappy < Random().Range(0, 100)) {
        _blow.impact = STRONG_IMPACT;
    }
    if (_isNewPunch && _blow.impact == STRONG_IMPACT) {
        _animator->SetInt("Happy_Num", Random().Range(0, HAPPY_STRIKES));
        _animator->SetTrigger("PunchHappy");
    } else {
        _animator->SetTrigger(EnumName(AnimationState::Punch));
    }
}

void ShimreaHuman::TriggerAfter(float seconds, std::string_view trigger) {
    const auto pull = [this, trigger = std::string(trigger)] {
        // The skin may not have loaded when the timer ends; the trigger is then skipped.
        if (_animator) _animator->SetTrigger(trigger);
    };
    FunctionTimer::Create(GetScene(), WhileAlive(*this, pull), seconds);
}

Routine ShimreaHuman::TakeFullSize() {
    // Size and distance wait for the rig, which may load after Init.
    co_await Until{[this] { return _rigLoaded; }};
    _assGrow->SetAssSize(_assGrowMax);
    _assGrow->Switch(_assGrowMax, StateAssGrow::Up);
    UpdateAssSize(_maxHealth);
    UpdatePosition(_maxHealth);
}

void ShimreaHuman::UpdateHealth() {
    const int health = TruncateToInt(GetHP());
    UpdateHp();
    UpdateAssSize(health);
    UpdatePosition(health);
}

float ShimreaHuman::SizeAt(int health) const {
    // With 200 points at most and a full size of 30, 100 points give 14, halfway from -2 to 30.
    return UtilsClass::Remap(static_cast<float>(health), 0, GetMaxHP(), SIZE_WHEN_BEATEN, _assGrowMax);
}

void ShimreaHuman::UpdateAssSize(int health) {
    _assGrow->SwitchFight(SizeAt(health));
}

void ShimreaHuman::UpdatePosition(int health) {
    _distanceReserved = _assGrow->AssLength(SizeAt(health));
    DoMove(overrideDistance.value_or(_distanceReserved));
}

void ShimreaHuman::DoMove(float distance) {
    // Two running moves would both write her x, so the old one ends first.
    _move.Kill();
    _move = TweenLocalPosition(Owner(), Axis::X, _mirrorAssPosition ? -distance : distance, DURATION_MOVE)
                .WithEase(Ease::Linear);
}

void ShimreaHuman::SetHitNumber(int number) {
    _animator->SetInt(EnumName(AnimationParametrs::Hit_Num), number);
}

void ShimreaHuman::PlayBurst() {
    // An impact outside the list keeps the burst's previous look, and the burst still plays.
    if (_blow.impact >= 0 && _blow.impact < std::ssize(_infoHuman)) {
        const InfoFxHuman& look = _infoHuman[_blow.impact];
        _buttFX->Owner().SetLocalScale(Vec3(look.Size));
        _buttFX->tint.a = look.Alpha;
    }
    _buttFX->Restart();
}

void ShimraAnimationEventReceiver::Describe(Fields<ShimraAnimationEventReceiver>& fields) {
    fields.Method("Punch", &ShimraAnimationEventReceiver::Punch)
        .Method("PunchPalm", &ShimraAnimationEventReceiver::PunchPalm);
}
