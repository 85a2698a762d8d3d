#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "gym/simulation/controller_guest.h"
#include "gym/simulation/gym_records.h"

/// A place for one guest.
class Facility {
public:
    explicit Facility(engine::Vec3 position = {}) : trainingPosition(position) {}
    virtual ~Facility() = default;

    virtual bool IsEmpty() const { return !guest; }
    virtual void ClearGuest(bool /*isFX*/) { guest = nullptr; }
    engine::Vec3 GetPosition() const { return trainingPosition; }
    engine::Ref<ControllerGuest> GetGuest() const { return guest; }
    void SetGuest(engine::Ref<ControllerGuest> value) { guest = std::move(value); }

private:
    engine::Ref<ControllerGuest> guest;
    engine::Vec3 trainingPosition;
};

/// A standing point of the cooler's line.
using WaterMachineQueue = Facility;
/// The point where a guest with a bottle waits for a machine.
using WaterMachineWaitingQueue = Facility;

/// A machine. It has an entry in the saved record for as long as a guest is on it or on her way to it.
class Training final : public Facility {
public:
    /// `saveData` is shared by all machines, and outlives them.
    Training(const SmoothPathTranier& machine, SaveFacilityDatas& saveData)
        : smoothPath(machine.Path), _building(machine.BuildingComponent), _saveData(saveData) {}

    BuildingComponent& Building() const { return *_building; }
    const engine::Ref<engine::SmoothPath>& GetSmoothPath() const { return smoothPath; }

    /// Built, and nobody's.
    bool IsEmpty() const override;
    /// Its guest has finished, and leaves a bill.
    void ClearGuest(bool isFX) override;
    /// The same, for a guest who was restored.
    void ClearGuestLoad(bool isFX) { ClearGuest(isFX); }

    /// Records that its guest began so many seconds ago.
    void SaveData(int seconds = 0);
    void ClearData();
    /// Reads the record again, for every machine, as it is on disk.
    void Reload();
    bool IsLoadSave() const { return TimeStartBusy().has_value(); }
    std::optional<engine::WallTime> TimeStartBusy() const;

private:
    void RemoveEntry();

    engine::Ref<engine::SmoothPath> smoothPath;
    engine::Ref<BuildingComponent> _building;
    SaveFacilityDatas& _saveData;
};

/// The first that is free, or null.
template <class Place>
Place* GetEmptyFacility(std::vector<Place>& list) {
    const auto found = std::ranges::find_if(list, &Place::IsEmpty);
    return found == list.end() ? nullptr : &*found;
}

/// The one behind the last that is taken, or null: nobody jumps the line.
Facility* GetEmptyFacilityLast(std::vector<Facility>& list);
/// Moves a guest up the line as far as the places before her are free, and gives her new place; null if she has none.
/// She never passes anybody: a line out of order would wait for good for a head who isn't at its front.
Facility* StepUp(std::vector<Facility>& list, ControllerGuest& guest);
/// Frees the place that this guest has, if any.
void ClearFacility(std::vector<Facility>& list, const ControllerGuest& guest);
