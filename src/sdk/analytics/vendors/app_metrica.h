#pragma once

#include "sdk/analytics/module/analytics_service.h"

namespace MorvaneSDK {
class ServiceLocator;
}

namespace MorvaneSDK::Module::AppMetricaSDK {

/// Transmits every event at once, with its properties as JSON.
class AppMetricaAnalyticsService : public AbstractAnalyticsService {
public:
    AppMetricaAnalyticsService() : AbstractAnalyticsService("AppMetrica", AnalyticsFilter::AppMetricaAnalyticsFilter) {}

    void Initialize(bool isTrackingEnabled) override;

private:
    void SendEventToService(const std::string& eventName, const Properties& properties, bool force) override;
};

void Configure(ServiceLocator& locator);

}  // namespace MorvaneSDK::Module::AppMetricaSDK
