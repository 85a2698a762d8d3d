/*
 * Installs two vendors that are started like other analytics services but take no events: their
 * SendEventToService only logs an error. Each installer ties a service to its settings type, and
 * the Configure functions register the installers with the locator. Both services report the
 * outcome of their start through InvokeOnServiceInitialized, Facebook from its client's callback
 * and GameAnalytics before Initialize returns.
 */
#include "sdk/analytics/vendors/eventless_vendors.h"

#include "platform/analytics_clients.h"
#include "platform/services.h"
#include "sdk/analytics/module/analytics_installer.h"
#include "sdk/analytics/module/analytics_module.h"
#include "sdk/core/morvane.h"

namespace MorvaneSDK {
namespace {

class FacebookAnalyticsService : public EventlessAnalyticsService {
public:
    FacebookAnalyticsService() : EventlessAnalyticsService("Facebook", AnalyticsFilter::FacebookAnalyticsFilter) {}

    void Initialize(bool isTrackingEnabled) override {
        AbstractAnalyticsService::Initialize(isTrackingEnabled);
        LogInfo("Initialize Facebook");
        // Nothing is reported here, since the outcome is known only in ClientStarted. The callback
        // holds a plain pointer to the service, which must therefore still exist when the client
        // answers.
        Client().Init([this, isTrackingEnabled] { ClientStarted(isTrackingEnabled); });
    }

private:
    static platform::IFacebook& Client() { return platform::Get<platform::IFacebook>(); }

    void ClientStarted(bool isTrackingEnabled) {
        LogInfo("Enable Facebook Core LDU");
        // The data processing options and the tracking flags are set before ActivateApp, so that
        // the activation already runs under them.
        Client().SetDataProcessingOptions({"LDU"}, 0, 0);
        SetFBAdvertiserTracking(isTrackingEnabled);
        // The callback alone doesn't prove success, so the client is asked for its state. On
        // failure the app is not activated, and Failed is the only status reported.
        if (!Client().IsInitialized()) {
            LogError("Facebook SDK is not initialized");
            return InvokeOnServiceInitialized(InitializationStatus::Failed);
        }
        Client().ActivateApp();
        InvokeOnServiceInitialized(InitializationStatus::Success);
    }

    // One answer drives both switches: without tracking permission the advertiser id isn't
    // collected either.
    static void SetFBAdvertiserTracking(bool value) {
        Client().SetAdvertiserTrackingEnabled(value);
        Client().SetAdvertiserIdCollectionEnabled(value);
    }

    void SendEventToService(const std::string&, const Properties&, bool) override {
        LogError("Facebook Analytics event sending not supported");
    }
};

class GameAnalyticsService : public EventlessAnalyticsService {
public:
    GameAnalyticsService() : EventlessAnalyticsService("GameAnalytics", AnalyticsFilter::GameAnalyticsFilter) {}

    void Initialize(bool isTrackingEnabled) override {
        using Client = platform::IGameAnalytics;
        AbstractAnalyticsService::Initialize(isTrackingEnabled);
        LogInfo("Initialize GameAnalytics");
        // The template's object is placed under the analytics parent before the client gets its
        // first call.
        engine::Instantiate(engine::Assets::Load<engine::Template>("GameAnalytics"),
                            {.parent = Resolve<AnalyticsManagerSettings>()->Parent});

        Client& client = platform::Get<Client>();
        // Set ahead of Initialize, so that the choice covers the client's own start.
        client.SetInfoLogEnabled(IsClientLogEnabled());
        client.Initialize();
        // Without advertising settings there is no subscription at all. The two flags are
        // independent, so with both set the client listens to both mediations.
        if (const auto* ads = Resolve<AdvertisingSettings>()) {
            if (ads->_isIronSourceEnabled) client.SubscribeToImpressionRevenue(Client::Mediation::IronSource);
            if (ads->_isAppLovinEnabled) client.SubscribeToImpressionRevenue(Client::Mediation::AppLovinMax);
        }
        InvokeOnServiceInitialized(InitializationStatus::Success);
    }

private:
    void SendEventToService(const std::string&, const Properties&, bool) override {
        LogError("GameAnalytics event sending not supported");
    }
};

class FacebookInstaller : public AbstractAnalyticsInstaller<FacebookSDKSettings, FacebookAnalyticsService> {};
class GameAnalyticsInstaller : public AbstractAnalyticsInstaller<GameAnalyticsSettings, GameAnalyticsService> {};

}  // namespace

void ConfigureFacebook(ServiceLocator& locator) {
    locator.AddInstaller<FacebookInstaller>();
}

void ConfigureGameAnalytics(ServiceLocator& locator) {
    locator.AddInstaller<GameAnalyticsInstaller>();
}

}  // namespace MorvaneSDK
