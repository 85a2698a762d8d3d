#pragma once

#include "platform/attribution_client.h"
#include "sdk/analytics/module/analytics_service.h"
#include "sdk/analytics/vendors/apps_flyer_listener.h"

namespace MorvaneSDK {

class ServiceLocator;

/// Attribution: learns which campaign brought the install about, and tells the campaigns what it has been worth.
class AppsFlyerAnalyticsService : public AbstractAnalyticsService {
public:
    AppsFlyerAnalyticsService()
        : AbstractAnalyticsService(AppsFlyerListener::SERVICE_NAME, AnalyticsFilter::AppsFlyerAnalyticsFilter) {}

    /// Sets the client up ahead of the consent screens, so that it can pick up their answer. It sends nothing yet.
    void PreInitialize();
    void Initialize(bool isTrackingEnabled) override;

    std::string GetUserId() const;

private:
    void SendEventToService(const std::string& eventName, const Properties& properties, bool force) override;

    engine::Ref<AppsFlyerListener> _listener;
};

/// The client takes every value as text.
platform::IAppsFlyer::Parameters ToAppsFlyerParameters(const Properties& properties);

void ConfigureAppsFlyer(ServiceLocator& locator);

}  // namespace MorvaneSDK
