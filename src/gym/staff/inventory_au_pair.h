#pragma once

#include <vector>

#include "engine/engine.h"
#include "foundation/utils/health_system.h"

/// The bottles in the assistant's hands.
class InventoryAuPair : public engine::Referable {
public:
    struct OnInventoryEventArgs {
        int Bottle = 0;  ///< The count after the change.
    };

    InventoryAuPair(int capacity, float secondsPerBottle, std::vector<engine::Ref<engine::Object>> bottleList);

    bool IsFull() const { return _inventorySystem.GetHealth() == _inventorySystem.GetMaxHealth(); }
    /// The count. It takes nothing away.
    int TakeAllBottle() const { return engine::TruncateToInt(_inventorySystem.GetHealth()); }

    /// Starts picking.
    void TakeBottle() { _timeTake = engine::Time::PreciseReal(); }
    /// Adds a bottle whenever one is due.
    void WaitingBottle();
    void RemoveBottle(int count) { _inventorySystem.Damage(static_cast<float>(count)); }
    void ClearBottle() { RemoveBottle(TakeAllBottle()); }

    engine::Event<OnInventoryEventArgs> OnTakeBottle;
    /// After each pick that leaves her hands full, also if they were before.
    engine::Event<> OnFullInventory;

private:
    HealthSystem _inventorySystem;
    float _durationTakeBottle;
    double _timeTake = 0;
    std::vector<engine::Ref<engine::Object>> _bottleList;
};
