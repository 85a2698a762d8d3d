// The dispatch's account of the time that the player spent away. It is a few coarse passes over the machines, meant to
// leave the gym looking as if it had kept running, not to be exact.

#include "foundation/saves/saves.h"
#include "foundation/saves/serializer.h"
#include "gym/location/location_events.h"
#include "gym/simulation/building_meta_location.h"
#include "gym/simulation/bunch_of_money_storage.h"
#include "gym/simulation/game_handle_meta.h"
#include "gym/staff/assistant_earnings.h"
#include "gym/tutorial_steps.h"

using namespace engine;

namespace {

/// An assistant who was hired less long before the player left has not filled the cooler.
constexpr int SECONDS_TO_FILL_COOLER = 30;

bool IsWorkingMachine(const Training& training) {
    return training.Building().IsBuilt() && training.Building().Name() != "Empty";
}

}  // namespace

void BuildingMetaLocation::ReloadAllTrainings() {
    _saveData = Serializer::Load<SaveFacilityDatas>(DATA_TRAINING_SAVE).value_or(SaveFacilityDatas{});
    for (Training& training : trainingList) {
        if (training.IsLoadSave() && training.Building().IsBuilt()) LoadFacilityGuest(training, true);
    }
}

void BuildingMetaLocation::LoadFacilityGuest(Training& training, bool isDebug) {
    if (const Ref<ControllerGuest> earlier = training.GetGuest()) earlier->Dismiss();

    const std::optional<float> trained = SecondsTrained(training);
    if (!trained) {
        training.ClearGuest(false);
        return;
    }
    ControllerGuest& guest = _root.CreateGuestOn(*training.Building().GuestBuilding());
    training.SetGuest(guest);
    guest.PlayAnimationTraining(training.Building());
    StartTraining(training, *trained, isDebug);
}

std::optional<float> BuildingMetaLocation::SecondsTrained(const Training& training) {
    // A training saved without its start has no guest to bring back.
    const auto start = training.TimeStartBusy();
    if (!start) return std::nullopt;
    const auto elapsed = static_cast<float>(SecondsSince(*start));
    const float length = training.Building().Builnding()->TimeBusy();
    // The tutorial is about to show a guest leaving, so nobody may take long.
    if (elapsed <= length && Saves::BuildTutorialNew.Value() != GymStep::FETCH_BOTTLES) return elapsed;

    // Some of the overdue guests stay for a few seconds more, so that the player finds the gym alive.
    if (_countSaveBuilding > 0) {
        const int percentKept = std::max(1, 100 * _countcurrentSaveBuilding / _countSaveBuilding);
        if (static_cast<float>(percentKept) > _metaConfig->PercentWorkStay()) return std::nullopt;
    }
    ++_countcurrentSaveBuilding;
    return length - Random().Range(_metaConfig->TimeLoadEndGuest().x, _metaConfig->TimeLoadEndGuest().y);
}

void BuildingMetaLocation::LoadOfflineMoneyForTraining() {
    const float secondsAway = _root.GetDifferentTimeLastSession();
    const std::optional<AuPairData> hire = Serializer::Load<AuPairData>(DATA_AUPAIR_SAVE);

    if (secondsAway > 0 && std::ranges::any_of(trainingList, IsWorkingMachine)) {
        if (hire || HasWater()) {
            const bool usesBottles = !hire || !CreditAssistant(*hire);
            const float left = FillFreeMachines(secondsAway, usesBottles);
            if (left > 0 && HasWater()) OnCheckOfflineBusyNow(left, hire.has_value(), usesBottles);
            AssistantEarnings::Add(TruncateToInt(_moneyBuildingOffline));
        } else {
            _root.DeleteData();
        }
    }
    // This includes whatever an earlier visit left unclaimed.
    if (const int owed = AssistantEarnings::Owed(); owed > 0) LocationEvents::OnActiveAssistancePanel(owed);
}

bool BuildingMetaLocation::CreditAssistant(const AuPairData& hire) {
    const auto sinceHire = static_cast<float>(SecondsSince(hire.TimeBusy));
    const auto hireLength = static_cast<float>(_metaConfig->TimeBuy() * 60);
    const bool hasEnded = sinceHire > hireLength;
    const int hiredBeforeLeaving = std::abs(TruncateToInt(SecondsBetween(hire.TimeBusy, _root.GetDataSessionEnd())));
    const bool keptCoolerFull = !hasEnded && hiredBeforeLeaving > SECONDS_TO_FILL_COOLER;

    if (hasEnded || keptCoolerFull)
        _metaConfig->SetBottleMachineStart(static_cast<float>(_root.GetUpgradeCoolerCapacity()));
    differentTimeLastSessionAur = std::min(sinceHire, hireLength);
    TakeDollars();
    return keptCoolerFull;
}

void BuildingMetaLocation::TakeDollars() {
    for (const DollarData& bill : _storage->GetSaveData().DollarDataList)
        _moneyBuildingOffline += static_cast<float>(bill.Cost);
    _storage->SetSaveData({});
}

float BuildingMetaLocation::FillFreeMachines(float secondsAway, bool isBottleMiss) {
    for (Training& training : trainingList) {
        if (!training.IsEmpty()) continue;
        secondsAway -= _root.GetSpeedTimeBusy();
        differentTimeLastSessionAur -= _root.GetSpeedTimeBusy();
        if (isBottleMiss) UseBottle();
        if (differentTimeLastSessionAur > 0) {
            _moneyBuildingOffline += _root.GetIncomeLocation();
        } else {
            training.Building().AddedMoney();
        }
        SaveAndRestore(training, secondsAway);
        if (!HasWater()) return 0;
    }
    return secondsAway;
}

float BuildingMetaLocation::OnCheckOfflineBusyNow(float secondsAway, bool isNotAur, bool isBottleMiss) {
    bool anybodyTrained = false;
    for (Training& training : trainingList) {
        if (!training.GetGuest()) continue;
        anybodyTrained = true;

        const float toFinish = _root.GetSpeedTimeBusy() - static_cast<float>(training.Building().GetTimeBusyNow());
        secondsAway -= toFinish;
        if (secondsAway < 0) return 0;
        if (isNotAur && differentTimeLastSessionAur > 0) {
            differentTimeLastSessionAur -= toFinish;
            _moneyBuildingOffline += std::trunc(_root.GetIncomeLocation());
        } else {
            training.Building().AddedMoney();
        }
        if (isBottleMiss) UseBottle();

        secondsAway -= _root.GetSpeedTimeBusy();
        SaveAndRestore(training, secondsAway);
        if (secondsAway <= 0 || !HasWater()) return 0;
    }
    // Every further round uses bottles, so the cooler bounds their number.
    return anybodyTrained ? OnCheckOfflineBusyNow(secondsAway, isBottleMiss, true) : secondsAway;
}

void BuildingMetaLocation::SaveAndRestore(Training& training, float secondsAway) {
    training.SaveData(TruncateToInt(std::abs(secondsAway)));
    LoadFacilityGuest(training, false);
}

void BuildingMetaLocation::UseBottle() {
    _metaConfig->SetBottleMachineStart(std::max(0.0f, _metaConfig->BottleMachineStart() - 1));
}
