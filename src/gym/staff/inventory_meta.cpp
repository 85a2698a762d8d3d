/*
 * Counts the avatar's bottles in a health system and keeps the visible stack in step with it.
 * TakeBottle starts the clock, and WaitingBottle, called repeatedly while she stands at the
 * fridge, adds bottles as they fall due. Capacity follows the saved upgrade level.
 */
#include "gym/staff/inventory_meta.h"

#include "foundation/saves/saves.h"
#include "gym/simulation/game_handle_meta.h"
#include "gym/tutorial_steps.h"
#include "gym/visibility.h"
#include "sdk/analytics/events_meta_progress.h"
#include "sdk/analytics/events_meta_tutorial.h"

using namespace engine;

InventoryMeta::InventoryMeta(std::vector<Ref<Object>> bottleList)
    : _inventorySystem(GameHandleMeta::Instance()->GetUpgradePlayerBottlekSize(), 0, 0),
      _durationTakeBottle(GameHandleMeta::Instance()->GetTimeTakeAwayBottle()),
      _bottleList(std::move(bottleList)) {
    Saves::LevelUpgradePlayerForBottle.OnChanged().Add(this, &InventoryMeta::LevelUpgradeCoolerCapacity_OnChanged);
    _inventorySystem.OnFullHealth.Add(this, [this] { OnFullInventory(); });
    _inventorySystem.OnHealthChanged.Add(this, [this] {
        OnTakeBottle({GetBottlesCount()});
        UpdateBottleCount(GetBottlesCount());
    });
}

void InventoryMeta::Dispose() {
    // The saved level outlives this object, so its subscription has to be removed.
    Saves::LevelUpgradePlayerForBottle.OnChanged().RemoveAll(this);
}

void InventoryMeta::TakeBottle() {
    _timeTake = Time::Real();
    // Read again at each start, so that an upgrade bought since then counts.
    _durationTakeBottle = GameHandleMeta::Instance()->GetTimeTakeAwayBottle();
}

float InventoryMeta::WaitingBottle() {
    if (Time::Real() - _timeTake > _durationTakeBottle) {
        // At most one bottle is added per call, however long the gap was, and the clock then
        // restarts from zero.
        _inventorySystem.Heal(1);
        EventsMetaProgress::ReportGetBottles(1);
        if (Saves::BuildTutorialNew.Value() == GymStep::FETCH_BOTTLES) {
            Saves::BuildTutorialNew.SetValue(GymStep::FILL_COOLER);
            EventsMetaTutorial::ReportStepComplete(EventsMetaTutorial::TAKE_BOTTLE);
        }
        _timeTake = Time::Real();
    }
    return Time::Real() - _timeTake;
}

void InventoryMeta::UpdateBottleCount(int count) const {
    ShowFirst(_bottleList, count);
}

void InventoryMeta::LevelUpgradeCoolerCapacity_OnChanged() {
    _inventorySystem.SeetMax(GameHandleMeta::Instance()->GetUpgradePlayerBottlekSize());
}
