#pragma once

#include <functional>

#include "foundation/utils/named_function.h"

namespace Shimrea::Utils {

/// Runs an action once, after a delay.
class FunctionTimer : public NamedFunction {
public:
    /// A delay of 0 or less runs it on the next frame, never inside this call.
    static engine::Ref<FunctionTimer> Create(const engine::Ref<engine::Scene>& scene, std::function<void()> action,
                                             float timer, std::string_view functionName = "",
                                             bool useUnscaledDeltaTime = false, bool stopAllWithSameName = false);
    static void StopAllTimersWithName(std::string_view functionName);

private:
    void Update() override;

    std::function<void()> _action;
    float _timer = 0;
    bool _useUnscaledDeltaTime = false;
};

/// Runs an action every so many seconds. Runs missed in a long frame are caught up, one a frame, so it never drifts.
class FunctionPeriodic : public NamedFunction {
public:
    static engine::Ref<FunctionPeriodic> Create(const engine::Ref<engine::Scene>& scene, std::function<void()> action,
                                                float timer, std::string_view functionName);
    /// `testDestroy`, which may be empty, is asked after each timed run and ends it by answering true.
    static engine::Ref<FunctionPeriodic> Create(const engine::Ref<engine::Scene>& scene, std::function<void()> action,
                                                std::function<bool()> testDestroy, float timer,
                                                std::string_view functionName, bool useUnscaledDeltaTime,
                                                bool triggerImmediately, bool stopAllWithSameName);
    static void StopAllFunc(std::string_view name);

private:
    void Update() override;

    std::function<void()> _action;
    std::function<bool()> _testDestroy;
    float _timer = 0;
    float _baseTimer = 0;
    bool _useUnscaledDeltaTime = false;
};

}  // namespace Shimrea::Utils
