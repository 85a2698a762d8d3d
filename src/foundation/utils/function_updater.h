#pragma once

#include <functional>

#include "foundation/utils/named_function.h"

namespace Shimrea::Utils {

/// Calls a function over and over until it answers true. One that is not active never calls it, and never ends.
class PollingFunction : public NamedFunction {
protected:
    void Poll();

    std::function<bool()> _updateFunc;
    bool _active = true;
};

/// Polls every frame.
class FunctionUpdater : public PollingFunction {
public:
    static engine::Ref<FunctionUpdater> Create(const engine::Ref<engine::Scene>& scene,
                                               std::function<bool()> updateFunc, std::string_view functionName,
                                               bool active = true, bool stopAllWithSameName = false);
    /// Stops only the oldest of that name.
    static void StopUpdaterWithName(std::string_view functionName);
    static void StopAllUpdatersWithName(std::string_view functionName);

private:
    void Update() override { Poll(); }
};

/// Polls every physics step, and ends with the scene that was active when it was made.
class FunctionFixedUpdater : public PollingFunction {
public:
    static engine::Ref<FunctionFixedUpdater> Create(std::function<bool()> updateFunc, std::string_view functionName,
                                                    bool active = true, bool stopAllWithSameName = false);
    static void StopAllUpdatersWithName(std::string_view functionName);

private:
    void PhysicsStep() override { Poll(); }
};

}  // namespace Shimrea::Utils
