/*
 * Carries out what a pickup does when taken, and puts pickups in place of spawners. Both kinds
 * return their health at once and leave the hiding to a routine. A coin also adds to the saved
 * currency, while an edible scatters crumbs and plays a sound.
 */
#include "runner/pickups/pickups.h"

#include "engine/physics/collider.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/saves/saves.h"
#include "foundation/startup/game_assets.h"
#include "foundation/startup/game_manager.h"
#include "player/contact/player_handler.h"

using namespace engine;

namespace {

constexpr float COIN_HIDE_DELAY = 0.1f;
constexpr float CRUMBS_SCALE = 0.5f;

// A type that isn't listed gives an empty reference, which `SpawnObject` takes as nothing to
// build.
Ref<Object> TemplateOf(EatType eatType) {
    const GameAssets& assets = *GameAssets::Instance();
    switch (eatType) {
        case EatType::Broccole: return assets.Broccoli;
        case EatType::BroccoleBig: return assets.BigBroccoli;
        case EatType::Burger: return assets.Burger;
        case EatType::BurgerBig: return assets.BigBurger;
        case EatType::Virus: return assets.Virus;
        case EatType::VirusBig: return assets.VirusBig;
        case EatType::Weight_1: return assets.Weight_1;
        case EatType::Dumbbell_1: return assets.Dumbbell_1;
        default: return {};
    }
}

}  // namespace

void Pickup::Describe(Fields<Pickup>& fields) {
    fields.Add("_health", &Pickup::_health).Add("_eatType", &Pickup::_eatType);
}

void Coin::Describe(Fields<Coin>& fields) {
    fields.Base<Pickup>().Add("coin", &Coin::coin).Add("coin_FX", &Coin::coin_FX);
}

int Coin::TakeSubject() {
    if (coin_FX) {
        coin_FX->Clear();
        coin_FX->Restart();
    }
    // The pay is one coin whatever `Health` says; the health goes back to the caller separately.
    Saves::SoftCurrency.Add(1);
    StartRoutine(HideSoon());
    return Health();
}

Routine Coin::HideSoon() {
    co_await Seconds{COIN_HIDE_DELAY};
    coin->SetActive(false);
}

void Edible::Describe(Fields<Edible>& fields) {
    fields.Base<Pickup>()
        .Add("_gradient", &Edible::_gradient)
        .Add("offsetYEat", &Edible::offsetYEat)
        .Add("_vibrationConfig", &Edible::_vibrationConfig)
        .Add("burger", &Edible::burger)
        .Add("eat_FX", &Edible::eat_FX);
}

int Edible::TakeSubject() {
    ScatterCrumbs();
    // Zero counts as a gain: -5 plays the minus sound, 0 and 5 the plus sound.
    AudioManager::PlayOneShot(Health() < 0 ? "MINUS_SIZE" : "PLUS_SIZE", Owner().Position());
    if (_vibrationConfig) _vibrationConfig->Vibrate();
    StartRoutine(HideSoon());
    return Health();
}

void Edible::ScatterCrumbs() const {
    const Ref<Particles> crumbs =
        Instantiate(eat_FX, {.position = Owner().Position() + UP * offsetYEat, .rotation = Quat{}});
    crumbs->Owner().SetLocalScale(Vec3(CRUMBS_SCALE));
    crumbs->SetStartColors(_gradient);
    const auto game = ShimraManager::GameManager::Instance();
    // Hung on the runner so that the crumbs travel with her. Without a game manager or a runner
    // they stay where the item was.
    if (game && game->PlayerHandler()) crumbs->Owner().SetParent(&game->PlayerHandler()->Owner());
}

Routine Edible::HideSoon() {
    // Keeps the item and its collider as they are until the call that took it has finished.
    co_await NextFrame{};
    burger->SetActive(false);
    Get<Collider>()->SetEnabled(false);
}

void SpawnerSubject::Describe(Fields<SpawnerSubject>& fields) {
    fields.Add("_eatType", &SpawnerSubject::_eatType);
}

void SpawnerSubject::SpawnObject(EatType eatType, int healthUpdate, bool isUpdate) {
    // Returns before the `Destroy` below, so the spawner stays and can be told again.
    if (eatType == EatType::None) return;
    if (const Ref<Object> source = TemplateOf(eatType)) {
        // The pickup becomes a sibling, not a child, or it would go when the spawner is destroyed.
        const Placement here{.parent = Owner().Parent(), .position = Owner().Position(), .rotation = Quat{}};
        const Ref<Edible> edible = Instantiate(source, here)->Get<Edible>();
        // A template without an `Edible` is still placed, but `healthUpdate` is then ignored.
        if (isUpdate && edible) edible->SetHealth(healthUpdate);
    }
    Owner().Destroy();
}
