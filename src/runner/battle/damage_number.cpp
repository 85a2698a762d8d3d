/*
 * Listens to one fighter's attacks and pops up the hit points of each, cut to whole numbers.
 */
#include "runner/battle/damage_number.h"

#include "engine/animation/animator.h"
#include "engine/ui/text.h"
#include "runner/battle/shimrea_human.h"

using namespace engine;

void DamageNumber::Describe(Fields<DamageNumber>& fields) {
    fields.Add("_attacker", &DamageNumber::_attacker)
        .Add("_text", &DamageNumber::_text)
        .Add("_animator", &DamageNumber::_animator);
}

void DamageNumber::Created() {
    _attacker->OnAttack.Add(this, &DamageNumber::Show);
}

void DamageNumber::Show(const Blow& blow) {
    // Set before the trigger, so that the animation doesn't open with the previous number.
    _text->SetText(DamageText(blow.damage));
    _animator->SetTrigger("Show");
}
