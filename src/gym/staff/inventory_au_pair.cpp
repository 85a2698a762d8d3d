/*
 * Counts the assistant's bottles in a health system, whose change and full events become her
 * visible stack and her own events.
 */
#include "gym/staff/inventory_au_pair.h"

#include "gym/visibility.h"

using namespace engine;

InventoryAuPair::InventoryAuPair(int capacity, float secondsPerBottle, std::vector<Ref<Object>> bottleList)
    : _inventorySystem(static_cast<float>(capacity), 0, 0),
      _durationTakeBottle(secondsPerBottle),
      _bottleList(std::move(bottleList)) {
    _inventorySystem.OnFullHealth.Add(this, [this] { OnFullInventory(); });
    _inventorySystem.OnHealthChanged.Add(this, [this] {
        ShowFirst(_bottleList, TakeAllBottle());
        OnTakeBottle({TakeAllBottle()});
    });
}

void InventoryAuPair::WaitingBottle() {
    if (Time::PreciseReal() - _timeTake <= _durationTakeBottle) return;
    // The next pick is timed from here, before Heal runs the handlers that may send her away.
    TakeBottle();
    _inventorySystem.Heal(1);
}
