#include "sdk/analytics/vendors/app_metrica.h"

#include "platform/analytics_clients.h"
#include "platform/services.h"
#include "sdk/analytics/module/analytics_game_adapters.h"
#include "sdk/analytics/vendors/product_analytics_installer.h"
#include "sdk/core/json_utility.h"
#include "sdk/core/morvane.h"

namespace MorvaneSDK::Module::AppMetricaSDK {
namespace {

class AppMetricaInstaller : public ProductAnalyticsInstaller<AppMetricaSettings, AppMetricaAnalyticsService> {
    void InstallAnalyticsGame(AnalyticsGameService& levels) override {
        levels.AddAnalyticsGame(std::make_shared<EveryLevelAdapter>(Service(), "AppMetricaAnalyticsGame"));
    }
};

}  // namespace

void Configure(ServiceLocator& locator) {
    locator.AddInstaller<AppMetricaInstaller>();
}

void AppMetricaAnalyticsService::Initialize(bool isTrackingEnabled) {
    AbstractAnalyticsService::Initialize(isTrackingEnabled);
    LogInfo("Initialize AppMetrica");
    const std::string& apiKey = Resolve<AppMetricaSettings>()->_appMetricaApiKey;
    platform::Get<platform::IAppMetrica>().Activate(apiKey, IsClientLogEnabled());
    InvokeOnServiceInitialized(InitializationStatus::Success);
}

void AppMetricaAnalyticsService::SendEventToService(const std::string& eventName, const Properties& properties, bool) {
    auto& client = platform::Get<platform::IAppMetrica>();
    const std::string json = properties.empty() ? "" : JsonUtility::Serialize(properties);
    client.ReportEvent(eventName, json);
    Morvane::Logger().LogEvent(ServiceName(), eventName, json);
    client.SendEventsBuffer();
}

}  // namespace MorvaneSDK::Module::AppMetricaSDK
