/*
 * Starts a group of services and gives one overall result when the last has reported. A service
 * leaves `_initializing` with its first report and counts as available only after success; a
 * single failure makes the overall status `Failed`, though the others still carry on.
 */
#include "sdk/core/services_initializer.h"

#include <algorithm>

#include "sdk/core/logger.h"

namespace MorvaneSDK {

using namespace engine;

void ServicesInitializer::Initialize(const std::vector<IInitializable*>& services, bool isTrackingEnabled) {
    if (services.empty()) return Finish(InitializationStatus::None);

    for (IInitializable* service : services) {
        // Duplicates are dropped, and all services are queued before the first starts, so an
        // immediate report cannot end the group early.
        if (std::ranges::find(_initializing, service) == _initializing.end()) _initializing.push_back(service);
    }
    std::ranges::stable_sort(_initializing, {}, [](const IInitializable* service) {
        // Negation puts high priorities first and the type name settles ties: 1, 5, 5 runs both
        // fives by name, then the 1.
        return std::pair(-service->Priority(), TypeName(typeid(*service)));
    });
    // A copy, since a service may report at once.
    for (IInitializable* service : std::vector(_initializing)) {
        // Listening has to come before `Initialize`, or an immediate report would be lost.
        service->OnServiceInitialized.Add(std::bind_front(&ServicesInitializer::ServiceReported, this));
        service->Initialize(isTrackingEnabled);
    }
}

void ServicesInitializer::ServiceReported(IInitializable& service, InitializationStatus status) {
    const bool failed = status == InitializationStatus::Failed;
    if (failed) LogError("Service {} initialized with status {}", TypeName(typeid(service)), EnumName(status));
    _hasAnyFailed |= failed;
    // Erasing first keeps a repeated success from being listed twice, and removes a service that
    // fails later.
    if (failed || status == InitializationStatus::Success) std::erase(_available, &service);
    if (status == InitializationStatus::Success) _available.push_back(&service);

    std::erase(_initializing, &service);
    if (!_initializing.empty() || _isInitialized) return;
    const auto overall = _hasAnyFailed ? InitializationStatus::Failed : InitializationStatus::Success;
    Finish(overall);
    AfterInitializationCallback(overall);
}

void ServicesInitializer::Finish(InitializationStatus status) {
    // This callback still sees `_isInitialized` as false; listeners of the event see it as true.
    BeforeInitializationCallback(status);
    _isInitialized = true;
    OnInitialized(status);
}

}  // namespace MorvaneSDK
