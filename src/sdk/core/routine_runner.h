#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace MorvaneSDK {

/// Runs the routines of SDK services that are not components, for as long as the SDK's root lives.
class RoutineRunner : public engine::Component {
public:
    engine::RoutineHandle Run(engine::Routine routine) { return StartRoutine(std::move(routine)); }
    /// After `delay` seconds of real time.
    engine::RoutineHandle Run(float delay, std::function<void()> action);
    static void Stop(const engine::RoutineHandle& handle) { handle.Stop(); }
};

/// Throws while the SDK's root doesn't exist.
RoutineRunner& Runner();

/// Waits, all in real seconds.
namespace RoutinesUtility {

engine::Routine CallMethodWithDelay(float delay, std::function<void()> action);
engine::RoutineHandle StartWithDelay(engine::Component& owner, float delay, std::function<void()> action);

/// Despite its name, waits until the condition is true, or the timeout has passed. `onDone` runs either way.
engine::Routine WaitWhile(float timeout, std::function<bool()> condition, std::function<void()> onDone = {});

/// Counts only time in the foreground, and tells `tick` of each piece that it counts.
engine::Routine WaitWithoutBackgroundTime(float duration, std::function<void(float)> tick = {});

}  // namespace RoutinesUtility
}  // namespace MorvaneSDK
