/*
 * Starts the mediation client for the ad types that the settings enable, and their loaders once
 * the client has started. `Initialize` first starts the bidder and the Facebook adapter where they
 * exist, then subscribes to the client's result and starts the client. The result arrives in
 * `SdkInitialized`, which passes it on as the service's status. Both steps ask `Implementor` which
 * types take part, so the ad units given to the client match the loaders started later.
 */
#include "sdk/ads/app_lovin_service.h"

#include "platform/device.h"
#include "platform/services.h"
#include "sdk/ads/ad_network_adapters.h"
#include "sdk/consent/consent_manager.h"
#include "sdk/core/morvane.h"

namespace MorvaneSDK {
namespace {

constexpr AdType SERVED_TYPES[] = {AdType::RewardedVideo, AdType::Interstitial, AdType::Banner};

platform::IMediationClient::Options ClientOptions() {
    // A missing manager, or one whose consent isn't mutable, gives `true`; only a manager with
    // mutable consent gives `false`.
    const auto* consent = Resolve<IConsentManager>();
    // Where there is a consent form, the client reads that form's own signals instead.
    return {.hasUserConsent = !(consent && consent->IsUserConsentMutable()),
            .isAgeRestrictedUser = false,
            .doNotSell = false,
            .sdkKey = Morvane::Settings()._appLovinSdkSettings._sdkKey,
            .verboseLogging = Morvane::Settings()._loggingSettings.IsExternalSdkInfoLogEnabled(),
            .creativeDebugger = false};
}

}  // namespace

std::string AppLovinAdvertisingServiceImplementor::Version() const {
    return platform::Get<platform::IMediationClient>().Version();
}

// Null means that the type is switched off in the settings or isn't served here, so callers have
// to test for it. The loader stays owned by the service.
AppLovinImplementor* AppLovinAdvertisingServiceImplementor::Implementor(AdType type) {
    if (!Morvane::Settings()._advertisingSettings.IsAdTypeEnabled(type)) return nullptr;
    switch (type) {
        case AdType::RewardedVideo: return &_rewardedVideo;
        case AdType::Interstitial: return &_interstitial;
        case AdType::Banner: return &_banner;
        default: return nullptr;
    }
}

void AppLovinAdvertisingServiceImplementor::Initialize(bool isTrackingEnabled) {
    AbstractInitializable::Initialize(isTrackingEnabled);
    if (auto* bidder = Resolve<AmazonAdsAdapter>()) bidder->Initialize();
    if (auto* facebook = Resolve<IFacebookAdsAdapter>()) {
        facebook->Initialize();
    } else {
        LogWarning("Facebook Ads Adapter is missing");
    }

    std::vector<std::string> adUnitIds;
    for (const AdType type : SERVED_TYPES) {
        if (Implementor(type)) adUnitIds.push_back(Morvane::Settings()._appLovinSdkSettings.AdUnitId(type));
    }
    auto& client = platform::Get<platform::IMediationClient>();
    // Subscribed before the client starts, so that a result given during `Initialize` isn't
    // missed.
    client.OnSdkInitialized.Add([this](bool succeeded) { SdkInitialized(succeeded); });
    client.Initialize(ClientOptions(), adUnitIds);

    // This leaves `_isSdkInitialized` false, so a later success still passes the guard in
    // `SdkInitialized` and starts the loaders.
    if (!platform::Get<platform::IDevice>().IsOnline()) InvokeOnServiceInitialized(InitializationStatus::Warning);
}

void AppLovinAdvertisingServiceImplementor::SdkInitialized(bool succeeded) {
    // Only a success closes this gate. After a failure the flag stays false, so a later success is
    // still reported and starts the loaders; a repeated success is dropped, or each loader would
    // be initialized twice.
    if (_isSdkInitialized) return;
    _isSdkInitialized = succeeded;
    InvokeOnServiceInitialized(succeeded ? InitializationStatus::Success : InitializationStatus::Failed);
    if (!succeeded) return;
    for (const AdType type : SERVED_TYPES) {
        if (AppLovinImplementor* implementor = Implementor(type)) implementor->Initialize();
    }
}

}  // namespace MorvaneSDK
