#pragma once

#include <functional>

#include "foundation/settings/meta_config.h"
#include "gym/simulation/step_slot.h"
#include "gym/staff/au_pair.h"
#include "gym/staff/inventory_au_pair.h"
#include "gym/staff/water_machine.h"

/// The hired assistant's work: she keeps the cooler filled, else collects the nearest bill, else walks her round.
class ControllerAuPair : public engine::Referable {
public:
    /// The two points lie inside the fridge's and the cooler's zones.
    ControllerAuPair(AuPair& auPair, const Shimrea::MetaConfig& config, WaterMachine& waterMachine,
                     engine::Ref<engine::Object> waterPoint, engine::Ref<engine::Object> waterMachinePoint);

    /// Starts listening, and resumes a hire that is still running.
    void InitAuPair(int hireMinutes);
    /// Chooses her next errand: after each one, and whenever a bill is dropped.
    void BunchOfMoneyStorage_OnDollarGround();

private:
    void StartWork();
    void BunchOfMoneyStorage_OnDollarTake(const DollarData& bill);

    /// Sets out for the fridge if there is any point in it, and says whether she did.
    bool GotToWater();
    void GoToCooler();
    void EmptyHandsIntoCooler();
    void ShowLoad();
    void Collect(const DollarData& bill);
    /// The next point of her round.
    engine::Vec3 Potrul();
    /// Looks about for a moment before she decides again.
    void OnRotationDefault();
    void GotToHome();
    void SettleAtHome();

    /// Replaces the walk under way, whose callback then never runs.
    void MoveToMeshAgent(engine::Vec3 target, std::function<void()> onArrival);
    bool HasDestinationBeenReached() const;
    engine::Object& Body() const { return _auPair->Owner(); }

    engine::Ref<AuPair> _auPair;
    engine::Ref<WaterMachine> _waterMachine;
    engine::Ref<engine::Object> _waterPoint;
    engine::Ref<engine::Object> _waterMachinePoint;
    InventoryAuPair _inventoryMeta;
    engine::Vec3 _currentMoveTarget;
    size_t _currentGoal = 0;

    StepSlot _move{"Move"};
    StepSlot _turn{"PlayAnimationStart"};
};
