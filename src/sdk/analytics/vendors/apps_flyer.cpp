#include "sdk/analytics/vendors/apps_flyer.h"

#include "platform/services.h"
#include "sdk/analytics/module/analytics_game_adapters.h"
#include "sdk/analytics/module/analytics_installer.h"
#include "sdk/analytics/module/analytics_module.h"
#include "sdk/analytics/user/analytics_services_events.h"
#include "sdk/analytics/vendors/apps_flyer_ads.h"
#include "sdk/core/morvane.h"

namespace MorvaneSDK {

using platform::IAppsFlyer;

namespace {

IAppsFlyer& Client() {
    return platform::Get<IAppsFlyer>();
}

IAppsFlyer::Listener CallbacksOf(const engine::Ref<AppsFlyerListener>& listener) {
    return {
        .onConversionDataSuccess = [listener](const std::string& data) { listener->onConversionDataSuccess(data); },
        .onOpenStoreLinkGenerated = [listener](const std::string& link) { listener->onOpenStoreLinkGenerated(link); }};
}

bool IsAdMobEnabled() {
    const auto* privacy = Resolve<PrivacyPolicySettings>();
    return privacy && privacy->UseAdMobConsentForm();
}

class AppsFlyerInstaller : public AbstractAnalyticsInstaller<AppsFlyerSettings, AppsFlyerAnalyticsService> {
    void Install() override {
        AbstractAnalyticsInstaller::Install();
        if (IsEnabled()) Service().PreInitialize();
    }

    void InstallAnalyticsMediationAds(IAnalyticsMediationAdsService& ads) override {
        AdMilestonesAdapter::Install<AppsFlyerAnalyticsMediationAds>(ads, Service());
    }

    void InstallAnalyticsGame(AnalyticsGameService& levels) override {
        levels.AddAnalyticsGame(std::make_shared<LevelMilestoneAdapter>(levels, Service()));
    }

    void InstallAnalyticsUser(AnalyticsUserService& user) override {
        user.RegisterConversionSource(*Locator().Resolve<AppsFlyerListener>());
    }

    void InstallAnalyticsCrossPromoAds(IAnalyticsCrossPromoAdsService& ads) override {
        const auto adapter = std::make_shared<AppsFlyerAnalyticsCrossPromoAds>();
        ads.AddAnalyticsCrossPromoAds(adapter, AdType::Banner);
        ads.AddAnalyticsCrossPromoAds(adapter, AdType::InGameAds);
        Locator().Bind<ICrossPromoClickProcessor>().AsSingleton<AppsFlyerCrossPromoClickProcessor>();
    }
};

}  // namespace

void ConfigureAppsFlyer(ServiceLocator& locator) {
    locator.AddInstaller<AppsFlyerInstaller>();
}

IAppsFlyer::Parameters ToAppsFlyerParameters(const Properties& properties) {
    IAppsFlyer::Parameters parameters;
    for (const auto& [key, value] : properties) parameters.emplace_back(key, value.ToString());
    return parameters;
}

void AppsFlyerAnalyticsService::PreInitialize() {
    LogInfo("PreInitialize AppsFlyer");
    Client().SetIsDebug(IsClientLogEnabled());
    Client().SetRevenueConnectorDebug(IsClientLogEnabled());

    _listener = engine::Object::Create("AppsFlyerListener")->Add<AppsFlyerListener>();
    _listener->Owner().KeepAcrossLoads();
    Morvane::ServiceLocator().Bind<AppsFlyerListener>().FromInstance(_listener);

    const AppsFlyerSettings& settings = *Resolve<AppsFlyerSettings>();
    Client().InitSdk(settings._appsFlyerAndroidDevKey, settings._iosAppId, CallbacksOf(_listener));
    if (IsAdMobEnabled()) {
        Client().EnableTcfDataCollection();
    } else {
        Client().SetNonGdprUser();
    }
}

void AppsFlyerAnalyticsService::Initialize(bool isTrackingEnabled) {
    AbstractAnalyticsService::Initialize(isTrackingEnabled);
    LogInfo("Initialize AppsFlyer (StartSdk)");
    _listener->Owner().SetParent(Resolve<AnalyticsManagerSettings>()->Parent);
    Client().StartSdk();
    Client().StartRevenueConnector();
    InvokeOnServiceInitialized(InitializationStatus::Success);
    AnalyticsServicesEvents::StartAppsFlyerIdCheck();
}

std::string AppsFlyerAnalyticsService::GetUserId() const {
    return Client().GetAppsFlyerId();
}

void AppsFlyerAnalyticsService::SendEventToService(const std::string& eventName, const Properties& properties, bool) {
    Client().SendEvent(eventName, ToAppsFlyerParameters(properties));
    Morvane::Logger().LogEvent(ServiceName(), eventName, properties);
}

}  // namespace MorvaneSDK
