#pragma once

#include <concepts>
#include <deque>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/core/ref.h"

namespace MorvaneSDK {

class ServiceLocator;

enum class InstallerPriority {
    Instant,
    ModulesInitializer,
    Module,
    Service,
    AnalyticsService,
    AdvertisingService,
    Default
};

/// Binds the services of one module or vendor.
class IServiceInstaller {
public:
    virtual ~IServiceInstaller() = default;

    virtual InstallerPriority Priority() const = 0;
    virtual void Install(ServiceLocator& locator) = 0;
};

/// An installer that keeps the locator for later.
class AbstractServiceInstaller : public IServiceInstaller {
public:
    void Install(ServiceLocator& locator) final {
        _locator = &locator;
        Install();
    }

protected:
    virtual void Install() = 0;
    ServiceLocator& Locator() const { return *_locator; }

private:
    ServiceLocator* _locator = nullptr;
};

/// A singleton that wants the locator, once, right after it has been made.
class IResolvable {
public:
    virtual ~IResolvable() = default;

    virtual void ResolveDependencies(ServiceLocator& locator) = 0;
};

/// Says what a contract resolves to. The handle of a refused binding tests false and does nothing.
template <class Contract>
class BindInfo {
public:
    using Strategy = std::function<void*()>;

    BindInfo(ServiceLocator& locator, Strategy* strategy) : _locator(&locator), _strategy(strategy) {}

    explicit operator bool() const { return _strategy != nullptr; }

    /// One `Implementation`, owned by the locator and made on the first resolve, or at once.
    template <class Implementation = Contract>
    BindInfo AsSingleton(bool lazyInitiate = true) {
        ServiceLocator* const locator = _locator;
        Use([=, instance = std::shared_ptr<Implementation>()]() mutable -> Contract* {
            if (!instance) {
                instance = std::make_shared<Implementation>();
                if constexpr (std::derived_from<Implementation, IResolvable>) instance->ResolveDependencies(*locator);
            }
            return instance.get();
        });
        if (!lazyInitiate) Resolve();
        return *this;
    }

    /// An object that somebody else keeps alive for the whole run.
    BindInfo FromInstance(Contract& instance) {
        return Use([&instance] { return &instance; });
    }

    template <class Implementation>
    BindInfo FromInstance(std::shared_ptr<Implementation> instance) {
        return Use([instance = std::move(instance)]() -> Contract* { return instance.get(); });
    }

    /// A component; it resolves to nothing once it has been destroyed.
    template <class Implementation>
    BindInfo FromInstance(engine::Ref<Implementation> instance) {
        return Use([instance = std::move(instance)]() -> Contract* { return instance.Get(); });
    }

    Contract* Resolve() const { return _strategy && *_strategy ? static_cast<Contract*>((*_strategy)()) : nullptr; }

private:
    BindInfo Use(std::function<Contract*()> resolve) {
        if (_strategy) *_strategy = std::move(resolve);
        return *this;
    }

    ServiceLocator* _locator;
    Strategy* _strategy;
};

/// Where the SDK's modules find each other. What it resolves stays valid until the application ends, so services keep
/// plain pointers to one another; their destructors must not follow them.
class ServiceLocator {
public:
    /// A contract is bound once: the first binding stays.
    template <class Contract>
    BindInfo<Contract> Bind() {
        return {*this, AddBinding(typeid(Contract), [](void* service) { throw static_cast<Contract*>(service); })};
    }

    /// Nothing when the contract is not bound.
    template <class Contract>
    Contract* Resolve() {
        return static_cast<Contract*>(Resolve(typeid(Contract)));
    }

    /// Every service whose contract is, or derives from, `Base`, in binding order. No other singleton gets made.
    template <class Base>
    std::vector<Base*> ResolveMany() {
        std::vector<Base*> services;
        // By index, since making a singleton may add bindings.
        for (std::size_t i = 0; i < _dependencies.size(); ++i) {
            Binding& binding = _dependencies[i];
            Base* service = nullptr;
            if (!binding.strategy || !Upcast(binding, nullptr, service)) continue;
            if (Upcast(binding, binding.strategy(), service) && service) services.push_back(service);
        }
        return services;
    }

    template <class Base>
    Base* ResolveInterface() {
        const std::vector<Base*> services = ResolveMany<Base>();
        return services.empty() ? nullptr : services.front();
    }

    /// One installer of each type. An `Instant` one installs at once; the others wait for `ProcessInstallers`.
    void AddInstaller(std::unique_ptr<IServiceInstaller> installer);

    template <class Installer>
    void AddInstaller() {
        AddInstaller(std::make_unique<Installer>());
    }

    /// Runs the waiting installers by priority, and equal ones in the order added.
    void ProcessInstallers();
    /// Drops every binding; the installers stay.
    void Dispose() { _dependencies.clear(); }

private:
    struct Binding {
        const std::type_info* contract;
        void (*throwAsContract)(void*);
        std::function<void*()> strategy;
    };

    struct InstallerInfo {
        void Install(ServiceLocator& locator);

        std::unique_ptr<IServiceInstaller> installer;
        bool IsInstalled = false;
    };

    /// Catching a pointer is the language's only run-time test of derivation that needs no object.
    template <class Base>
    static bool Upcast(const Binding& binding, void* service, Base*& result) {
        try {
            binding.throwAsContract(service);
        } catch (Base* base) {
            result = base;
            return true;
        } catch (...) {
            return false;  // Thrown as a type that does not derive from Base.
        }
        return false;  // Never reached: the binding always throws.
    }

    std::function<void*()>* AddBinding(const std::type_info& contract, void (*throwAsContract)(void*));
    void* Resolve(const std::type_info& contract);

    std::deque<Binding> _dependencies;
    std::deque<InstallerInfo> _serviceInstallers;
};

}  // namespace MorvaneSDK
