#pragma once

#include <vector>

#include "engine/engine.h"
#include "foundation/utils/health_system.h"

/// The bottles in the avatar's hands.
class InventoryMeta : public engine::Referable {
public:
    struct OnInventoryEventArgs {
        int Bottle = 0;  ///< The count after the change.
    };

    /// `bottleList` is the stack that she carries, from the bottom up.
    explicit InventoryMeta(std::vector<engine::Ref<engine::Object>> bottleList);
    void Dispose();

    bool IsFull() const { return _inventorySystem.GetHealth() == _inventorySystem.GetMaxHealth(); }
    int GetBottlesCount() const { return engine::TruncateToInt(_inventorySystem.GetHealth()); }
    /// As many as she can carry now.
    int Capacity() const { return engine::TruncateToInt(_inventorySystem.GetMaxHealth()); }

    /// Starts picking.
    void TakeBottle();
    /// Adds a bottle whenever one is due, and gives the seconds spent on the next.
    float WaitingBottle();
    void RemoveBottle(int count) { _inventorySystem.Damage(static_cast<float>(count)); }
    void UpdateBottleCount(int count) const;

    /// Raised on every change of the count.
    engine::Event<OnInventoryEventArgs> OnTakeBottle;
    engine::Event<> OnFullInventory;

private:
    void LevelUpgradeCoolerCapacity_OnChanged();

    HealthSystem _inventorySystem;
    float _durationTakeBottle;
    float _timeTake = 0;  ///< When the current pick began, in real time.
    std::vector<engine::Ref<engine::Object>> _bottleList;
};
