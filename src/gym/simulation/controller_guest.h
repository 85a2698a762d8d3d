#pragma once

#include <functional>
#include <vector>

#include "engine/camera/smooth_path.h"
#include "gym/location/building_component.h"
#include "gym/simulation/step_slot.h"
#include "player/animation/animation_names.h"

class Guest;

/// A machine, and the way to it from the cooler.
struct SmoothPathTranier {
    static void Describe(engine::Fields<SmoothPathTranier>& fields) {
        fields.Add("Path", &SmoothPathTranier::Path).Add("BuildingComponent", &SmoothPathTranier::BuildingComponent);
    }

    engine::Ref<engine::SmoothPath> Path;
    engine::Ref<::BuildingComponent> BuildingComponent;
};

/// Walks a guest, seats her on a machine and times her training. A new walk replaces the one under way, whose
/// callback then never runs.
class ControllerGuest : public engine::Referable {
public:
    using Callback = std::function<void()>;
    using OnDestinationReachedCallback = std::function<void(Guest& guest)>;

    /// Every guest who has come in during this run. Nothing reads it.
    static inline engine::PerRun<std::vector<engine::Ref<engine::Object>>> AllGuest;

    explicit ControllerGuest(Guest& guest);

    Guest& GetGuest() const { return _guest; }
    /// She holds a bottle.
    bool IsTakeAwayBottle() const { return _isBottle; }
    /// She has reached the cooler.
    bool IsTakeWakeBottle() const { return _isWait; }
    void SetIsTakeWakeBottle(bool value) { _isWait = value; }

    /// Walks in a straight line, and then settles into the pose of `transformEnd`, if there is one.
    void MoveTo(engine::Vec3 position, engine::Ref<engine::Object> transformEnd = {},
                Callback onArrivedAtPosition = {});
    /// Finds her own way round the furniture.
    void MoveToMeshAgent(const engine::Object& moveTarget, OnDestinationReachedCallback onDestinationReached);
    /// Follows a path, whose start is moved to where she stands.
    void MoveToDollyTrack(engine::Ref<engine::SmoothPath> path, Callback onArrivedEndPosition);
    void SetCartPosition(float distanceAlongPath);
    bool HasDestinationBeenReached() const;

    /// Takes the machine's seat and starts its exercise. Without `onTraining` she is there already, and starts at once.
    void PlayAnimationTraining(BuildingComponent& building, Callback onTraining = {});
    /// Runs the machine's clock, on which `currentTime` seconds have already passed.
    void BusyGuestTraining(const Callback& onStartTraining, Callback onEndTraining, BuildingComponent& building,
                           float currentTime);
    /// Removes her where she is. None of her callbacks runs any more.
    void Dismiss();

    void TakeAwayBottle();
    /// Complains of the empty cooler.
    void WaitBottleOn();
    /// Asks for a machine, bottle in hand.
    void WaitQuestionOn();

    // Straight to her `Guest`. The dispatch talks to her directly instead.
    void ErrorState();
    void ErrorBottleState();
    void WaitBottleOff();
    void WaitQuestionOff();
    void MoveSmile();
    /// Marks her as arrived at the cooler.
    void PlayAnimationBottle(const Callback& onArrived);

    void PlayAnimationWalk() { Play(AnimationState::Walk); }
    void PlayAnimationWalkBootle() { Play(AnimationState::Walk_LittleBottle); }
    void PlayAnimationIdle();

private:
    engine::Object& Body() const;
    void Play(AnimationState state);
    void StartWalk(std::function<bool()> step);
    /// Draws her into a pose over so many real seconds.
    std::function<bool()> Settling(engine::Ref<engine::Object> pose, float seconds) const;

    Guest& _guest;
    AnimationState _laterAnimation = AnimationState::Idle;  ///< The trigger set last.
    bool _isBottle = false;
    bool _isWait = false;
    engine::Ref<engine::SmoothPath> m_Path;
    float m_Position = 0;  ///< The distance walked along it.

    StepSlot _move{"Move"};
    StepSlot _settle{"PlayAnimationIdle"};
    StepSlot _takeSeat{"PlayAnimation"};
    StepSlot _training{"Training"};
};
