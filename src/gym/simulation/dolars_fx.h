#pragma once

#include <string>

#include "engine/ui/text.h"

/// A bill on the floor. The avatar or the assistant collects it by touching it.
class Dolars_FX : public engine::Component {
public:
    static void Describe(engine::Fields<Dolars_FX>& fields);

    /// Pays it, once, with the effect of whoever took it.
    void CollectByPlayer();
    void CollectByAssistant();

    void TriggerEntered(engine::Collider& other) override;

    std::string Guid;
    int ID = 0;      ///< Of its pile.
    int Income = 0;  ///< In dollars.

private:
    void PlayPlayerFX();
    void PlayAssistentFX() { VanishWith(*dollarAssistentFX); }
    void VanishWith(engine::Object& effect);
    void AddedMoney() const;

    engine::Ref<engine::Object> dollarPlayerFX;
    engine::Ref<engine::Object> dollarAssistentFX;
    engine::Ref<engine::Text> tmp;  ///< Part of the player's effect.
};
