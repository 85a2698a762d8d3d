/*
 * Stores the new value before it raises events, so listeners that ask for it get the current one.
 */
#include "foundation/utils/health_system.h"

#include <algorithm>

void HealthSystem::Damage(float amount) {
    _health = std::max(_health - amount, _healthMin);
    OnHealthChanged({_health});
}

void HealthSystem::Heal(float amount) {
    _health = std::min(_health + amount, _healthMax);
    // std::min returns the bound itself once it is reached, so an exact comparison is enough.
    if (_health == _healthMax) OnFullHealth({_health});
    OnHealthChanged({_health});
}

void HealthSystem::Die() {
    OnDead();
}

void HealthSystem::OnFullDamage() {
    _health = _healthMin;
    OnHealthChanged({_health});
    Die();
}
