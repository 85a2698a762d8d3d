/*
 * Tracks who holds which place in the lines and on the machines. A machine also keeps an entry in
 * a list shared by all machines, found by its object's name and written to disk whole with each
 * change. In the lines, index 0 is the front.
 */
#include "gym/simulation/facility.h"

#include "foundation/saves/serializer.h"

using namespace engine;

bool Training::IsEmpty() const {
    return Facility::IsEmpty() && _building->Builnding()->IsFree();
}

void Training::ClearGuest(bool isFX) {
    Facility::ClearGuest(isFX);
    _building->ClearGuest(isFX);
    ClearData();
}

void Training::SaveData(int seconds) {
    RemoveEntry();
    // The start is stored as wall time, which keeps counting between launches: 40 seconds ago at
    // 12:00:00 is stored as 11:59:20. The old entry is removed first, so a machine never has two.
    _saveData.facilityDataList.push_back({_building->Owner().Name(), AddSeconds(Time::Wall(), -seconds)});
    Serializer::Save(DATA_TRAINING_SAVE, _saveData);
}

void Training::ClearData() {
    RemoveEntry();
    Serializer::Save(DATA_TRAINING_SAVE, _saveData);
}

void Training::Reload() {
    _saveData = Serializer::Load<SaveFacilityDatas>(DATA_TRAINING_SAVE).value_or(SaveFacilityDatas{});
}

void Training::RemoveEntry() {
    // The name is the key, so machines need distinct names or they would erase each other's
    // entries.
    std::erase_if(_saveData.facilityDataList,
                  [&](const FacilityData& entry) { return entry.NameTraining == _building->Owner().Name(); });
}

std::optional<WallTime> Training::TimeStartBusy() const {
    const auto entry =
        std::ranges::find(_saveData.facilityDataList, _building->Owner().Name(), &FacilityData::NameTraining);
    if (entry == _saveData.facilityDataList.end()) return std::nullopt;
    return entry->TimeBusy;
}

Facility* GetEmptyFacilityLast(std::vector<Facility>& list) {
    // The base of a reverse iterator is the element behind it. With taken, free, taken, free this
    // gives index 3, not 1; with all free it gives index 0, and with the last one taken the end.
    const auto behindLastTaken = std::find_if_not(list.rbegin(), list.rend(), std::mem_fn(&Facility::IsEmpty)).base();
    return behindLastTaken == list.end() ? nullptr : &*behindLastTaken;
}

Facility* StepUp(std::vector<Facility>& list, ControllerGuest& guest) {
    auto place = std::ranges::find(list, Ref(&guest), &Facility::GetGuest);
    if (place == list.end()) return nullptr;
    // Freed first, so she gets the same place back if the one ahead is taken. From index 3, with 1
    // and 2 free and 0 taken, she moves to 1.
    place->ClearGuest(false);
    while (place != list.begin() && std::prev(place)->IsEmpty()) --place;
    place->SetGuest(guest);
    return &*place;
}

void ClearFacility(std::vector<Facility>& list, const ControllerGuest& guest) {
    const auto found = std::ranges::find_if(list, [&](const Facility& each) { return each.GetGuest() == &guest; });
    if (found != list.end()) found->ClearGuest(true);
}
