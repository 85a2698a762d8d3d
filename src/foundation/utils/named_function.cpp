/*
 * Keeps track of running functions by name, so that they can be stopped without a reference to
 * them. Create makes an object, adds the component and registers it, which sets the back pointer
 * that DestroySelf needs to take it off the list. Stopping by name ends in the same DestroySelf.
 */
#include "foundation/utils/named_function.h"

using namespace engine;

namespace Shimrea::Utils {

void NamedFunction::DestroySelf() {
    _isStopped = true;
    std::erase(_registry->_functions, this);
    Owner().Destroy();
}

bool FunctionRegistry::StopFirst(std::string_view name) {
    InitIfNeeded();
    const auto first = std::ranges::find_if(
        _functions, [name](const Ref<NamedFunction>& function) { return function && function->_functionName == name; });
    if (first == _functions.end()) return false;
    (*first)->DestroySelf();
    // `first` is no longer valid here, since DestroySelf has erased its entry.
    return true;
}

// Searches from the front after each stop, because a stop changes the list.
void FunctionRegistry::StopAll(std::string_view name) {
    while (StopFirst(name)) continue;
}

void FunctionRegistry::InitIfNeeded() {
    if (_initObject) return;
    _initObject = Object::Create(fmt::format("{}_Global", _kind));
    // Functions that still run elsewhere keep their pointer to this registry, so their DestroySelf
    // still works and just finds no entry to erase.
    _functions.clear();
}

Ref<Object> FunctionRegistry::CreateHook(const Ref<Scene>& scene, std::string_view name) {
    InitIfNeeded();
    const Ref<Object> hook = Object::Create(fmt::format("{}{}", _hookPrefix, name));
    if (hook->GetScene() == scene) return hook;

    const std::string& createdIn = hook->GetScene()->Name();
    if (scene) {
        Log::Warning("{} '{}' was created in scene {} and moves to {}", _kind, name, createdIn, scene->Name());
        hook->MoveToScene(*scene);
    } else {
        Log::Warning("{} '{}' stays in scene {}, as its own is gone", _kind, name, createdIn);
    }
    return hook;
}

void FunctionRegistry::Register(Ref<NamedFunction> function, std::string_view name) {
    function->_registry = this;
    function->_functionName = name;
    std::erase(_functions, nullptr);  // Those that ended with their scenes.
    _functions.push_back(std::move(function));
}

}  // namespace Shimrea::Utils
