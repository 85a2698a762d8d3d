/*
 * Drives a guest's body and animator through step functions that return false while under way and
 * true once done. Walks share one slot, so a new walk replaces the old one; settling into a pose,
 * taking a seat and training have slots of their own. Walking is paced by frame time, while
 * settling and training compare real time with a start they captured.
 */
#include "gym/simulation/controller_guest.h"

#include "gym/simulation/guest.h"

using namespace engine;

namespace {

constexpr float WALK_SPEED = 2;
constexpr float TURN_RATE = 10;
constexpr float ARRIVAL_DISTANCE = 0.15f;
/// From this near her seat she slides into it without walking.
constexpr float SHUFFLE_DISTANCE = 1;
constexpr float SETTLE_SECONDS = 0.3f;
constexpr float MOUNT_SECONDS = 0.6f;
// Compared with a squared length, so it stands for a speed of about 0.032.
constexpr float STANDING_SPEED_SQUARED = 0.001f;

}  // namespace

ControllerGuest::ControllerGuest(Guest& guest) : _guest(guest) {
    // References to objects that are gone are dropped with each new guest, which keeps the list
    // from growing with dead entries.
    std::erase_if(*AllGuest, [](const Ref<Object>& each) { return !each; });
    AllGuest->emplace_back(&guest.Owner());
}

Object& ControllerGuest::Body() const {
    return _guest.Owner();
}

void ControllerGuest::StartWalk(std::function<bool()> step) {
    // Settling writes the same position and rotation as a walk, so the two would pull her in
    // different directions if it went on.
    _settle.Stop();
    _move.Start(Body(), std::move(step));
}

void ControllerGuest::MoveTo(Vec3 position, Ref<Object> transformEnd, Callback onArrivedAtPosition) {
    // The distance is measured to `position`, but a slide then heads for the end pose itself. From
    // 0.8 away she glides there at walking speed without the walk animation; from 3 away she walks
    // to `position` first and settles afterwards.
    if (transformEnd && glm::distance(Body().Position(), position) <= SHUFFLE_DISTANCE) {
        position = transformEnd->Position();
    } else {
        PlayAnimationWalk();
    }

    const Vec3 direction = Normalized(position - Body().Position());
    StartWalk([=, this, transformEnd = std::move(transformEnd), onArrivedAtPosition = std::move(onArrivedAtPosition)] {
        if (glm::distance(Body().Position(), position) >= ARRIVAL_DISTANCE) {
            // Turns by a share of the angle that is left: a frame of 0.02 seconds covers a fifth
            // of it, so the turn starts fast and eases out.
            Body().SetRotation(Slerp(Body().Rotation(), LookRotation(direction), TURN_RATE * Time::Delta()));
            Body().SetPosition(MoveTowards(Body().Position(), position, WALK_SPEED * Time::Delta()));
            return false;
        }
        PlayAnimationIdle();
        // Started before the callback, because a callback that sends her on another walk stops the
        // settling through StartWalk. In the reverse order it would begin after the new walk and
        // fight it.
        if (transformEnd) _settle.Start(Body(), Settling(transformEnd, SETTLE_SECONDS));
        if (onArrivedAtPosition) onArrivedAtPosition();
        return true;
    });
}

// The clock starts when this is called, not at the first step. Each step blends from the pose she
// has by then, so at half time half of the remaining gap closes in one step, and she arrives
// sooner than an even blend would bring her.
std::function<bool()> ControllerGuest::Settling(Ref<Object> pose, float seconds) const {
    return [=, this, pose = std::move(pose), start = Time::PreciseReal()] {
        const float share = static_cast<float>(Time::PreciseReal() - start) / seconds;
        Body().SetPosition(Lerp(Body().Position(), pose->Position(), share));
        Body().SetRotation(Slerp(Body().Rotation(), pose->Rotation(), share));
        return share > 1;
    };
}

void ControllerGuest::MoveToMeshAgent(const Object& moveTarget, OnDestinationReachedCallback onDestinationReached) {
    PlayAnimationWalk();
    _guest.GetAgent().SetDestination(moveTarget.Position());
    Body().LookAt(moveTarget.Position());
    StartWalk([this, onArrival = std::move(onDestinationReached)] {
        if (!HasDestinationBeenReached()) return false;
        PlayAnimationIdle();
        onArrival(_guest);
        return true;
    });
}

bool ControllerGuest::HasDestinationBeenReached() const {
    const NavigationAgent& agent = _guest.GetAgent();
    // Standing still is not enough, as she may be held up on the way; the remaining distance must
    // be within the agent's stopping distance too.
    const bool stands = !agent.HasPath() || SquaredLength(agent.Velocity()) < STANDING_SPEED_SQUARED;
    return stands && agent.RemainingDistance() <= agent.stoppingDistance;
}

void ControllerGuest::MoveToDollyTrack(Ref<SmoothPath> path, Callback onArrivedEndPosition) {
    PlayAnimationWalkBootle();
    m_Path = std::move(path);
    // Waypoints are local to the path's object, hence the conversion. Without this the first step
    // would throw her to the path's own start.
    m_Path->SetWaypoint(0, m_Path->Owner().ToLocal(Body().Position()));
    m_Position = 0;
    StartWalk([this, onArrival = std::move(onArrivedEndPosition)] {
        // SetCartPosition clamps to the length, so the last stretch ends exactly on the path's end
        // and the following step reports the arrival. On a path of 5, a step from 4.99 gives 5,
        // not 5.03.
        if (m_Position < m_Path->Length()) {
            SetCartPosition(m_Position + WALK_SPEED * Time::Delta());
            return false;
        }
        PlayAnimationIdle();
        onArrival();
        return true;
    });
}

void ControllerGuest::SetCartPosition(float distanceAlongPath) {
    if (!m_Path) return;
    m_Position = Clamp(distanceAlongPath, 0, m_Path->Length());
    Body().SetPosition(m_Path->PositionAt(m_Position));
    Body().SetRotation(m_Path->RotationAt(m_Position));
}

void ControllerGuest::PlayAnimationTraining(BuildingComponent& building, Callback onTraining) {
    _guest.HideModelGuest();
    _guest.HideBottle();

    // The animation name is read now and kept by value, so the exercise doesn't need `building`
    // when it starts later.
    const auto exercise = [this, name = building.AnimationName()] {
        _guest.GetAnimator().SetTrigger(EnumName(name));
        _guest.SetTraining(name);
    };
    if (!onTraining) {
        // A mount still under way would trigger the exercise a second time when it ends.
        _takeSeat.Stop();
        exercise();
        return;
    }
    _takeSeat.Start(
        Body(), [=, onTraining = std::move(onTraining), isSeated = Settling(building.GuestBuilding(), MOUNT_SECONDS)] {
            if (!isSeated()) return false;
            exercise();
            onTraining();
            return true;
        });
}

void ControllerGuest::BusyGuestTraining(const Callback& onStartTraining, Callback onEndTraining,
                                        BuildingComponent& building, float currentTime) {
    if (onStartTraining) onStartTraining();
    // Moving the start back resumes a training: with 30 seconds passed and a TimeBusy of 100, it
    // runs 70 more. If the time is already over, the first step ends it.
    const double start = Time::PreciseReal() - currentTime;
    _training.Start(Body(), [this, start, machine = Ref(&building), onEnd = std::move(onEndTraining)] {
        const auto elapsed = static_cast<float>(Time::PreciseReal() - start);
        machine->UpdateProgressBuilding(elapsed);
        if (elapsed <= machine->Builnding()->TimeBusy()) return false;
        _guest.ShowModelGuest();
        _guest.ClearEquipment();
        _guest.GuestUpdateMeshOff();
        onEnd();
        return true;
    });
}

void ControllerGuest::Dismiss() {
    // Stopped before she is hidden, so that no later step moves her or ends a training.
    for (StepSlot* step : {&_move, &_settle, &_takeSeat, &_training}) step->Stop();
    Body().SetActive(false);
    _guest.ExitGuestToGym();
}

void ControllerGuest::TakeAwayBottle() {
    _isBottle = true;
    Play(AnimationState::Idle_LittleBottle);
    _guest.GetBootle();
}

void ControllerGuest::WaitBottleOn() {
    _guest.WaitBottleOn();
    _guest.PlayErrorAnimation();
}

void ControllerGuest::WaitQuestionOn() {
    _guest.PlayErrorBottleAnimation();
    _guest.WaitErrorOn();
}

void ControllerGuest::ErrorState() {
    _guest.PlayErrorAnimation();
}

void ControllerGuest::ErrorBottleState() {
    _guest.PlayErrorBottleAnimation();
}

void ControllerGuest::WaitBottleOff() {
    _guest.WaitBottleOff();
}

void ControllerGuest::WaitQuestionOff() {
    _guest.WaitErrorOff();
}

void ControllerGuest::MoveSmile() {
    _guest.MoveSmile();
}

void ControllerGuest::PlayAnimationBottle(const Callback& onArrived) {
    _isWait = true;
    if (onArrived) onArrived();
}

void ControllerGuest::Play(AnimationState state) {
    // Clears the previous trigger, so that one not yet consumed can't fire after the new one. The
    // exercise trigger is set directly in PlayAnimationTraining and isn't remembered here.
    _guest.GetAnimator().ResetTrigger(EnumName(_laterAnimation));
    _guest.GetAnimator().SetTrigger(EnumName(state));
    _laterAnimation = state;
}

void ControllerGuest::PlayAnimationIdle() {
    _guest.GetAnimator().ResetTrigger(EnumName(_laterAnimation));
    _guest.PlayIdle();
    _laterAnimation = AnimationState::Idle;
}
