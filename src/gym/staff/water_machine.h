#pragma once

#include "gym/staff/fridge.h"
#include "gym/tutorial_steps.h"

/// The cooler, from which each guest takes a bottle before she trains.
class WaterMachine : public BottleZone {
public:
    struct OnWaterBottleEventArgs {
        int Bottle = 0;
    };

    WaterMachine() : BottleZone(GymStep::FILL_COOLER) {}

    int MaxBottle() const { return _maxBottle; }
    void SetMaxBottle(int capacity) { _maxBottle = capacity; }
    /// The count as it is displayed.
    int NumberBottle() const { return _numberBottle; }
    void SetNumberBottle(int count) { _numberBottle = count; }
    bool IsFullMachine() const { return isFull; }

    /// Takes bottles from a carrier, unless it is full.
    void UpdateBottleInWaterMachine(int bottles) {
        if (!isFull) OnUpdateBottleMachine({bottles});
    }

    engine::Event<OnWaterBottleEventArgs> OnUpdateBottleMachine;

private:
    bool isFull = false;
    int _maxBottle = 0;
    int _numberBottle = 0;
};
