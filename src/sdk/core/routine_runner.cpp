/*
 * Offers waits that run as engine routines and are measured in real time. The runner component
 * lends its lifetime to callers that have none of their own.
 */
#include "sdk/core/routine_runner.h"

#include "sdk/core/app_state.h"
#include "sdk/core/morvane.h"

namespace MorvaneSDK {

using namespace engine;

RoutineHandle RoutineRunner::Run(float delay, std::function<void()> action) {
    return RoutinesUtility::StartWithDelay(*this, delay, std::move(action));
}

RoutineRunner& Runner() {
    // Wrapping the pointer in a `Ref` makes the dereference throw when nothing is resolved.
    return *Ref(Resolve<RoutineRunner>());
}

Routine RoutinesUtility::CallMethodWithDelay(float delay, std::function<void()> action) {
    co_await RealSeconds{delay};
    if (action) action();
}

RoutineHandle RoutinesUtility::StartWithDelay(Component& owner, float delay, std::function<void()> action) {
    return owner.StartRoutine(CallMethodWithDelay(delay, std::move(action)));
}

Routine RoutinesUtility::WaitWhile(float timeout, std::function<bool()> condition, std::function<void()> onDone) {
    // The condition is tested before the clock, so one that already holds ends the wait without a
    // frame passing, and a timeout of 0 still tests it once.
    const double deadline = Time::PreciseReal() + timeout;
    while (!condition() && Time::PreciseReal() < deadline) co_await NextFrame{};
    if (onDone) onDone();
}

Routine RoutinesUtility::WaitWithoutBackgroundTime(float duration, std::function<void(float)> tick) {
    // The last piece is not trimmed: a duration of 1 with frames of 0.4 ticks three times and
    // counts 1.2.
    for (float counted = 0; counted < duration;) {
        const double before = Time::PreciseReal();
        co_await NextFrame{};
        // No frame runs in the background, so all of that time falls into the first one after it.
        if (AppState::IsFirstFrameAfterForeground()) continue;
        const auto passed = static_cast<float>(Time::PreciseReal() - before);
        counted += passed;
        if (tick) tick(passed);
    }
}

}  // namespace MorvaneSDK
