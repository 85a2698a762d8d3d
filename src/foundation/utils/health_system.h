#pragma once

#include "engine/core/event.h"

/// A value between two bounds: the girl's size, a fighter's hit points, energy, bottles.
class HealthSystem {
public:
    struct OnHealthEventArgs {
        float Health = 0;
    };

    /// The start value is not clamped.
    HealthSystem(float healthMax, float healthMin, float healthStart)
        : _healthMax(healthMax), _healthMin(healthMin), _health(healthStart) {}

    float GetHealth() const { return _health; }
    float GetMaxHealth() const { return _healthMax; }
    /// Leaves the value alone, even above the new bound.
    void SeetMax(float valueMax) { _healthMax = valueMax; }

    /// Stops at the lower bound. Reaching it is not death: the thinnest girl still runs.
    void Damage(float amount);
    /// Stops at the upper bound, and announces "full" whenever it ends there, also when it began there.
    void Heal(float amount);

    void Die();
    void OnCriticalDamage() { Die(); }
    /// Drops to the lower bound, then dies.
    void OnFullDamage();

    engine::Event<OnHealthEventArgs> OnHealthChanged;
    engine::Event<> OnDead;
    engine::Event<OnHealthEventArgs> OnFullHealth;

private:
    float _healthMax;
    float _healthMin;
    float _health;
};
