/*
 * Routes each ad request to the controller for its type, and connects the mediation services to
 * the controllers and to analytics. `Initialize` gives every controller the same list of services,
 * then adds the listeners for their start, and starts the services last. Full-screen requests must
 * pass a network check and an availability check before their controller shows anything. Banner
 * requests skip both and only set the banner's placement.
 */
#include "sdk/ads/mediation_ads_manager.h"

#include "platform/device.h"
#include "platform/services.h"
#include "sdk/analytics/ad_reports.h"
#include "sdk/core/init_observer.h"
#include "sdk/core/morvane.h"

namespace MorvaneSDK {
namespace {

/// Only the other mobile platform has a tracking permission to grant.
constexpr bool IS_TRACKING_ENABLED = false;

bool IsOnline() {
    return platform::Get<platform::IDevice>().IsOnline();
}

}  // namespace

void MediationAdsManager::Initialize() {
    const auto services = Morvane::ServiceLocator().ResolveMany<IAdvertisingService>();
    for (const AdType type : {AdType::Banner, AdType::Interstitial, AdType::RewardedVideo}) {
        // Dereferenced without a test because the loop names just the three types that have a
        // controller; a type added to this list needs one first.
        AdvertisingController& controller = *GetAdsControllerForAdType(type);
        // Connected before the controller takes on its services, so that the relay is already in
        // place for whatever follows.
        controller.RelayTo(*this);
        controller.Initialize(services);
    }
    // Listeners go in before the services start. A service can report its status during its own
    // start, as the AppLovin one does when offline, and a listener added afterwards would miss
    // that.
    for (IAdvertisingService* service : services) Announce(*service);
    _services.Initialize({services.begin(), services.end()}, IS_TRACKING_ENABLED);
}

void MediationAdsManager::Announce(IAdvertisingService& service) {
    const std::string name = service.ServiceName();
    LogInfo("MediationAdsManager: {} Initialization", name);
    auto* analytics = Resolve<IAnalyticsMediationAdsService>();
    if (analytics) analytics->SendMediationInit(name, service.Version());
    if (auto* observer = Resolve<InitObserver>())
        observer->SubscribeToInitializer(service, ModuleType::Advertising, name);
    if (!analytics) return;
    // `Warning` matches neither test. A service that starts offline therefore sends no result at
    // first, and sends its success or failure event when the real result comes. The name is
    // captured by value, since the local string is gone by the time the handler runs.
    service.OnServiceInitialized.Add([analytics, name](IInitializable&, InitializationStatus status) {
        if (status == InitializationStatus::Success) analytics->SendMediationInitSuccess(name);
        if (status == InitializationStatus::Failed) analytics->SendMediationInitFail(name);
    });
}

AdvertisingController* MediationAdsManager::GetAdsControllerForAdType(AdType type) {
    if (type == AdType::Banner) return &_banner;
    return FullScreenController(type);
}

FullScreenAdController* MediationAdsManager::FullScreenController(AdType type) {
    if (type == AdType::Interstitial) return &_interstitial;
    if (type == AdType::RewardedVideo) return &_rewardedVideo;
    LogError("{} is not implemented!", engine::EnumName(type));
    return nullptr;
}

bool MediationAdsManager::IsAdTypeEnabled(AdType type) {
    const AdvertisingController* controller = GetAdsControllerForAdType(type);
    return controller && controller->HasServices();
}

std::string MediationAdsManager::GetPlacementForAdType(AdType type) {
    const AdvertisingController* controller = GetAdsControllerForAdType(type);
    return controller ? controller->AdvertisingPlacement : "";
}

bool MediationAdsManager::IsAdTypeAvailable(AdType type, const std::string& placement) {
    // A banner is answered for without looking at the network or the placement. A full-screen ad
    // counts as available only while the device is online, even if its controller has one ready.
    if (type == AdType::Banner) return _banner.HasAd();
    FullScreenAdController* controller = FullScreenController(type);
    return controller && IsOnline() && controller->IsAvailable(placement);
}

void MediationAdsManager::TryShowAdByModule(AdType type, const std::string& placement,
                                            const std::function<void()>& preShow, const AdCallback& callback) {
    if (type == AdType::Banner) {
        // Setting the placement is the whole request on this path; `preShow` and `callback` play
        // no part in it.
        _banner.AdvertisingPlacement = placement;
        return;
    }
    FullScreenAdController* controller = FullScreenController(type);
    if (!controller) return;
    // The network is tested first, so a request with neither a connection nor an ad answers
    // `NoInternet`, not `NotAvailable`. Both refusals return before `preShow`, which therefore
    // runs only when the request goes on to the controller.
    if (!IsOnline()) return Answer(callback, AdActionResultType::NoInternet);
    if (!controller->IsAvailable(placement)) return Answer(callback, AdActionResultType::NotAvailable);
    if (preShow) preShow();
    controller->Show(placement, callback);
}

void MediationAdsManager::TryHideAdByModule(AdType type, const AdCallback& callback) {
    if (type == AdType::Banner) return _banner.HideBanner(callback);
    if (FullScreenAdController* controller = FullScreenController(type)) controller->Hide(callback);
}

}  // namespace MorvaneSDK
