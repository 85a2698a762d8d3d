/*
 * Forwards the game's static calls to the advertising manager, and turns the manager's events into
 * static events for the game. The manager is looked up on every call and never stored, so a call
 * made before it exists does no harm to later ones. Without a manager, a request logs and returns,
 * while a query gives false or an empty string. Events flow the other way once `Attach` has
 * subscribed to the manager.
 */
#include "sdk/ads/morvane_advertising.h"

#include "sdk/ads/advertising_manager.h"
#include "sdk/core/morvane.h"

namespace MorvaneSDK {
namespace {

using enum AdActionResultType;

constexpr const char* NOT_INITIALISED = "Advertising not initialised.";

void Show(AdType type, const std::string& placement, const AdCallback& callback) {
    auto* manager = Resolve<IAdvertisingManager>();
    if (!manager) return LogError(NOT_INITIALISED);
    manager->TryShowAdByModule(type, placement, callback);
}

std::string PlacementOf(AdType type) {
    auto* manager = Resolve<IAdvertisingManager>();
    return manager ? manager->GetPlacementForAdType(type) : "";
}

}  // namespace

bool MorvaneAdvertising::IsAdAvailable(AdType adType, const std::string& placement) {
    auto* manager = Resolve<IAdvertisingManager>();
    return manager && manager->IsAdTypeAvailable(adType, placement);
}

void MorvaneAdvertising::ShowRewardVideo(const std::string& placement, const AdCallback& resultAction) {
    Show(AdType::RewardedVideo, placement, resultAction);
}

void MorvaneAdvertising::ShowInterstitialVideo(const std::string& placement, const AdCallback& resultAction) {
    Show(AdType::Interstitial, placement, resultAction);
}

void MorvaneAdvertising::DisplayBanner(const std::string& placement, const AdCallback& resultAction) {
    Show(AdType::Banner, placement, resultAction);
}

void MorvaneAdvertising::HideBanner(const AdCallback& resultAction) {
    auto* manager = Resolve<IAdvertisingManager>();
    if (!manager) return LogError(NOT_INITIALISED);
    manager->TryHideAdByModule(AdType::Banner, resultAction);
}

void MorvaneAdvertising::LockAd(AdType adType, const std::string& reason) {
    auto* manager = Resolve<IAdvertisingManager>();
    // The request isn't kept for a manager that comes later, so the lock would have to be asked
    // for again.
    if (!manager) return LogInfo(NOT_INITIALISED);
    manager->LockAd(adType, reason);
}

std::string MorvaneAdvertising::RewardPlacement() {
    return PlacementOf(AdType::RewardedVideo);
}

std::string MorvaneAdvertising::InterstitialPlacement() {
    return PlacementOf(AdType::Interstitial);
}

// Every call adds another set of handlers, so call it once for a manager; a second call would make
// the game hear each event twice. The handlers capture nothing, because the events they raise are
// static.
void MorvaneAdvertising::Attach(IAdvertisingManager& manager) {
    manager.OnAdRespond.Add([](const AdActionParams& ad) {
        // The manager's event covers failed responses too, and those aren't passed on.
        if (ad.actionResultType == Success) OnAdLoaded(ad.adType);
    });
    manager.OnAdTryShow.Add([](const AdActionParams& ad) { OnAdTryShow(ad.adType); });
    // One event of the manager becomes two for the game: `Success` raises `OnAdOpened`, and any
    // other result raises `OnAdShowFailed`. The conditional picks the event object, which is then
    // called with the type.
    manager.OnAdOpened.Add(
        [](const AdActionParams& ad) { (ad.actionResultType == Success ? OnAdOpened : OnAdShowFailed)(ad.adType); });
    manager.OnAdClosed.Add([](const AdActionParams& ad) {
        // A video left before its reward closes with `Skip` and still counts as closed. A close
        // with another result, such as `Error`, isn't passed on.
        if (ad.actionResultType == Success || ad.actionResultType == Skip) OnAdClosed(ad.adType);
    });
    manager.OnAdClicked.Add([](const AdActionParams& ad) { OnAdClicked(ad.adType); });
    manager.OnAdsFullyWatch.Add([](const AdActionParams& ad) {
        // Interstitials can be watched to the end as well, but they earn no reward, so the type is
        // tested here.
        if (ad.adType == AdType::RewardedVideo) OnRewardedVideoAdRewarded();
    });
}

}  // namespace MorvaneSDK
