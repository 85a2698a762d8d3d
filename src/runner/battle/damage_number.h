#pragma once

#include "engine/engine.h"
#include "runner/battle/blow.h"

class ShimreaHuman;

namespace engine {
class Animator;
class Text;
}  // namespace engine

/// Pops up what a fighter's blow has cost her opponent.
class DamageNumber : public engine::Component {
public:
    static void Describe(engine::Fields<DamageNumber>& fields);

private:
    void Created() override;
    void Show(const Blow& blow);

    engine::Ref<ShimreaHuman> _attacker;
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::Animator> _animator;
};
