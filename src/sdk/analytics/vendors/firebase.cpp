/*
 * Starts the Firebase client, sends it events, and hooks ad revenue, ad milestones and level
 * milestones up to it. The start has two stages: Initialize asks the client to check its
 * dependencies, and FinishStart, queued for the main thread, announces the result. Other code that
 * needs the client waits for OnFirebaseDependenciesReady. Each event has its properties converted
 * one by one by ToParameter before it reaches the client.
 */
#include "sdk/analytics/vendors/firebase.h"

#include "platform/services.h"
#include "sdk/analytics/ads/ad_milestones_adapter.h"
#include "sdk/analytics/module/analytics_game_adapters.h"
#include "sdk/analytics/module/analytics_installer.h"
#include "sdk/core/dispatchers.h"
#include "sdk/core/morvane.h"

namespace MorvaneSDK {

using platform::DependencyStatus;
using platform::IFirebase;

namespace {

IFirebase& Client() {
    return platform::Get<IFirebase>();
}

// The client is set one step more talkative than the SDK at Info, which becomes Debug; Warning and
// Error keep their names. Any other level is logged as an error and leaves the client's level
// unchanged.
void MatchClientLogLevel() {
    switch (Resolve<LoggingSettings>()->CurrentLogLevel()) {
        case LogLevel::Info: return Client().SetLogLevel(IFirebase::LogLevel::Debug);
        case LogLevel::Warning: return Client().SetLogLevel(IFirebase::LogLevel::Warning);
        case LogLevel::Error: return Client().SetLogLevel(IFirebase::LogLevel::Error);
        default: LogError("Unsupported LogLevel");
    }
}

/// Only whole numbers and doubles stay numbers: a `float` travels as text.
IFirebase::Parameter ToParameter(const std::string& key, const Value& value) {
    // std::get_if matches only the exact type held, so a bool isn't taken for a number here and
    // ends up as text in the last line. An int is widened, so both whole number types reach the
    // client as int64.
    if (const auto* number = std::get_if<int>(&value)) return {key, std::int64_t{*number}};
    if (const auto* number = std::get_if<std::int64_t>(&value)) return {key, *number};
    if (const auto* number = std::get_if<double>(&value)) return {key, *number};
    return {key, value.ToString()};
}

class FirebaseAnalyticsMediationAds : public AdMilestonesAdapter {
public:
    using AdMilestonesAdapter::AdMilestonesAdapter;

    void SendAdImpressionReceived(const MediationAdActionParams& ad) override {
        const Properties impression{{"ad_platform", ad.mediationName},
                                    {"ad_source", ad.adNetworkName},
                                    {"ad_unit_name", ad.adTypeName},
                                    {"ad_format", ad.adFormatName},
                                    {"currency", "USD"},
                                    {"value", ad.revenue}};
        // Both events carry the same revenue. A report that adds up the two would count each
        // impression twice.
        _analytics.SendEvent("ad_impression", impression);
        _analytics.SendEvent("custom_ad_impression", impression);
    }
};

class FirebaseInstaller : public AbstractAnalyticsInstaller<FirebaseSettings, FirebaseAnalyticsService> {
    void InstallAnalyticsMediationAds(IAnalyticsMediationAdsService& ads) override {
        AdMilestonesAdapter::Install<FirebaseAnalyticsMediationAds>(ads, Service());
    }

    void InstallAnalyticsGame(AnalyticsGameService& levels) override {
        levels.AddAnalyticsGame(std::make_shared<LevelMilestoneAdapter>(levels, Service()));
    }
};

}  // namespace

void ConfigureFirebase(ServiceLocator& locator) {
    locator.AddInstaller<FirebaseInstaller>();
}

void FirebaseAnalyticsService::Initialize(bool isTrackingEnabled) {
    AbstractAnalyticsService::Initialize(isTrackingEnabled);
    LogInfo("Initialize Firebase");
    // The log level is set directly in the callback, and only when the client is usable. The rest
    // is queued, so that those who listen for the start are called on the main thread. The service
    // must outlive both steps, which hold a plain pointer to it.
    Client().CheckDependencies([this](DependencyStatus status) {
        if (status == DependencyStatus::Available) MatchClientLogLevel();
        Resolve<MainThreadDispatcher>()->Enqueue([this, status] { FinishStart(status); });
    });
}

// Each path reports exactly one status. After a failure OnFirebaseDependenciesReady is not raised,
// so whatever waits for it stays idle.
void FirebaseAnalyticsService::FinishStart(DependencyStatus status) {
    if (status != DependencyStatus::Available) {
        LogError("Could not resolve all Firebase dependencies: {}", engine::EnumName(status));
        return InvokeOnServiceInitialized(InitializationStatus::Failed);
    }
    // A failing listener must not keep the game from starting.
    engine::Guarded(OnFirebaseDependenciesReady);
    // Comes after the ready event, so its listeners have already run when the service counts as
    // started.
    InvokeOnServiceInitialized(InitializationStatus::Success);
}

void FirebaseAnalyticsService::GetAnalyticsInstanceIdAsync(std::function<void(std::optional<std::string>)> done) const {
    Client().GetAppInstanceId(std::move(done));
}

// The force flag has no effect here. The SDK's own log receives the properties as they were given,
// before their conversion.
void FirebaseAnalyticsService::SendEventToService(const std::string& eventName, const Properties& properties, bool) {
    std::vector<IFirebase::Parameter> parameters;
    for (const auto& [key, value] : properties) parameters.push_back(ToParameter(key, value));
    Client().LogEvent(eventName, parameters);
    Morvane::Logger().LogEvent(ServiceName(), eventName, properties);
}

}  // namespace MorvaneSDK
