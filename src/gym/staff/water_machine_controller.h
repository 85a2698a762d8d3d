#pragma once

#include "foundation/settings/meta_config.h"
#include "foundation/utils/health_system.h"
#include "gym/staff/water_machine.h"

/// The cooler's count of bottles. Between visits it lives in the settings, and so only until the game is closed.
class WaterMachineController : public engine::Referable {
public:
    WaterMachineController(engine::Ref<Shimrea::MetaConfig> metaConfig, WaterMachine& waterMachine);
    ~WaterMachineController() override { _addBottle.Stop(); }

    /// Takes the count from the settings, without any event.
    void LoadCount();
    /// A guest takes one.
    void TakeAwayBottle();
    bool IsEmpty() const { return _bottleSystem.GetHealth() <= 0; }

    /// Bottles, or empty hands, have come to a cooler that was empty.
    engine::Event<> OnAddedBottleInWaterMachine;

private:
    void Receive(WaterMachine::OnWaterBottleEventArgs delivery);
    void CountChanged();
    void CapacityChanged();
    void UpdateThreshold();
    engine::Routine CountUp(int from, int to);
    int Count() const { return engine::TruncateToInt(_bottleSystem.GetHealth()); }

    engine::Ref<Shimrea::MetaConfig> _metaConfig;
    engine::Ref<WaterMachine> _waterMachine;
    HealthSystem _bottleSystem{0, 0, 0};
    engine::RoutineHandle _addBottle;
};
