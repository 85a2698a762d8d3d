#include "sdk/analytics/module/analytics_module.h"

#include "sdk/analytics/ads/analytics_ads_services.h"
#include "sdk/analytics/module/analytics_game_service.h"
#include "sdk/analytics/module/analytics_service.h"
#include "sdk/analytics/user/analytics_services_events.h"
#include "sdk/analytics/user/analytics_user_service.h"
#include "sdk/core/init_observer.h"
#include "sdk/core/modules_initializer.h"
#include "sdk/core/morvane.h"
#include "sdk/core/services_initializer.h"

namespace MorvaneSDK {
namespace {

/// Starts every bound vendor, and describes the device to them once the last has reported.
class AnalyticsManager : public ServicesInitializer {
public:
    void Initialize(const AnalyticsManagerSettings& settings) {
        std::vector<IInitializable*> services;
        for (auto* service : Morvane::ServiceLocator().ResolveMany<AbstractAnalyticsService>()) {
            Resolve<InitObserver>()->SubscribeToInitializer(*service, ModuleType::Analytics, service->ServiceName());
            services.push_back(service);
        }
        ServicesInitializer::Initialize(services, settings.IsTrackingEnabled);
    }

private:
    void BeforeInitializationCallback(InitializationStatus) override {
        Resolve<AnalyticsUserService>()->SendUserInfo();
    }
};

class AnalyticsModuleInstaller : public AbstractModuleInstaller {
public:
    ModuleType Module() const override { return ModuleType::Analytics; }

    engine::Routine Initialize() override {
        _settings.Parent = engine::Object::Create("AnalyticsManager", &Morvane::Instance()->Owner());
        Locator().Bind<AnalyticsManagerSettings>().FromInstance(_settings);
        _manager.Initialize(_settings);
        while (!_manager.IsInitialized()) co_await engine::NextFrame{};
        _isInitialized = true;
    }

    void PostInitialize() override { AnalyticsServicesEvents::SendFirebaseIdIfNeeded(); }

private:
    bool IsModuleNeedToBeInstalled() const override { return Locator().Resolve<AnalyticsSettings>() != nullptr; }

    void InstallModule() override {
        Locator().Bind<AnalyticsUserService>().AsSingleton();
        Locator().Bind<AnalyticsGameService>().AsSingleton();
        const auto* ads = Locator().Resolve<AdvertisingSettings>();
        if (ads && ads->IsAnyMediationAdsEnabled()) {
            Locator().Bind<IAnalyticsMediationAdsService>().AsSingleton<AnalyticsMediationAdsService>();
        }
        Locator().Bind<IAnalyticsCrossPromoAdsService>().AsSingleton<AnalyticsCrossPromoAdsService>();
    }

    AnalyticsManagerSettings _settings;
    AnalyticsManager _manager;
};

}  // namespace

void ConfigureAnalyticsModule(ServiceLocator& locator) {
    locator.AddInstaller<AnalyticsModuleInstaller>();
}

}  // namespace MorvaneSDK
