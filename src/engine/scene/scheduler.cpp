/*
 * Runs coroutines in slices at set moments of a frame. A started routine gets a Fiber, takes its
 * first step at once, and from then on is tested and stepped by Resume. While its code runs,
 * runningFiber points at it, which is how Suspend knows whose wait to record. Ended fibers keep
 * their place in the list until Sweep or StopAll removes them, so a pass by index stays valid.
 */
#include "engine/scene/scheduler.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"

namespace engine {

using detail::Fiber;
using detail::WaitKind;

namespace {

/// Keeps a wait of a whole number of frames from taking one more.
constexpr double ROUNDING_SLACK = 1e-6;

PerRun<Scheduler> scheduler;
Fiber* runningFiber = nullptr;

}  // namespace

/// A started routine, with the chain of routines that it awaits and what the innermost one waits for.
struct detail::Fiber {
    // Relies on the order of the fields: root must be declared before resumeAt, and resumeAt
    // before ended.
    Fiber(Routine routine, Lifetime lifetime)
        : root(std::move(routine)), resumeAt(root._handle), owner(std::move(lifetime)), ended(!resumeAt) {}

    bool IsLive() const { return !ended && !owner.IsOver(); }

    // A routine may stop itself, or be stopped by something it calls. Its frames are then still
    // executing, so only the mark is set, and Enter calls this again once the code has returned.
    void Stop() {
        ended = true;
        if (!busy) root = {};
    }

    /// Runs code that belongs to the routine; its frames stay in place until that has returned.
    template <class Body>
    void Enter(Body body) {
        busy = true;
        // One routine can start another during its step, so the outer one is put back afterwards.
        Fiber* outer = std::exchange(runningFiber, this);
        if (!Guarded(body)) ended = true;
        runningFiber = outer;
        busy = false;
        if (ended) Stop();
    }

    void Step() {
        Enter([this] {
            resumeAt.resume();
            if (!root._handle.done()) return;
            ended = true;
            root.await_resume();
        });
    }

    bool IsDue(Scheduler::Moment moment) {
        if (wait == WaitKind::EndOfFrame) return moment == Scheduler::Moment::EndOfFrame;
        if (wait == WaitKind::PhysicsStep) return moment == Scheduler::Moment::AfterPhysicsStep;
        // A wait for the next frame begun in frame 10 is refused for the rest of frame 10 and met
        // after the update of frame 11.
        if (moment != Scheduler::Moment::AfterUpdate || Time::Frame() == waitingSince) return false;

        bool due = wait == WaitKind::NextFrame;
        if (wait == WaitKind::GameSeconds) due = Time::PreciseNow() >= deadline;
        if (wait == WaitKind::RealSeconds) due = Time::PreciseReal() >= deadline;
        // The condition can stop this very routine, which is why Resume asks IsLive again after
        // IsDue.
        if (wait == WaitKind::Condition) Enter([&] { due = (*condition)(); });
        return due;
    }

    Routine root;
    std::coroutine_handle<> resumeAt;
    Lifetime owner;
    bool ended;
    bool busy = false;

    WaitKind wait = WaitKind::NextFrame;
    std::int64_t waitingSince = 0;
    double deadline = 0;
    const std::function<bool()>* condition = nullptr;
};

void detail::Suspend(std::coroutine_handle<> resumeAt, WaitKind kind, float seconds,
                     const std::function<bool()>* condition) {
    Fiber& fiber = *runningFiber;
    fiber.resumeAt = resumeAt;
    fiber.wait = kind;
    fiber.waitingSince = Time::Frame();
    // Half a second begun at 2.0 gets the deadline 2.499999, so a frame whose clock reads
    // 2.4999995 through rounding still counts.
    fiber.deadline =
        (kind == WaitKind::RealSeconds ? Time::PreciseReal() : Time::PreciseNow()) + seconds - ROUNDING_SLACK;
    fiber.condition = condition;
}

bool RoutineHandle::IsRunning() const {
    const auto fiber = _fiber.lock();
    return fiber && fiber->IsLive();
}

void RoutineHandle::Stop() const {
    if (const auto fiber = _fiber.lock()) fiber->Stop();
}

Until RoutineHandle::operator co_await() const {
    return {[handle = *this] { return !handle.IsRunning(); }};
}

RoutineHandle StartTask(const Referable& owner, Routine routine) {
    RoutineHandle handle = scheduler->Add(std::move(routine), owner.GetLifetime());
    Scheduler::RunFirstStep(handle);
    return handle;
}

RoutineHandle StartDetachedTask(Routine routine) {
    RoutineHandle handle = scheduler->Add(std::move(routine), {});
    Scheduler::RunFirstStep(handle);
    return handle;
}

Scheduler& Scheduler::Current() {
    return *scheduler;
}

RoutineHandle Scheduler::Add(Routine routine, Lifetime owner) {
    RoutineHandle handle;
    handle._fiber = _fibers.emplace_back(std::make_shared<Fiber>(std::move(routine), std::move(owner)));
    return handle;
}

void Scheduler::RunFirstStep(const RoutineHandle& handle) {
    if (handle.IsRunning()) handle._fiber.lock()->Step();
}

void Scheduler::Resume(Moment moment) {
    // By index and up to the present count: routines start others as they run.
    for (std::size_t i = 0, count = _fibers.size(); i < count; ++i) {
        Fiber& fiber = *_fibers[i];
        if (fiber.IsLive() && fiber.IsDue(moment) && fiber.IsLive()) fiber.Step();
    }
}

void Scheduler::Sweep() {
    // Stop destroys frames, and the destructors in them may start routines; hence the index and
    // the size read anew.
    for (std::size_t i = 0; i < _fibers.size(); ++i) {
        if (!_fibers[i]->IsLive()) _fibers[i]->Stop();
    }
    std::erase_if(_fibers, [](const auto& fiber) { return fiber->ended; });
}

void Scheduler::StopAll() {
    for (std::size_t i = 0; i < _fibers.size(); ++i) _fibers[i]->Stop();
    _fibers.clear();
}

}  // namespace engine
