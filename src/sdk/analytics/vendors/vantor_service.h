#pragma once

#include "sdk/analytics/module/analytics_service.h"

namespace MorvaneSDK {

class ServiceLocator;

enum class ServiceStatus { Initialized, Updated };

namespace Module::VantorAnalytics::Analytics {

/// The maker's own analytics. It starts before the other vendors, and alone hears of the user and the device.
class VantorAnalyticsService : public AbstractAnalyticsService {
public:
    VantorAnalyticsService() : AbstractAnalyticsService("VantorAnalytics", AnalyticsFilter::VantorAnalyticsFilter) {}

    int Priority() const override { return 10; }
    void Initialize(bool isTrackingEnabled) override;

    /// Not filtered.
    void SetAbProperties(const std::string& eventName, const Properties& properties);
    /// The client always gets the id; only the event that tells of it can be filtered.
    void SetAppsFlyerId(const std::string& userId, ServiceStatus status);

private:
    void SendEventToService(const std::string& eventName, const Properties& properties, bool force) override;
    void ForceSendEvents();
};

void Configure(ServiceLocator& locator);

}  // namespace Module::VantorAnalytics::Analytics

using Module::VantorAnalytics::Analytics::VantorAnalyticsService;

}  // namespace MorvaneSDK
