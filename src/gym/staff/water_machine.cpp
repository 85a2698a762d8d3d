/*
 * Shows the cooler: the model that suits its capacity, its bottles, the count and the sign that it
 * is full. It does no counting itself; its controller passes in the numbers and flags, and an
 * event tells listeners when it runs empty.
 */
#include "gym/staff/water_machine.h"

#include "gym/visibility.h"

using namespace engine;

void WaterMachine::Describe(Fields<WaterMachine>& fields) {
    fields.Base<BottleZone>()
        .Add("_numberBottleInMachine", &WaterMachine::_numberBottleInMachine)
        .Add("_animatorTextMax", &WaterMachine::_animatorTextMax)
        .Add("_fridgeList", &WaterMachine::_fridgeList);
}

void WaterMachine::UpdateFridge(int capacity) {
    // With models of 4, 8 and 12 bottles, a capacity of 10 ends on the 8, while a capacity of 3
    // fits none and keeps the 12.
    const WaterMachineInfo* chosen = &_fridgeList.at(_fridgeList.size() - 1);
    for (const WaterMachineInfo& variant : _fridgeList) {
        SetShown(variant.Fridge, false);
        SetShown(variant.WaterBottleList, false);
        if (std::ssize(variant.WaterBottleList) <= capacity) chosen = &variant;
    }
    SetShown(chosen->Fridge, true);
    _waterBottleList = chosen->WaterBottleList;
}

void WaterMachine::UpdateBottleCount(int count) const {
    ShowFirst(_waterBottleList, count);
}

void WaterMachine::ShowCount(int count) {
    _numberBottle = count;
    UpdateBottleCount(count);
    _numberBottleInMachine->SetText(fmt::format("{}/{}", count, _maxBottle));
}

void WaterMachine::FullWaterMachine() {
    SetShown(_animatorTextMax, true);
    _animatorTextMax->SetTrigger("play");
    isFull = true;
}

void WaterMachine::WaterMachineEmpty() {
    isEmpty = true;
    OnEmptyWaterMachine();
}
