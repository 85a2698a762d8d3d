/*
 * Moves guests through the gym by callbacks: from the seats to a point in the cooler's line, to
 * the cooler for a bottle, to a free machine, and out. Each arrival, timer or event calls the next
 * TrySend method, which does nothing if no place or guest is ready, so they may be called at any
 * time. Points and machines are taken before the guest starts walking, which keeps two guests from
 * getting the same one. The waiting queue holds the order; the lists here hold who occupies what.
 */
#include "gym/simulation/building_meta_location.h"

#include "foundation/saves/serializer.h"
#include "gym/location/location_events.h"
#include "gym/simulation/bunch_of_money_storage.h"
#include "gym/simulation/game_handle_meta.h"
#include "gym/simulation/guest.h"

using namespace engine;
using Shimrea::Utils::FunctionTimer;

namespace {

constexpr int MOST_CALLS_IN_A_ROW = 3;

}  // namespace

BuildingMetaLocation::BuildingMetaLocation(GameHandleMeta& root, WaitingQueue& queue, const Places& places,
                                           BunchOfMoneyStorage& storage, WaterMachine& waterMachine)
    : _root(root),
      waitingQueue(queue),
      _metaConfig(root.MetaConfig()),
      _storage(storage),
      exitPosition(places.exit),
      _waterMachinePoint(places.pickUp),
      _waterMachinePointWait(places.waiting),
      _saveData(Serializer::Load<SaveFacilityDatas>(DATA_TRAINING_SAVE).value_or(SaveFacilityDatas{})),
      _waterMachineController(_metaConfig, waterMachine),
      _countSaveBuilding(static_cast<int>(_saveData.facilityDataList.size())) {
    for (const Vec3 point : places.coolerLine) waterMachineList.emplace_back(point);
    for (const SmoothPathTranier& machine : places.machines) trainingList.emplace_back(machine, _saveData);
    // A separate loop, because adding machines can move the earlier ones in memory, and the
    // callbacks made here refer to them.
    for (Training& training : trainingList) {
        training.Building().OnBuildingBuildComplete.Add(this, &BuildingMetaLocation::TrySendGuestToTrainer);
        if (training.IsLoadSave()) LoadFacilityGuest(training, false);
    }

    // The time away can use up bottles, so it is played out before the cooler's count is loaded.
    // The queue's and cooler's events are connected last, so that restoring sets off no dispatch
    // through them.
    LoadOfflineMoneyForTraining();
    _waterMachineController.LoadCount();
    _storage->Init();
    _storage->ToCheckDollarGround();

    // A lambda, since a pointer to the method would not carry its default argument, the empty
    // guest.
    waitingQueue.OnGuestArrivedAtFrontOfQueueBottle.Add(this, [this] { TrySendGuestToBottle(); });
    waitingQueue.OnGuestArrivedAtFrontOfQueueForWater.Add(
        this, [this](GuestArrivedAtQueueForWaterArgs first) { ClearGuestToBottle(first.guestWaiting); });
    waitingQueue.OnGuestRelocatePositionForWater.Add(this, &BuildingMetaLocation::MoveUp);
    _waterMachineController.OnAddedBottleInWaterMachine.Add(this, &BuildingMetaLocation::BottlesArrived);
    LocationEvents::OnActivetadeAllTraining.Add(this, &BuildingMetaLocation::ReloadAllTrainings);
}

Ref<FunctionTimer> BuildingMetaLocation::After(float seconds, std::function<void()> action, std::string_view name) {
    const Ref<Scene> gym = exitPosition->GetScene();
    // The result is empty while the gym is unloading, so a caller that keeps the timer must test
    // it before use.
    if (gym->IsUnloading()) return {};
    return FunctionTimer::Create(gym, WhileAlive(*this, std::move(action)), seconds, name);
}

void BuildingMetaLocation::TrySendGuestToBottle(const Ref<ControllerGuest>& guest) {
    if (waitingQueue.IsRelocate()) return;
    Facility* const point = guest ? GetEmptyFacility(waterMachineList) : GetEmptyFacilityLast(waterMachineList);
    if (!point) return;

    if (guest) {
        SendToLine(*guest, *point);
    } else {
        waitingQueue.GetFirstInQueue([&](ControllerGuest& called) { SendToLine(called, *point); });
    }
}

void BuildingMetaLocation::SendToLine(ControllerGuest& guest, Facility& point) {
    // She needs no place in the line any more. The point stays free and the next guest is tried
    // for it.
    if (guest.IsTakeAwayBottle()) {
        CallAnother();
        return;
    }
    _countGoobottle = 0;
    point.SetGuest(guest);
    // The list runs from the cooler backwards, so its front is the head of the line. Comparing
    // addresses works because the point comes from that same list.
    const bool isHead = &point == &waterMachineList.front();
    guest.MoveTo(point.GetPosition(), {}, [this, isHead, &guest] {
        if (isHead) TrySendGuestBottleWater(guest);
    });
}

void BuildingMetaLocation::CallAnother() {
    // SendToLine can lead straight back here, so the count bounds the recursion: calls at 0, 1 and
    // 2 go through, the fourth finds 3 and stops. SendToLine resets it when it places a guest.
    if (_countGoobottle++ < MOST_CALLS_IN_A_ROW) TrySendGuestToBottle();
}

void BuildingMetaLocation::ClearGuestToBottle(const WaitingQueue_GuestAI& guestAI) {
    // Her old point is freed first, so the search that follows can offer it to her again or find
    // one nearer the cooler.
    ClearFacility(waterMachineList, guestAI.GetGuest());
    TrySendGuestToBottle(guestAI.GetGuest());
}

void BuildingMetaLocation::MoveUp(const GuestRelocatePositionForWaterArgs& move) {
    ControllerGuest& guest = move.guestWaiting.GetGuest();
    // Without a point to step up to, she stays where she is.
    if (const Facility* const point = StepUp(waterMachineList, guest)) guest.MoveTo(point->GetPosition());
}

void BuildingMetaLocation::TrySendGuestBottleWater(ControllerGuest& guest) {
    if (_waterMachineController.IsEmpty()) {
        guest.WaitBottleOn();
        return;
    }
    // The guest who fetches is the first in the bottle queue, not necessarily the one passed in.
    // Nobody goes while another stands at the waiting place with a bottle and no machine.
    const Ref<ControllerGuest> next = waitingQueue.GetFirstBottleInQueue();
    if (!next || !_waterMachineWaitingQueue.IsEmpty()) return;

    if (next->IsTakeAwayBottle() || next->IsTakeWakeBottle()) {
        CallAnother();
    } else {
        next->MoveTo(_waterMachinePoint->Position(), {}, [this, next] { ReachCooler(*next); });
    }
}

// Restarts a line that stopped at an empty cooler. With no guest at the head there is nothing to
// resume.
void BuildingMetaLocation::BottlesArrived() {
    const Ref<ControllerGuest> head = waterMachineList.front().GetGuest();
    if (!head) return;
    if (head->IsTakeAwayBottle()) {
        TrySendGuestToTrainer();
    } else if (!_waterMachineController.IsEmpty()) {
        TrySendGuestBottleWater(*head);
    }
}

void BuildingMetaLocation::ReachCooler(ControllerGuest& guest) {
    // Marks her as busy at the cooler during the delay, so TrySendGuestBottleWater does not send
    // her there a second time.
    guest.SetIsTakeWakeBottle(true);
    waitingQueue.ClearGuestBottle();
    // After guards this object and the inner WhileAlive the guest; either may be gone before the
    // delay ends.
    After(_metaConfig->WaitingTakeAwayBottle(), WhileAlive(guest, [this, &guest] { TakeBottle(guest); }));
}

void BuildingMetaLocation::TakeBottle(ControllerGuest& guest) {
    // Asked once and kept, so that the call for a new guest and the way she takes below agree.
    const bool isMachineFree = GetEmptyFacility(trainingList) != nullptr;
    guest.GetGuest().WaitBottleOff();
    if (isMachineFree) OnAddnewGirl();
    _waterMachineController.TakeAwayBottle();
    guest.TakeAwayBottle();

    if (isMachineFree) {
        TrySendGuestToTrainer();
        return;
    }
    guest.MoveTo(_waterMachinePointWait->Position(), {}, [this, &guest] {
        guest.WaitQuestionOn();
        // Set on arrival only. Until TrySendGuestToTrainer clears it, no one else is sent to the
        // cooler.
        _waterMachineWaitingQueue.SetGuest(guest);
    });
}

void BuildingMetaLocation::TrySendGuestToTrainer() {
    Training* const training = GetEmptyFacility(trainingList);
    Ref<ControllerGuest> guest = waitingQueue.GetFirstBottleInQueue();
    if (!training || !guest) return;
    // The first in order may still be without a bottle; then any guest who has one is looked for.
    if (!guest->IsTakeAwayBottle()) guest = waitingQueue.FindBottleGuest();
    if (!guest) return;

    guest->GetGuest().WaitErrorOff();
    ClearFacility(waterMachineList, *guest);
    // Each guest sent restarts the wait, so several in quick succession cause one shift of the
    // queue. With a delay of 2 seconds, guests sent at 0 and 1 lead to a single shift at 3.
    if (_shiftTimer) _shiftTimer->DestroySelf();
    const auto shift = [this] {
        waitingQueue.RelocateGuestAll(WhileAlive(*this, [this] { TrySendGuestToTrainer(); }));
    };
    _shiftTimer = After(_metaConfig->PerSecondAfterTakeBottle(), shift, "RelocateGuestAll");

    training->SetGuest(guest);
    training->SaveData();
    if (_waterMachineWaitingQueue.GetGuest() == guest) _waterMachineWaitingQueue.ClearGuest(true);
    waitingQueue.ClearGuestQueue(*guest);

    guest->MoveToDollyTrack(training->GetSmoothPath(), [this, guest, training] {
        guest->PlayAnimationTraining(training->Building(), [this, training] { StartTraining(*training, 0, false); });
    });
}

// The machine must already hold its guest. A new guest starts with 0 seconds trained.
void BuildingMetaLocation::StartTraining(Training& training, float secondsTrained, bool isDebug) {
    ControllerGuest& guest = *training.GetGuest();
    const auto finish = [this, &training, &guest, isDebug] {
        // The machine is freed before the next guest is sought, otherwise that search would pass
        // it over.
        training.ClearGuest(true);
        TrySendGuestToTrainer();
        if (isDebug) {
            guest.Dismiss();
        } else {
            SendHome(guest, training.Building());
        }
    };
    guest.BusyGuestTraining([&] { training.Building().SetGuest(); }, finish, training.Building(), secondsTrained);
}

void BuildingMetaLocation::SendHome(ControllerGuest& guest, BuildingComponent& machine) {
    if (_metaConfig->MetaMoney()) {
        // Paying and smiling exclude each other. Without money, a percentage of 30 lets draws from
        // 0 to 30 smile.
        machine.GetMoney();
    } else if (_metaConfig->PercentSmileGuest() >= static_cast<float>(Random().Range(0, 101))) {
        guest.GetGuest().MoveSmile();
    }
    guest.MoveToMeshAgent(*exitPosition, &Guest::ExitGuestToGym);
}
