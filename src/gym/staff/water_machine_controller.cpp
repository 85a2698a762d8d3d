/*
 * Keeps the cooler's stock and passes it on to the settings and the display. Deliveries arrive
 * through the cooler's event and guests take bottles one at a time; CountChanged then stores the
 * new count, animates the number and updates the empty and threshold flags. A change of capacity
 * redraws at once, without the animation.
 */
#include "gym/staff/water_machine_controller.h"

#include "foundation/saves/saves.h"
#include "gym/simulation/game_handle_meta.h"

using namespace engine;

namespace {

constexpr float COUNT_SECONDS = 0.3f;

}  // namespace

WaterMachineController::WaterMachineController(Ref<Shimrea::MetaConfig> metaConfig, WaterMachine& waterMachine)
    : _metaConfig(std::move(metaConfig)), _waterMachine(waterMachine) {
    // The tutorial's bottle run starts at an empty cooler.
    if (Saves::BuildTutorialNew.Value() == GymStep::FETCH_BOTTLES) _metaConfig->SetBottleMachineStart(0);
    LoadCount();
    Saves::LevelUpgradeCoolerCapacity.OnChanged().Add(this, &WaterMachineController::CapacityChanged);
    waterMachine.OnUpdateBottleMachine.Add(this, &WaterMachineController::Receive);
}

void WaterMachineController::LoadCount() {
    _bottleSystem = HealthSystem(0, 0, _metaConfig->BottleMachineStart());
    _bottleSystem.OnFullHealth.Add(this, [this] { _waterMachine->FullWaterMachine(); });
    _bottleSystem.OnHealthChanged.Add(this, &WaterMachineController::CountChanged);
    CapacityChanged();
}

void WaterMachineController::CapacityChanged() {
    const int capacity = GameHandleMeta::Instance()->GetUpgradeCoolerCapacity();
    _bottleSystem.SeetMax(static_cast<float>(capacity));
    _waterMachine->EmptyWaterMachine();
    // This and the choice of model must come before ShowCount, which prints the capacity and shows
    // bottles of the chosen model.
    _waterMachine->SetMaxBottle(capacity);
    _waterMachine->UpdateFridge(capacity);
    _waterMachine->ShowCount(Count());
    UpdateThreshold();
}

void WaterMachineController::Receive(WaterMachine::OnWaterBottleEventArgs delivery) {
    const bool wasEmpty = Count() <= 0;
    _bottleSystem.Heal(static_cast<float>(delivery.Bottle));
    if (wasEmpty) OnAddedBottleInWaterMachine();
}

void WaterMachineController::TakeAwayBottle() {
    // A full cooler turns deliveries away, so the flag must fall as soon as a bottle is taken.
    _waterMachine->EmptyWaterMachine();
    _bottleSystem.Damage(1);
}

void WaterMachineController::CountChanged() {
    _metaConfig->SetBottleMachineStart(_bottleSystem.GetHealth());
    _addBottle.Stop();
    // Starts from the number on display: if 3 is shown on the way to 6 and the stock becomes 8, it
    // counts from 3 to 8.
    _addBottle = _waterMachine->StartRoutine(CountUp(_waterMachine->NumberBottle(), Count()));
    UpdateThreshold();
    if (IsEmpty()) {
        _waterMachine->WaterMachineEmpty();
    } else {
        _waterMachine->WaterMachineNotEmpty();
    }
}

void WaterMachineController::UpdateThreshold() {
    // At 50 percent and room for 10, five bottles are enough (500 >= 500). An empty cooler does
    // not pass even at 0 percent.
    if (!IsEmpty() && _bottleSystem.GetHealth() * 100 >=
                          _metaConfig->WaterMachinePercentFullAuPair() * _bottleSystem.GetMaxHealth()) {
        _waterMachine->MoreThanAHalf();
    } else {
        _waterMachine->NotMoreThanAHalf();
    }
}

Routine WaterMachineController::CountUp(int from, int to) {
    for (float time = 0; time < COUNT_SECONDS; time += Time::Delta()) {
        _waterMachine->ShowCount(
            TruncateToInt(Lerp(static_cast<float>(from), static_cast<float>(to), time / COUNT_SECONDS)));
        co_await NextFrame{};
    }
    // The loop ends without showing the full share, so the exact count is set here.
    _waterMachine->ShowCount(to);
}
