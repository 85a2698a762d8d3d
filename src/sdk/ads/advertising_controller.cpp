/*
 * Stands between the game and the mediation services for one ad type: it picks a service with a
 * loaded ad, tracks whether an ad is showing and answers the caller's callback. Initialize has to
 * run first, as it collects the implementors and subscribes to their steps. Most steps are relayed
 * unchanged, while opening and closing pass through AdOpened and AdClosed, which settle the state.
 * A full-screen show is answered when it closes or fails to open; a banner is answered at once.
 */
#include "sdk/ads/advertising_controller.h"

#include <algorithm>

#include "sdk/core/logger.h"

namespace MorvaneSDK {
namespace {

std::string PlacementAndError(const AdActionParams& report) {
    std::string text = "Placement = " + report.placement;
    if (!report.errorMessage.empty()) {
        text += fmt::format("Error Code: {}; Error: {}; ", report.errorCode, report.errorMessage);
    }
    return text;
}

}  // namespace

void AdvertisingController::Initialize(const std::vector<IAdvertisingService*>& services) {
    for (IAdvertisingService* service : services) {
        EventAdsImplementor* implementor = service->Implementor(_type);
        if (!implementor) continue;
        // The order of the services is their priority, since FindLoaded takes the first with an
        // ad.
        _implementors.push_back(implementor);
        Listen(*implementor);
        service->OnServiceInitialized.Add([this](IInitializable&, InitializationStatus) {
            // The queue is swapped out before it runs, because a ShowBanner that still finds no ad
            // adds itself again. Those wait for the next service to initialize.
            for (const auto& operation : std::exchange(_scheduled, {})) operation();
        });
    }
}

// The listeners hold this controller and are not removed here, so it has to live as long as the
// implementors raise events. The reports of opening and closing must be MediationAdActionParams,
// or the cast throws.
void AdvertisingController::Listen(EventAdsImplementor& implementor) {
    Relay(implementor.OnAdRequested, OnAdRequest);
    Relay(implementor.OnAdRespond, OnAdRespond);
    Relay(implementor.OnAdTryShow, OnAdTryShow);
    Relay(implementor.OnAdClick, OnAdClicked);
    Relay(implementor.OnAdNeeded, OnAdNeeded);
    Relay(implementor.OnAdFullyWatch, OnAdsFullyWatch);
    Relay(implementor.OnImpressionDataReceive, OnAdImpression);
    implementor.OnAdOpened.Add(
        [this](const AdActionParams& report) { AdOpened(dynamic_cast<const MediationAdActionParams&>(report)); });
    implementor.OnAdClosed.Add(
        [this](const AdActionParams& report) { AdClosed(dynamic_cast<const MediationAdActionParams&>(report)); });
}

EventAdsImplementor* AdvertisingController::FindLoaded() const {
    const auto found = std::ranges::find_if(_implementors, &EventAdsImplementor::HasAd);
    return found == _implementors.end() ? nullptr : *found;
}

void AdvertisingController::SetIsShowing(bool value) {
    LogInfo("Banner Change is showing {} => {}", _isShowing, value);
    _isShowing = value;
}

bool FullScreenAdController::IsAvailable(const std::string& placement) {
    // Asking has a side effect: with two implementors, two needed steps are reported, even if the
    // first has an ad.
    for (EventAdsImplementor* implementor : _implementors) implementor->ReportNeeded(placement);
    return HasAd();
}

void FullScreenAdController::Show(const std::string& placement, const AdCallback& callback) {
    EventAdsImplementor* implementor = FindLoaded();
    // A refused call leaves the stored callback alone, so the show in progress can still answer
    // its own caller.
    if (IsShowing() || !implementor) return Answer(callback, AdActionResultType::NotAvailable);
    AdvertisingPlacement = placement;
    _callback = callback;
    // State and callback are in place before Show, since a failure to open may be reported from
    // inside it.
    SetIsShowing(true);
    implementor->Show(placement);
}

void FullScreenAdController::Hide(const AdCallback& callback) {
    SetIsShowing(false);
    Answer(callback, AdActionResultType::Error);
    LogError("{}", _type == AdType::Interstitial ? "HideInterstitial method for IInterstitial not implemented"
                                                 : "HideRewardedVideo method for IRewardedVideo not implemented");
}

void FullScreenAdController::AdOpened(const MediationAdActionParams& report) {
    LogInfo("On {} AdOpened: AdType = {}; Result = {}; {}", report.mediationName, engine::EnumName(_type),
            engine::EnumName(report.actionResultType), PlacementAndError(report));
    // Only a failure ends the show here. After a good opening the callback stays stored until
    // AdClosed.
    if (report.actionResultType == AdActionResultType::Error) {
        SetIsShowing(false);
        Answer(std::exchange(_callback, {}), AdActionResultType::Error);
    }
    OnAdOpened(report);
}

void FullScreenAdController::AdClosed(const MediationAdActionParams& report) {
    LogInfo("On {} AdClosed: AdType = {}; AdNetworkName = {}; Result = {}; {}", report.mediationName,
            engine::EnumName(_type), report.adNetworkName, engine::EnumName(report.actionResultType),
            PlacementAndError(report));
    SetIsShowing(false);
    // Taken first, since a listener may start the next show.
    const AdCallback callback = std::exchange(_callback, {});
    OnAdClosed(report);
    // Passes on the result set by ReportClosed, so a rewarded video left early answers Skip. The
    // callback is empty if a failed opening has already used it.
    Answer(callback, report.actionResultType);
}

void BannerController::ShowBanner(const std::string& placement, const AdCallback& callback) {
    // An empty placement keeps the last one: "menu" followed by "" shows for "menu" again.
    if (!placement.empty()) AdvertisingPlacement = placement;
    _callback = callback;
    LogInfo("Banner Show is showing {}", IsShowing());
    if (IsShowing()) return Answer(callback, AdActionResultType::Success);

    _showingService = FindLoaded();
    if (!_showingService) {
        // Copies the placement and callback, as the caller's own may be gone by the retry. The
        // retry comes when a service initializes, not when an ad loads, and it answers the
        // callback again.
        _scheduled.push_back([=, this] { ShowBanner(placement, callback); });
        return Answer(callback, AdActionResultType::NotAvailable);
    }
    SetIsShowing(true);
    _showingService->Show(AdvertisingPlacement);
    Answer(callback, AdActionResultType::Success);
}

void BannerController::HideBanner(const AdCallback& callback) {
    // Hiding what isn't showing counts as done.
    if (!IsShowing()) return Answer(callback, AdActionResultType::Success);
    if (!_showingService) {
        Answer(callback, AdActionResultType::Error);
        return LogInfo("No active banner showing");
    }
    SetIsShowing(false);
    // Flag and pointer are cleared before Hide runs, so anything it sets off already sees no
    // banner.
    std::exchange(_showingService, nullptr)->Hide();
    Answer(callback, AdActionResultType::Success);
}

void BannerController::AdOpened(const MediationAdActionParams& report) {
    // The first opening takes the callback; later ones find it empty and only raise the event.
    Answer(std::exchange(_callback, {}), report.actionResultType);
    OnAdOpened(report);
}

}  // namespace MorvaneSDK
