/*
 * Holds the untyped half of the locator: contracts are looked up by type and answered by calling
 * their strategy, and installers run at most once each. Both lists are deques because `push_back`
 * leaves references to their elements valid, so a strategy or an installer may add entries while
 * an earlier one is in use.
 */
#include "sdk/core/service_locator.h"

#include <algorithm>

#include "sdk/core/logger.h"

namespace MorvaneSDK {

std::function<void*()>* ServiceLocator::AddBinding(const std::type_info& contract, void (*throwAsContract)(void*)) {
    if (std::ranges::find_if(_dependencies, [&](auto& each) { return *each.contract == contract; }) !=
        _dependencies.end()) {
        LogWarning("{} is already binded! Skipped.", engine::TypeName(contract));
        return nullptr;
    }
    _dependencies.push_back({&contract, throwAsContract});
    // The strategy is still empty; `BindInfo` fills it through this pointer. Until then the
    // contract resolves to null, as if unbound.
    return &_dependencies.back().strategy;
}

void* ServiceLocator::Resolve(const std::type_info& contract) {
    const auto binding = std::ranges::find_if(_dependencies, [&](auto& each) { return *each.contract == contract; });
    return binding != _dependencies.end() && binding->strategy ? binding->strategy() : nullptr;
}

void ServiceLocator::AddInstaller(std::unique_ptr<IServiceInstaller> installer) {
    if (!installer) return LogError("Installer cannot be null.");

    // Taking a reference makes `typeid` yield the installer's dynamic type, which is what the
    // duplicate test needs.
    const auto typeOf = [](const IServiceInstaller& any) -> const std::type_info& { return typeid(any); };
    const std::type_info& type = typeOf(*installer);
    if (std::ranges::any_of(_serviceInstallers, [&](const auto& info) { return typeOf(*info.installer) == type; })) {
        return LogWarning("Installer already added: {}", engine::TypeName(type));
    }
    _serviceInstallers.push_back({std::move(installer)});
    InstallerInfo& added = _serviceInstallers.back();
    if (added.installer->Priority() == InstallerPriority::Instant) added.Install(*this);
}

void ServiceLocator::ProcessInstallers() {
    // Installers added while these run are not in this list; unless they are `Instant`, they wait
    // for another call.
    std::vector<InstallerInfo*> waiting;
    for (InstallerInfo& info : _serviceInstallers) {
        if (!info.IsInstalled) waiting.push_back(&info);
    }
    // Priorities sort by their order in the enum, so a `Module` installer runs before a `Service`
    // one that was added earlier.
    std::ranges::stable_sort(waiting, {}, [](const InstallerInfo* info) { return info->installer->Priority(); });
    for (InstallerInfo* info : waiting) info->Install(*this);
}

void ServiceLocator::InstallerInfo::Install(ServiceLocator& locator) {
    // The flag is set before the work, so a nested `ProcessInstallers` does not run this installer
    // again.
    if (std::exchange(IsInstalled, true)) return;
    installer->Install(locator);
}

}  // namespace MorvaneSDK
