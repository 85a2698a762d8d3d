#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace Shimrea::Utils {

class FunctionRegistry;

/// What the timers and updaters share. Each lives on an object of its own, so it outlasts whoever made it and ends
/// silently with its scene: its function should hold `Ref`s. Names need not be unique.
class NamedFunction : public engine::Component {
public:
    /// Takes effect at once: the function never runs again, not even later in this frame. Safe from inside it.
    void DestroySelf();

protected:
    bool IsStopped() const { return _isStopped; }

private:
    friend class FunctionRegistry;

    FunctionRegistry* _registry = nullptr;
    std::string _functionName;
    bool _isStopped = false;
};

/// The running functions of one kind, oldest first.
///
/// It is valid while its holder lives, an empty object in the scene that was active at its first use. When that scene
/// goes it starts afresh, and functions in other scenes run on out of reach of their names.
class FunctionRegistry {
public:
    /// `hookPrefix` is what the name of each function's object begins with.
    FunctionRegistry(std::string_view kind, std::string_view hookPrefix) : _kind(kind), _hookPrefix(hookPrefix) {}

    template <class Function>
    engine::Ref<Function> Create(const engine::Ref<engine::Scene>& scene, std::string_view name,
                                 bool stopAllWithSameName) {
        if (stopAllWithSameName) StopAll(name);
        const engine::Ref<Function> function = CreateHook(scene, name)->Add<Function>();
        Register(function, name);
        return function;
    }

    /// Whether there was one to stop.
    bool StopFirst(std::string_view name);
    void StopAll(std::string_view name);

private:
    friend class NamedFunction;

    void InitIfNeeded();
    engine::Ref<engine::Object> CreateHook(const engine::Ref<engine::Scene>& scene, std::string_view name);
    void Register(engine::Ref<NamedFunction> function, std::string_view name);

    std::string_view _kind;
    std::string_view _hookPrefix;
    engine::Ref<engine::Object> _initObject;
    std::vector<engine::Ref<NamedFunction>> _functions;
};

}  // namespace Shimrea::Utils
