#pragma once

#include <map>

#include "engine/scene/routine.h"
#include "sdk/core/initializable.h"
#include "sdk/core/service_locator.h"

namespace MorvaneSDK {

class IModuleInitializer {
public:
    virtual ~IModuleInitializer() = default;

    virtual bool IsInitialized() const = 0;
    virtual ModuleType Module() const = 0;
    /// The next module waits for this to end.
    virtual engine::Routine Initialize() = 0;
    /// Once every module has started.
    virtual void PostInitialize() {}
};

class IModulesInitializer {
public:
    virtual ~IModulesInitializer() = default;

    /// One module of each type, and only before they have started.
    virtual bool AddInitializer(IModuleInitializer* initializer) = 0;
    /// In the order of `ModuleType`; once.
    virtual engine::Routine InitializeAllModules() = 0;
    virtual bool IsModuleInitialized(ModuleType type) const = 0;

    engine::Event<ModuleType> OnModuleInitialized;
};

class ModulesInitializer : public IModulesInitializer {
public:
    bool AddInitializer(IModuleInitializer* initializer) override;
    engine::Routine InitializeAllModules() override;
    bool IsModuleInitialized(ModuleType type) const override;

private:
    std::map<ModuleType, IModuleInitializer*> _modules;
    bool _isDone = false;
};

/// A module: if it is switched on, it binds its services and later starts them.
class AbstractModuleInstaller : public AbstractServiceInstaller, public IModuleInitializer {
public:
    InstallerPriority Priority() const override { return InstallerPriority::Module; }
    bool IsInitialized() const override { return _isInitialized; }

protected:
    virtual bool IsModuleNeedToBeInstalled() const = 0;
    virtual void InstallModule() = 0;

    bool _isInitialized = false;  ///< For `Initialize` to set as it ends.

private:
    void Install() final;
};

}  // namespace MorvaneSDK
