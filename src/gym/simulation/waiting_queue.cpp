/*
 * Holds the guests in three lists and passes each guest from one to the next: guestAIList for the
 * seats, guestAIBottleList for the cooler's line, guestAIBottleListOther after it. A new entry
 * walks to the entrance, joins and gets a seat; GetFirstInQueue, ClearGuestBottle and
 * ClearGuestQueue then take her further and at last drop her. The entries report their arrivals
 * back to the queue, which raises the events. Handlers of those events may call the queue again
 * and change the lists, so the code copies entries and looks up places afresh. RelocateGuestAll
 * runs on timers, and _isRelocateBottle keeps the cooler's line in order meanwhile.
 */
#include "gym/simulation/waiting_queue.h"

#include <algorithm>

#include "foundation/utils/function_timer.h"
#include "gym/simulation/guest.h"

using namespace engine;
using Shimrea::Utils::FunctionTimer;

namespace {

using Entry = std::shared_ptr<WaitingQueue_GuestAI>;

/// The size of `line` for a guest who is not in it.
size_t IndexIn(const std::vector<Entry>& line, const WaitingQueue_GuestAI& guestAI) {
    return static_cast<size_t>(std::ranges::find(line, &guestAI, &Entry::get) - line.begin());
}

// `from` must not be empty. The entry is returned as a shared copy, so the caller keeps it alive
// even if the lists change afterwards.
Entry PassFirst(std::vector<Entry>& from, std::vector<Entry>& to) {
    to.push_back(std::move(from.front()));
    from.erase(from.begin());
    return to.back();
}

}  // namespace

WaitingQueue_GuestAI::WaitingQueue_GuestAI(WaitingQueue& waitingQueue, ControllerGuest& guest, Vec3 entrancePosition)
    : _waitingQueue(waitingQueue), _guest(guest), _position(entrancePosition) {
    // The walk must end after AddGuest has put this entry into guestAIList, because
    // GuestRequestSetQueuePosition looks it up there and swaps it.
    guest.MoveTo(entrancePosition, {}, WhileAlive(*this, [this] {
                     JoinQueue();
                     _waitingQueue.GuestRequestSetQueuePosition(*this);
                 }));
}

void WaitingQueue_GuestAI::SetQueuePosition(const QueueInfo& seat) {
    _position = seat.transformQueue->Position();
    const auto arrive = WhileAlive(*this, [this] { _waitingQueue.GuestArrivedAtQueueBottlePosition(*this); });
    // With room at the cooler she skips the walk to the seat and reports at once. That has an
    // effect only if she is at the front of guestAIList; otherwise the report is ignored.
    if (_waitingQueue.IsGuestFirst()) {
        arrive();
    } else {
        _guest->MoveTo(_position, seat.transformQueueEnd, arrive);
    }
}

void WaitingQueue_GuestAI::SetQueueBottlePosition(Vec3 position) {
    _position = position;
    _waitingQueue.GuestRelocatePositionForWater(*this, position);
}

WaitingQueue::WaitingQueue(Ref<Scene> scene, Ref<Shimrea::MetaConfig> config, std::vector<QueueInfo> positionList,
                           std::vector<Vec3> positionBottleList, const Object& entrance)
    : _scene(std::move(scene)),
      _config(std::move(config)),
      positionList(std::move(positionList)),
      _positionBottleList(std::move(positionBottleList)),
      entrancePosition(entrance.Position()) {}

bool WaitingQueue::CanAddGuest() const {
    return guestAIList.size() < positionList.size() && Scenes::FindTagged(Guest::TAG);
}

bool WaitingQueue::IsFullQueue() const {
    const size_t everybody = guestAIList.size() + guestAIBottleList.size() + guestAIBottleListOther.size();
    // The second test can be true while a seat is free: with 5 seats and 3 cooler places, 4 seated
    // guests and 4 in the other two lists make 8, which is full.
    return guestAIList.size() >= positionList.size() || everybody >= positionList.size() + _positionBottleList.size();
}

bool WaitingQueue::IsGuestFirst() const {
    return guestAIBottleList.size() + guestAIBottleListOther.size() < _positionBottleList.size();
}

void WaitingQueue::AddGuest(ControllerGuest& guest) {
    guestAIList.push_back(std::make_shared<WaitingQueue_GuestAI>(*this, guest, entrancePosition));
    OnGuestAdded();
}

void WaitingQueue::GuestRequestSetQueuePosition(WaitingQueue_GuestAI& guestAI) {
    // Whoever reaches the entrance first is served first.
    const auto own = std::ranges::find(guestAIList, &guestAI, &Entry::get);
    // Finds the first guest ahead who is still walking to the entrance. With A waiting, B walking
    // and C just arrived, C swaps with B and gets index 1. If all ahead are waiting, the search
    // stops at `own` and the swap changes nothing.
    const auto slower =
        std::find_if_not(guestAIList.begin(), own, std::mem_fn(&WaitingQueue_GuestAI::IsWaitingInMiddleOfQueue));
    std::iter_swap(slower, own);
    guestAI.SetQueuePosition(SeatAt(IndexIn(guestAIList, guestAI)));
}

const QueueInfo& WaitingQueue::SeatAt(size_t index) const {
    // An index past the seats takes the first seat that is nobody's last given place, or the last
    // seat if all are taken. positionList must not be empty.
    if (index < positionList.size()) return positionList[index];
    for (const QueueInfo& seat : positionList) {
        const Vec3 place = seat.transformQueue->Position();
        const auto isThere = [&](const Entry& each) {
            return glm::distance(each->GetGuestPosition(), place) < TINY_LENGTH;
        };
        if (std::ranges::none_of(guestAIList, isThere)) return seat;
    }
    return positionList.back();
}

Ref<ControllerGuest> WaitingQueue::GetFirstInQueue(const std::function<void(ControllerGuest&)>& reserve) {
    if (_isRelocateBottle || guestAIList.empty()) return {};
    const Entry called = PassFirst(guestAIList, guestAIBottleList);
    called->JoinQueue();
    // The seats turn along with the guests: A, B, C on S0, S1, S2 become B, C with the seats S1,
    // S2, S0, so B at index 0 still has S1. Without this each guest would move up a seat.
    std::ranges::rotate(positionList, positionList.begin() + 1);
    reserve(called->GetGuest());
    SeatEverybody();
    return called->GetGuest();
}

void WaitingQueue::SeatEverybody() {
    // Seating one guest can call her, and others after her, away to the cooler.
    for (const Entry& each : Line(guestAIList)) {
        // The copy's order may be out of date, so the index comes from the live list; an index
        // equal to its size means that she has left. If seating A calls A away, B is now at index
        // 0, which matches the turned positionList.
        const size_t index = IndexIn(guestAIList, *each);
        if (index == guestAIList.size() || !each->IsWaitingInMiddleOfQueue()) continue;
        each->SetQueuePosition(positionList[std::min(index, positionList.size() - 1)]);
    }
}

Ref<ControllerGuest> WaitingQueue::GetFirstBottleInQueue() const {
    const Line& line = guestAIBottleListOther.empty() ? guestAIBottleList : guestAIBottleListOther;
    if (line.empty()) return {};
    return line.front()->GetGuest();
}

Ref<ControllerGuest> WaitingQueue::FindBottleGuest() {
    const auto found =
        std::ranges::find_if(guestAIBottleList, [](const Entry& each) { return each->GetGuest().IsTakeAwayBottle(); });
    if (_isRelocateBottle || found == guestAIBottleList.end()) return {};
    // Only the guests ahead of her shift back by one, in their old order: A, B, C with C holding
    // the bottle becomes C, A, B.
    std::rotate(guestAIBottleList.begin(), found, found + 1);
    return guestAIBottleList.front()->GetGuest();
}

void WaitingQueue::ClearGuestBottle() {
    if (!guestAIBottleList.empty()) PassFirst(guestAIBottleList, guestAIBottleListOther);
}

void WaitingQueue::ClearGuestQueue(const ControllerGuest& guest) {
    std::erase_if(guestAIBottleListOther, [&](const Entry& each) { return &each->GetGuest() == &guest; });
}

void WaitingQueue::RelocateGuestAll(std::function<void()> onTraining) {
    if (_isRelocateBottle || _scene->IsUnloading()) return;
    _isRelocateBottle = true;

    const auto after = [this](float delay, auto action) {
        FunctionTimer::Create(_scene, WhileAlive(*this, std::move(action)), delay, "RelocateBottle");
    };
    float delay = 0;
    for (size_t index = 0; index < guestAIBottleList.size(); ++index) {
        // At 0.5 seconds a step, three guests move at 0, 0.5 and 1 second, and the shift's end is
        // also set for 1 second. An empty line ends with a delay of 0.
        delay = _config->PerSecondQueueRelocateBottle() * static_cast<float>(index);
        const Vec3 place = _positionBottleList[std::min(index, _positionBottleList.size() - 1)];
        after(delay, [this, place, each = guestAIBottleList[index]] {
            // ClearGuestBottle may have taken her out of the line since the timer was set; she
            // then must not be sent back to a place in it.
            if (IndexIn(guestAIBottleList, *each) < guestAIBottleList.size()) each->SetQueueBottlePosition(place);
        });
    }
    // On a timer of its own, so that the shift ends whatever has become of the line.
    after(delay, [this, onTraining = std::move(onTraining)] { EndShift(onTraining); });
}

void WaitingQueue::EndShift(const std::function<void()>& onTraining) {
    // Cleared before the event and `onTraining`, since GetFirstInQueue and FindBottleGuest return
    // nothing while it is set.
    _isRelocateBottle = false;
    if (!guestAIBottleList.empty()) GuestArrivedAtQueuePositionForWater(*guestAIBottleList.front());
    RelocateAllGuest();
    onTraining();
}

void WaitingQueue::RelocateAllGuest() {
    if (_scene->IsUnloading()) return;
    FunctionTimer::Create(_scene, WhileAlive(*this, [this] { SeatEverybody(); }), _config->PerSecondQueueRelocate(),
                          "RelocateAllGuest");
}

void WaitingQueue::GuestArrivedAtQueueBottlePosition(const WaitingQueue_GuestAI& guestAI) {
    // Guests further back arrive at their seats too, but only the front one may raise the event.
    if (!guestAIList.empty() && guestAIList.front().get() == &guestAI) OnGuestArrivedAtFrontOfQueueBottle();
}

void WaitingQueue::GuestArrivedAtQueuePositionForWater(WaitingQueue_GuestAI& guestAI) {
    if (!guestAIBottleList.empty()) OnGuestArrivedAtFrontOfQueueForWater({guestAI});
}

void WaitingQueue::GuestRelocatePositionForWater(WaitingQueue_GuestAI& guestAI, Vec3 positionNew) {
    OnGuestRelocatePositionForWater({guestAI, positionNew});
}
