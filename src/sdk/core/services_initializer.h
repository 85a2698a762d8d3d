#pragma once

#include <vector>

#include "sdk/core/initializable.h"

namespace MorvaneSDK {

/// Starts a module's services and tells when the last one has reported. One that fails doesn't stop the others.
class ServicesInitializer {
public:
    virtual ~ServicesInitializer() = default;

    /// By priority, then by class name.
    void Initialize(const std::vector<IInitializable*>& services, bool isTrackingEnabled);
    bool IsInitialized() const { return _isInitialized; }
    /// Those that have reported success.
    const std::vector<IInitializable*>& AvailableServices() const { return _available; }

    /// `Failed` when any service failed, `None` when there were none.
    engine::Event<InitializationStatus> OnInitialized;

protected:
    virtual void BeforeInitializationCallback(InitializationStatus) {}
    virtual void AfterInitializationCallback(InitializationStatus) {}

private:
    void ServiceReported(IInitializable& service, InitializationStatus status);
    void Finish(InitializationStatus status);

    std::vector<IInitializable*> _initializing;
    std::vector<IInitializable*> _available;
    bool _hasAnyFailed = false;
    bool _isInitialized = false;
};

}  // namespace MorvaneSDK
