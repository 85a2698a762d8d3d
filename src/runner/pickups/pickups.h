#pragma once

#include "engine/render/particles.h"
#include "foundation/audio/vibration_config.h"
#include "player/contact/obstacle_contract.h"

/// Something on the track that the girl takes by running into it.
class Pickup : public engine::Component, public ISubjects {
public:
    static void Describe(engine::Fields<Pickup>& fields);

    /// The change of her size; negative for what makes her thinner.
    int Health() const { return _health; }
    void SetHealth(int health) { _health = health; }
    ::EatType EatType() const override { return _eatType; }
    void SetEatType(::EatType eatType) { _eatType = eatType; }

private:
    int _health = 0;
    ::EatType _eatType = ::EatType::None;
};

/// Pays one coin.
class Coin : public Pickup {
public:
    static void Describe(engine::Fields<Coin>& fields);
    int TakeSubject() override;

private:
    engine::Routine HideSoon();

    engine::Ref<engine::Object> coin;
    engine::Ref<engine::Particles> coin_FX;  ///< Optional.
};

/// Food, or something that is the opposite.
class Edible : public Pickup {
public:
    static void Describe(engine::Fields<Edible>& fields);
    int TakeSubject() override;

private:
    void ScatterCrumbs() const;
    engine::Routine HideSoon();

    engine::Gradient _gradient;                     ///< Of the crumbs.
    float offsetYEat = 0;                           ///< How far above the item they start.
    engine::Ref<VibrationConfig> _vibrationConfig;  ///< Optional.
    engine::Ref<engine::Object> burger;             ///< What is seen of it.
    engine::Ref<engine::Particles> eat_FX;
};

/// Stands where a pickup will be, until it is told which.
class SpawnerSubject : public engine::Component {
public:
    static void Describe(engine::Fields<SpawnerSubject>& fields);

    /// Replaces this object by a pickup of that kind, worth `healthUpdate` if `isUpdate`. `None` changes nothing.
    void SpawnObject(EatType eatType, int healthUpdate, bool isUpdate);

private:
    EatType _eatType = EatType::None;  ///< A note for whoever builds the level.
};
