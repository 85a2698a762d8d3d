#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "foundation/settings/meta_config.h"
#include "gym/simulation/controller_guest.h"

class WaitingQueue;

/// A seat of the waiting area.
struct QueueInfo {
    static void Describe(engine::Fields<QueueInfo>& fields) {
        fields.Add("transformQueue", &QueueInfo::transformQueue)
            .Add("transformQueueEnd", &QueueInfo::transformQueueEnd);
    }

    engine::Ref<engine::Object> transformQueue;     ///< Where she walks to.
    engine::Ref<engine::Object> transformQueueEnd;  ///< The pose that she settles into.
};

/// One guest's place in the queue.
class WaitingQueue_GuestAI : public engine::Referable {
public:
    enum class State { GoingToEntrancePosition, WaitingInMiddleOfQueue };

    /// Sends her to the entrance.
    WaitingQueue_GuestAI(WaitingQueue& waitingQueue, ControllerGuest& guest, engine::Vec3 entrancePosition);

    ControllerGuest& GetGuest() const { return *_guest; }
    /// The place that she was last given.
    engine::Vec3 GetGuestPosition() const { return _position; }
    bool IsWaitingInMiddleOfQueue() const { return _state == State::WaitingInMiddleOfQueue; }
    /// She has reached the entrance, or was called on before she did.
    void JoinQueue() { _state = State::WaitingInMiddleOfQueue; }

    void SetQueuePosition(const QueueInfo& seat);
    void SetQueueBottlePosition(engine::Vec3 position);

private:
    WaitingQueue& _waitingQueue;
    engine::Ref<ControllerGuest> _guest;
    engine::Vec3 _position;
    State _state = State::GoingToEntrancePosition;
};

struct GuestArrivedAtQueueForWaterArgs {
    WaitingQueue_GuestAI& guestWaiting;
};

struct GuestRelocatePositionForWaterArgs {
    WaitingQueue_GuestAI& guestWaiting;
    engine::Vec3 position;
};

/// The order of the guests from their arrival until they get a machine: first on the seats, then in the line at the
/// cooler, then at the cooler itself. It keeps only the order; the dispatch says where in the line each one stands.
/// Once the player is leaving, the line moves no more.
class WaitingQueue : public engine::Referable {
public:
    static constexpr float POSITION_SIZE = 8;  ///< Unused.

    WaitingQueue(engine::Ref<engine::Scene> scene, engine::Ref<Shimrea::MetaConfig> config,
                 std::vector<QueueInfo> positionList, std::vector<engine::Vec3> positionBottleList,
                 const engine::Object& entrance);

    /// A new guest exists, and so does a seat for her.
    bool CanAddGuest() const;
    bool IsFullQueue() const;
    /// Whether there is room at the cooler for one more.
    bool IsGuestFirst() const;
    /// Whether the cooler's line is moving up. Nobody is called meanwhile.
    bool IsRelocate() const { return _isRelocateBottle; }

    void AddGuest(ControllerGuest& guest);
    /// Moves the first of the seated guests to the cooler's line. `reserve` hears of her before the others are told of
    /// their seats, which may call the next one at once.
    engine::Ref<ControllerGuest> GetFirstInQueue(const std::function<void(ControllerGuest&)>& reserve);
    /// The first at the cooler, or else the first in its line.
    engine::Ref<ControllerGuest> GetFirstBottleInQueue() const;
    /// Brings the first of the line who holds a bottle to its front.
    engine::Ref<ControllerGuest> FindBottleGuest();
    /// The first of the line has reached the cooler.
    void ClearGuestBottle();
    /// She leaves the cooler for a machine.
    void ClearGuestQueue(const ControllerGuest& guest);
    /// Moves the line up, one guest after another, then looks to the seats and calls `onTraining`.
    void RelocateGuestAll(std::function<void()> onTraining);

    // Told by the guests.
    void GuestRequestSetQueuePosition(WaitingQueue_GuestAI& guestAI);
    void GuestArrivedAtQueueBottlePosition(const WaitingQueue_GuestAI& guestAI);
    void GuestArrivedAtQueuePositionForWater(WaitingQueue_GuestAI& guestAI);
    void GuestRelocatePositionForWater(WaitingQueue_GuestAI& guestAI, engine::Vec3 positionNew);

    engine::Event<> OnGuestAdded;
    /// The first of the seated guests is ready to be called.
    engine::Event<> OnGuestArrivedAtFrontOfQueueBottle;
    engine::Event<GuestRelocatePositionForWaterArgs> OnGuestRelocatePositionForWater;
    /// The line has moved up; this is its first.
    engine::Event<GuestArrivedAtQueueForWaterArgs> OnGuestArrivedAtFrontOfQueueForWater;

private:
    using Line = std::vector<std::shared_ptr<WaitingQueue_GuestAI>>;

    const QueueInfo& SeatAt(size_t index) const;
    void RelocateAllGuest();
    void SeatEverybody();
    void EndShift(const std::function<void()>& onTraining);

    engine::Ref<engine::Scene> _scene;
    engine::Ref<Shimrea::MetaConfig> _config;
    Line guestAIList;             ///< On the seats, or on their way there.
    Line guestAIBottleList;       ///< In the cooler's line.
    Line guestAIBottleListOther;  ///< At the cooler, or waiting with a bottle.
    /// Turns with `guestAIList`, so that nobody changes seats when the first is called.
    std::vector<QueueInfo> positionList;
    std::vector<engine::Vec3> _positionBottleList;
    engine::Vec3 entrancePosition;
    bool _isRelocateBottle = false;
};
