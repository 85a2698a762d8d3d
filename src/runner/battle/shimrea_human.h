#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/engine.h"
#include "foundation/utils/health_system.h"
#include "player/skins/skin_listener.h"
#include "runner/battle/blow.h"
#include "runner/battle/finish_type.h"

class AssGrow2;
class VibrationConfig;

namespace engine {
class Particles;
class VirtualCamera;
}  // namespace engine

/// How the burst of a blow looks for one impact.
struct InfoFxHuman {
    static void Describe(engine::Fields<InfoFxHuman>& fields);

    float Alpha = 1;
    float Size = 1;
};

/// One side of a dance battle. The battle sets her next blow and asks her to strike; her clip says when it lands.
/// She stands on her parent's x axis, and both her size and her distance from the middle follow her hit points.
class ShimreaHuman : public engine::Component, public ITriggeredBySkinChange {
public:
    static constexpr float DURATION_MOVE = 0.5f;

    static void Describe(engine::Fields<ShimreaHuman>& fields);

    /// Once a battle. `assGrow` is her size at full health. Her skin need not have loaded yet.
    void Init(int health, float assGrow, FinishType finishType);

    float GetMaxHP() const { return static_cast<float>(_maxHealth); }
    float GetHP() const { return _healthSystemHuman.GetHealth(); }
    /// Whether so much damage would finish her.
    bool IsCheckDead(int damage) const { return GetHP() - static_cast<float>(damage) <= 0; }
    /// Where on its path the camera stands while she acts.
    int GetFightPoint() const { return _fightPoint; }

    // Her next blow.

    const Blow& NextBlow() const { return _blow; }
    float GetDamage() const { return _blow.damage; }
    int ImpactHuman() const { return _blow.impact; }
    void UpdateDamage(float damage, int impact);
    /// Also picks the strike that goes with the impact.
    void UpdateImapct(int impact);
    void UpdatePunchStaight(int punchStraight);
    void UpdatePraise(int praise, std::string praiseText);

    /// Begins her strike.
    virtual void ShimreaFight() = 0;
    /// The moment at which it lands.
    void Punch();
    /// Back to taunting after a slap.
    void PunchPalm();
    /// Takes a blow.
    void Damage(float damage, int impact);
    /// Turns to the camera and celebrates.
    void Win(const engine::VirtualCamera& camera);
    void RemovePositionOverride();

    // On the battle screen.
    virtual void UpdateHp() = 0;
    virtual void UpdateStockDamage(int stockDamage) = 0;

    void RigChanged(const PlayerCharacterSkinSettings& skin, engine::Object& rig) override;
    void AnimatorChanged(const PlayerCharacterSkinSettings& skin, engine::Animator& animator) override;

    /// Her blow lands.
    engine::Event<const Blow&> OnAttack;
    engine::Event<> OnDead;
    /// Replaces the distance that her size asks for, from her next move on.
    std::optional<float> overrideDistance;

protected:
    void Created() override;

    virtual void TakePalmPose() = 0;
    /// What `OnAttack` tells of her blow.
    virtual Blow ReportedBlow() const { return _blow; }
    void Strike();
    void TriggerAfter(float seconds, std::string_view trigger);
    bool IsNewPunch() const { return _isNewPunch; }

private:
    engine::Routine TakeFullSize();
    void UpdateHealth();
    float SizeAt(int health) const;
    void UpdateAssSize(int health);
    void UpdatePosition(int health);
    void DoMove(float distance);
    void SetHitNumber(int number);
    void PlayBurst();

    std::vector<InfoFxHuman> _infoHuman;  ///< By impact.
    int _fightPoint = 0;
    engine::Ref<engine::Particles> _buttFX;
    engine::Ref<VibrationConfig> _vibratePunch;  ///< Optional.
    int _percentWakeHappy = 0;                   ///< The chance, in percent, that a plain blow stays plain.
    bool _isNewPunch = false;                    ///< She has showy strikes too.
    bool _mirrorAssPosition = false;             ///< She stands on the negative side.

    engine::Ref<engine::Animator> _animator;
    engine::Ref<AssGrow2> _assGrow;
    HealthSystem _healthSystemHuman{0, 0, 0};
    int _maxHealth = 0;
    float _assGrowMax = 30;
    float _distanceReserved = 0;
    engine::Tween _move;
    Blow _blow;
    bool _rigLoaded = false;
    bool _isDead = false;
};

/// Sits beside a skin's animator and passes its clips' events on to the fighter.
class ShimraAnimationEventReceiver : public engine::Component {
public:
    static void Describe(engine::Fields<ShimraAnimationEventReceiver>& fields);

    void BindToShimraHuman(engine::Ref<ShimreaHuman> human) { _shimraHuman = std::move(human); }
    void Punch() { _shimraHuman->Punch(); }
    void PunchPalm() { _shimraHuman->PunchPalm(); }

private:
    engine::Ref<ShimreaHuman> _shimraHuman;
};
