#pragma once

#include "engine/animation/animator.h"
#include "engine/render/particles.h"
#include "engine/ui/text.h"
#include "foundation/saves/saves.h"
#include "gym/staff/avatar_zone.h"

class HeroUpgrade;

/// A station that shows one of the hero's values, and offers its upgrade while the avatar stands there.
class HeroStation : public AvatarZone {
public:
    static void Describe(engine::Fields<HeroStation>& fields);

protected:
    virtual int Value() const = 0;
    virtual const Saves::PrefsInt& Level() const = 0;
    /// The tutorial has been completed at this station.
    virtual void ReportTutorial() const {}

    engine::Ref<HeroUpgrade> _panel;

private:
    void BeforeFirstFrame() override;
    void AvatarEntered(PlayerMetaController& avatar) override;
    void AvatarLeft(PlayerMetaController& avatar) override;

    /// Counts the number up.
    engine::Routine DoPoint(float target);
    void Show(float value);

    float _durationDamage = 0.7f;  ///< Of the count.
    engine::Ref<engine::Text> _valueText;
    engine::Ref<engine::Animator> _valueAnim;
    engine::Ref<engine::Animator> _imgAnim;
    engine::Ref<engine::Particles> _particalSystem;

    float _health = 0;  ///< The value on show.
    engine::RoutineHandle _counting;
};

class DamageUpdateTrigger : public HeroStation {
public:
    static void Describe(engine::Fields<DamageUpdateTrigger>& fields);

private:
    int Value() const override;
    const Saves::PrefsInt& Level() const override;
    void ReportTutorial() const override;
};

class HealthUpdateTrigger : public HeroStation {
public:
    static void Describe(engine::Fields<HealthUpdateTrigger>& fields);

private:
    int Value() const override;
    const Saves::PrefsInt& Level() const override;
};
