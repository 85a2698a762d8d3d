#pragma once

#include <functional>
#include <optional>

#include "platform/analytics_clients.h"
#include "sdk/analytics/module/analytics_service.h"

namespace MorvaneSDK {

class ServiceLocator;

/// Hears of milestones and ad revenue. It reports its start only after the client has checked what it depends on.
class FirebaseAnalyticsService : public AbstractAnalyticsService {
public:
    FirebaseAnalyticsService() : AbstractAnalyticsService("Firebase", AnalyticsFilter::FirebaseAnalyticsFilter) {}

    void Initialize(bool isTrackingEnabled) override;
    /// Answers on a later frame; with nothing when the request fails.
    void GetAnalyticsInstanceIdAsync(std::function<void(std::optional<std::string>)> done) const;

    /// From now on the client's other parts, such as its remote configuration, may be used.
    static inline engine::StaticEvent<> OnFirebaseDependenciesReady;

private:
    void FinishStart(platform::DependencyStatus status);
    void SendEventToService(const std::string& eventName, const Properties& properties, bool force) override;
};

void ConfigureFirebase(ServiceLocator& locator);

}  // namespace MorvaneSDK
