/*
 * Runs delayed and repeated actions by counting a timer down in Update, on scaled or real frame
 * time. Both kinds are made by a FunctionRegistry, which gives the component an object of its own
 * and lists it by name, and Create then fills in the fields. Timers and periodics have separate
 * registries, so stopping a name in one leaves the same name in the other running.
 */
#include "foundation/utils/function_timer.h"

using namespace engine;

namespace Shimrea::Utils {
namespace {

struct Registries {
    FunctionRegistry timers{"FunctionTimer", "FunctionTimer "};
    FunctionRegistry periodics{"FunctionPeriodic", "FunctionPeriodic Object "};
};

PerRun<Registries> registries;

float FrameTime(bool unscaled) {
    return unscaled ? Time::RealDelta() : Time::Delta();
}

}  // namespace

Ref<FunctionTimer> FunctionTimer::Create(const Ref<Scene>& scene, std::function<void()> action, float timer,
                                         std::string_view functionName, bool useUnscaledDeltaTime,
                                         bool stopAllWithSameName) {
    // Older timers of that name are stopped before this one is made, so it is never among them.
    const auto created = registries->timers.Create<FunctionTimer>(scene, functionName, stopAllWithSameName);
    created->_action = std::move(action);
    created->_timer = timer;
    created->_useUnscaledDeltaTime = useUnscaledDeltaTime;
    return created;
}

void FunctionTimer::StopAllTimersWithName(std::string_view functionName) {
    registries->timers.StopAll(functionName);
}

void FunctionTimer::Update() {
    if (IsStopped()) return;
    _timer -= FrameTime(_useUnscaledDeltaTime);
    if (_timer > 0) return;

    // A std::exception from the action ends here in a warning, so DestroySelf still runs and the
    // action is not tried again on the next frame.
    try {
        if (_action) _action();
    } catch (const std::exception& failure) {
        Log::Warning("{}", failure.what());
    }
    DestroySelf();
}

Ref<FunctionPeriodic> FunctionPeriodic::Create(const Ref<Scene>& scene, std::function<void()> action, float timer,
                                               std::string_view functionName) {
    return Create(scene, std::move(action), nullptr, timer, functionName, false, false, false);
}

Ref<FunctionPeriodic> FunctionPeriodic::Create(const Ref<Scene>& scene, std::function<void()> action,
                                               std::function<bool()> testDestroy, float timer,
                                               std::string_view functionName, bool useUnscaledDeltaTime,
                                               bool triggerImmediately, bool stopAllWithSameName) {
    const auto created = registries->periodics.Create<FunctionPeriodic>(scene, functionName, stopAllWithSameName);
    created->_action = std::move(action);
    created->_testDestroy = std::move(testDestroy);
    created->_timer = created->_baseTimer = timer;
    created->_useUnscaledDeltaTime = useUnscaledDeltaTime;
    // This run is an extra one, inside the call and before the caller has the reference. The timer
    // still holds a full period, and `testDestroy` is not asked.
    if (triggerImmediately) created->_action();
    return created;
}

void FunctionPeriodic::StopAllFunc(std::string_view name) {
    registries->periodics.StopAll(name);
}

void FunctionPeriodic::Update() {
    if (IsStopped()) return;
    _timer -= FrameTime(_useUnscaledDeltaTime);
    if (_timer > 0) return;

    _action();
    if (_testDestroy && _testDestroy()) DestroySelf();
    // Adding the period, not resetting to it, carries the overshoot over: with a period of 1, a
    // timer that ends at -0.25 is next due in 0.75. A period of 0 runs the action every frame.
    _timer += _baseTimer;
}

}  // namespace Shimrea::Utils
