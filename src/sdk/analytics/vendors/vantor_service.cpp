/*
 * Runs the maker's analytics on the default VantorAnalytics client. The installer adds adapters
 * for levels, user facts and conversions to those that ProductAnalyticsInstaller provides for ads,
 * and all of them send through this service. Events end in SendEventToService, which hands them to
 * the client, logs them and, if forced, has the client send at once. A-B properties and the
 * AppsFlyer id go to the client directly.
 */
#include "sdk/analytics/vendors/vantor_service.h"

#include "sdk/analytics/module/analytics_game_adapters.h"
#include "sdk/analytics/vendors/product_analytics_installer.h"
#include "sdk/analytics/vendors/vantor_client.h"
#include "sdk/analytics/vendors/vantor_user.h"
#include "sdk/core/morvane.h"

namespace MorvaneSDK::Module::VantorAnalytics::Analytics {
namespace {

VantorAnalyticsSDK::VantorAnalytics& Client() {
    return VantorAnalyticsSDK::VantorAnalytics::Instance();
}

class VantorAnalyticsInstaller : public ProductAnalyticsInstaller<VantorAnalyticsSettings, VantorAnalyticsService> {
    void InstallAnalyticsGame(AnalyticsGameService& levels) override {
        levels.AddAnalyticsGame(std::make_shared<EveryLevelAdapter>(Service(), "VantorAnalyticsGame"));
    }

    void InstallAnalyticsUser(AnalyticsUserService& user) override {
        user.AddAnalyticsUser(std::make_shared<VantorAnalyticsUser>(Service()));
        user.AddAnalyticsConversion(std::make_shared<VantorAnalyticsConversion>(Service()));
    }
};

}  // namespace

void Configure(ServiceLocator& locator) {
    locator.AddInstaller<VantorAnalyticsInstaller>();
}

void VantorAnalyticsService::Initialize(bool isTrackingEnabled) {
    AbstractAnalyticsService::Initialize(isTrackingEnabled);
    LogInfo("Initialize VantorAnalytics");
    // Dereferenced without a test, so these settings must be registered before the service is
    // initialized.
    const VantorAnalyticsSettings& settings = *Resolve<VantorAnalyticsSettings>();
    // Server, logging and privacy are all set before Init, so that the client starts with them in
    // place. The server in particular must be known before anything can be sent.
    Client().SetServer(settings.PlatformServerName());
    // Replaces the client's initial log switch, which depends on the build type.
    Client().EnableLog(IsClientLogEnabled());
    Client().SetPrivacyRestrictionCoppa(false);
    Client().Init(settings.PlatformApiKey());
    InvokeOnServiceInitialized(InitializationStatus::Success);
}

void VantorAnalyticsService::SetAbProperties(const std::string& eventName, const Properties& properties) {
    Client().SetAbProperties(eventName, properties);
}

void VantorAnalyticsService::SetAppsFlyerId(const std::string& userId, ServiceStatus status) {
    // The client learns the id before the event that mentions it goes out. Initialized gives
    // "appsflyer_sdk_init", and Updated gives "appsflyer_id_changed".
    Client().SetAppsFlyerId(userId);
    const char* eventName = status == ServiceStatus::Initialized ? "appsflyer_sdk_init" : "appsflyer_id_changed";
    SendEvent(eventName, {{"appsflyer_device_id", userId}}, FORCE);
}

void VantorAnalyticsService::SendEventToService(const std::string& eventName, const Properties& properties,
                                                bool force) {
    Client().SendEvent(eventName, properties);
    Morvane::Logger().LogEvent(ServiceName(), eventName, properties);
    // Comes after the event has been handed to the client, so that the forced sending can include
    // it.
    if (force) ForceSendEvents();
}

void VantorAnalyticsService::ForceSendEvents() {
    Client().ForceSendEvents();
    LogInfo("{}: Force Send Events", ServiceName());
}

}  // namespace MorvaneSDK::Module::VantorAnalytics::Analytics
