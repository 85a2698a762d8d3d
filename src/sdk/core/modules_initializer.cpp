/*
 * Starts the SDK's modules strictly one after another. An installer that is switched on binds its
 * services and then registers itself as an initializer, so the installers have to run before the
 * routine that walks the map; once that routine has finished, further initializers are refused.
 */
#include "sdk/core/modules_initializer.h"

#include "sdk/core/init_observer.h"
#include "sdk/core/morvane.h"

namespace MorvaneSDK {

bool ModulesInitializer::AddInitializer(IModuleInitializer* initializer) {
    if (_isDone) {
        LogError("Cannot add module initializer, when modules already initialized.");
    } else if (!initializer) {
        // Null is ruled out before the map is touched, because the next test already calls
        // `Module()`. On a duplicate, `try_emplace` leaves the first initializer in place.
        LogError("Initializer cannot be null.");
    } else if (!_modules.try_emplace(initializer->Module(), initializer).second) {
        LogError("{} initializer already added!", engine::EnumName(initializer->Module()));
    } else {
        return true;
    }
    return false;
}

engine::Routine ModulesInitializer::InitializeAllModules() {
    if (_isDone) co_return;
    InitObserver& observer = *Resolve<InitObserver>();
    for (const auto& [type, module] : _modules) {
        // A module that is already initialized gets no timing and no event, yet `PostInitialize`
        // below still reaches it.
        if (module->IsInitialized()) continue;
        const float startTime = observer.CurrentTime();
        LogInfo("{}Module Initialization", engine::EnumName(type));
        co_await module->Initialize();
        observer.SetModuleInitTime(type, startTime);
        OnModuleInitialized(type);
    }
    for (const auto& [type, module] : _modules) module->PostInitialize();
    _isDone = true;
}

bool ModulesInitializer::IsModuleInitialized(ModuleType type) const {
    const auto module = _modules.find(type);
    return module != _modules.end() && module->second->IsInitialized();
}

void AbstractModuleInstaller::Install() {
    if (!IsModuleNeedToBeInstalled()) return;
    InstallModule();
    Locator().Resolve<IModulesInitializer>()->AddInitializer(this);
}

}  // namespace MorvaneSDK
