#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/ui/text.h"
#include "gym/staff/fridge.h"
#include "gym/tutorial_steps.h"

/// One size of cooler.
struct WaterMachineInfo {
    static void Describe(engine::Fields<WaterMachineInfo>& fields) {
        fields.Add("Fridge", &WaterMachineInfo::Fridge).Add("WaterBottleList", &WaterMachineInfo::WaterBottleList);
    }

    engine::Ref<engine::Object> Fridge;
    std::vector<engine::Ref<engine::Object>> WaterBottleList;  ///< In the order in which they fill up.
};

/// The cooler, from which each guest takes a bottle before she trains. `WaterMachineController` keeps its count.
class WaterMachine : public BottleZone {
public:
    struct OnWaterBottleEventArgs {
        int Bottle = 0;
    };

    static void Describe(engine::Fields<WaterMachine>& fields);

    WaterMachine() : BottleZone(GymStep::FILL_COOLER) {}

    int MaxBottle() const { return _maxBottle; }
    /// The count as it is displayed, which lags a moment behind.
    int NumberBottle() const { return _numberBottle; }
    const engine::Ref<engine::Text>& NumberBottleInMachine() const { return _numberBottleInMachine; }
    /// From a delivery that fills it until a bottle is taken or it is made larger.
    bool IsFullMachine() const { return isFull; }
    bool IsEmptyMachine() const { return isEmpty; }
    /// Full enough for the assistant to leave it alone.
    bool IsMoreThanAHalf() const { return _isMoreThanAHalf; }

    /// Takes bottles from a carrier, unless it is full.
    void UpdateBottleInWaterMachine(int bottles) {
        if (!isFull) OnUpdateBottleMachine({bottles});
    }

    // For its controller.
    void SetMaxBottle(int capacity) { _maxBottle = capacity; }
    /// Shows the last model whose shelves this capacity can fill, or else the last of all.
    void UpdateFridge(int capacity);
    void UpdateBottleCount(int count) const;
    void ShowCount(int count);
    void FullWaterMachine();
    /// It is no longer full.
    void EmptyWaterMachine() { isFull = false; }
    void WaterMachineEmpty();
    void WaterMachineNotEmpty() { isEmpty = false; }
    void MoreThanAHalf() { _isMoreThanAHalf = true; }
    void NotMoreThanAHalf() { _isMoreThanAHalf = false; }

    engine::Event<OnWaterBottleEventArgs> OnUpdateBottleMachine;
    engine::Event<> OnEmptyWaterMachine;

private:
    engine::Ref<engine::Text> _numberBottleInMachine;
    engine::Ref<engine::Animator> _animatorTextMax;  ///< The sign that it is full.
    std::vector<WaterMachineInfo> _fridgeList;

    std::vector<engine::Ref<engine::Object>> _waterBottleList;
    bool isFull = false;
    bool isEmpty = false;
    bool _isMoreThanAHalf = false;
    int _maxBottle = 0;
    int _numberBottle = 0;
};
