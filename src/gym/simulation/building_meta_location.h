#pragma once

#include <vector>

#include "foundation/utils/function_timer.h"
#include "gym/simulation/facility.h"
#include "gym/simulation/waiting_queue.h"
#include "gym/staff/water_machine_controller.h"

class BunchOfMoneyStorage;
class GameHandleMeta;

/// The dispatch: sends guests from the queue to the cooler, on to a machine and out of the door. Making it brings back
/// the guests and bills of the last visit, and plays the time since then forward. Once the player is leaving, it
/// times nothing new.
class BuildingMetaLocation : public engine::Referable {
public:
    struct Places {
        std::vector<SmoothPathTranier> machines;
        std::vector<engine::Vec3> coolerLine;  ///< From the cooler backwards.
        engine::Ref<engine::Object> exit;
        engine::Ref<engine::Object> pickUp;   ///< Where a guest takes her bottle.
        engine::Ref<engine::Object> waiting;  ///< Where she waits with it when no machine is free.
    };

    /// The root and the queue outlive it.
    BuildingMetaLocation(GameHandleMeta& root, WaitingQueue& queue, const Places& places, BunchOfMoneyStorage& storage,
                         WaterMachine& waterMachine);
    /// Stops listening, and breaks off whatever was under way.
    void Dispose() { Expire(); }

    /// Gives `guest` the first free point of the cooler's line; without one, calls the next from the seats to its end.
    void TrySendGuestToBottle(const engine::Ref<ControllerGuest>& guest = {});
    /// `guest` is at the head of the line: the next in order goes to the cooler, if it has water and she may.
    void TrySendGuestBottleWater(ControllerGuest& guest);
    /// Gives a free machine to the guest who holds a bottle.
    void TrySendGuestToTrainer();
    void ClearGuestToBottle(const WaitingQueue_GuestAI& guestAI);
    /// Puts a guest on a machine that has an entry, in place of any that it has.
    void LoadFacilityGuest(Training& training, bool isDebug);

    /// A guest is about to get a machine, so there is room for another.
    engine::Event<> OnAddnewGirl;

private:
    void SendToLine(ControllerGuest& guest, Facility& point);
    void CallAnother();
    void ReachCooler(ControllerGuest& guest);
    void TakeBottle(ControllerGuest& guest);
    void BottlesArrived();
    void MoveUp(const GuestRelocatePositionForWaterArgs& move);
    void StartTraining(Training& training, float secondsTrained, bool isDebug);
    void SendHome(ControllerGuest& guest, BuildingComponent& machine);
    engine::Ref<Shimrea::Utils::FunctionTimer> After(float seconds, std::function<void()> action,
                                                     std::string_view name = "");

    // The time away, in offline_simulation.cpp.
    void ReloadAllTrainings();
    /// How long the saved guest has trained; nothing if she has gone home by now.
    std::optional<float> SecondsTrained(const Training& training);
    void LoadOfflineMoneyForTraining();
    /// Begins the time away with what the assistant did. Says whether she kept the cooler full.
    bool CreditAssistant(const AuPairData& hire);
    /// Gives each free machine one guest, and returns the time that is left; 0 once the water has run out.
    float FillFreeMachines(float secondsAway, bool isBottleMiss);
    /// Lets the guests finish and others follow them. `isNotAur`: the assistant collects while her time lasts.
    /// `isBottleMiss`: a training uses a bottle. Returns the time that is left, or 0 if it stopped early.
    float OnCheckOfflineBusyNow(float secondsAway, bool isNotAur, bool isBottleMiss);
    void SaveAndRestore(Training& training, float secondsAway);
    void UseBottle();
    bool HasWater() const { return _metaConfig->BottleMachineStart() > 0; }
    void TakeDollars();

    GameHandleMeta& _root;
    WaitingQueue& waitingQueue;
    engine::Ref<Shimrea::MetaConfig> _metaConfig;
    engine::Ref<BunchOfMoneyStorage> _storage;
    engine::Ref<engine::Object> exitPosition;
    engine::Ref<engine::Object> _waterMachinePoint;
    engine::Ref<engine::Object> _waterMachinePointWait;

    SaveFacilityDatas _saveData;
    std::vector<Training> trainingList;  ///< Never resized once it is filled, like the next: callbacks point into them.
    std::vector<WaterMachineQueue> waterMachineList;
    WaterMachineWaitingQueue _waterMachineWaitingQueue;
    WaterMachineController _waterMachineController;
    engine::Ref<Shimrea::Utils::FunctionTimer> _shiftTimer;
    int _countGoobottle = 0;  ///< Calls in a row that found the next guest served already.

    int _countSaveBuilding = 0;             ///< Entries found when the gym opened.
    int _countcurrentSaveBuilding = 0;      ///< Overdue guests who were kept.
    float _moneyBuildingOffline = 0;        ///< What the assistant collected.
    float differentTimeLastSessionAur = 0;  ///< What is left of her working time.
};
