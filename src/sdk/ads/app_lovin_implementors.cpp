/*
 * Loads and shows ads through the mediation client and turns its callbacks into reports.
 * Initialize attaches the callbacks and starts the first load, and LoadRoutine leads to the
 * RequestAd of the format. Full-screen ads load again after a close, a failed display or, with a
 * growing delay, a failed load. A banner appears once it is both loaded and wanted, whichever
 * comes first. Two short waits put late rewards and early revenue back into the order the reports
 * expect.
 */
#include "sdk/ads/app_lovin_implementors.h"

#include <algorithm>

#include "platform/services.h"
#include "sdk/ads/ad_network_adapters.h"
#include "sdk/core/csharp_utility.h"
#include "sdk/core/dispatchers.h"
#include "sdk/core/morvane.h"
#include "sdk/core/routine_runner.h"

namespace MorvaneSDK {
namespace {

using enum AdActionResultType;
using platform::AdInfo;
using platform::ClientError;

constexpr int AD_UNIT_COUNT = 1;
// Caps the exponent of the retry delay, so the longest wait is 1 << 6 = 64.
constexpr int MAX_TIMEOUT_FACTOR = 6;
/// Some networks send the reward just after the close, and a banner's revenue just before its load.
constexpr float OUT_OF_ORDER_GRACE = 0.5f;

}  // namespace

platform::IMediationClient& AppLovinImplementor::Client() {
    return platform::Get<platform::IMediationClient>();
}

// The unit id comes first because loading needs it, and the callbacks are attached before LoadAd
// so that the first result finds its handlers.
void AppLovinImplementor::Initialize() {
    _adUnitId = Morvane::Settings()._appLovinSdkSettings.AdUnitId(Type());
    platform::AdCallbacks& callbacks = Client().Callbacks(_format);
    callbacks.OnClicked.Add([this](const AdInfo& ad) { OnAdClick(Report(Unknown, ad)); });
    InitializeModule(callbacks);
    LoadAd();
}

engine::Routine AppLovinImplementor::LoadRoutine() {
    auto* bidder = Resolve<AmazonAdsAdapter>();
    // The exchange sets the flag on the first pass, so only one load waits for a bid. Without a
    // bidder the flag is not touched.
    if (bidder && !std::exchange(_hasRequestedBid, true)) co_await bidder->RequestBid(Type(), _adUnitId);
    OnAdRequested(NewReport(Unknown));
    RequestAd();
}

MediationAdActionParams AppLovinImplementor::Report(AdActionResultType result, const AdInfo& ad) const {
    MediationAdActionParams report = NewReport(result);
    // A blank placement from the client must not overwrite the one NewReport filled in.
    if (!CSharpUtility::IsBlank(ad.placement)) report.placement = ad.placement;
    report.adNetworkName = ad.networkName;
    report.adFormatName = ad.adFormat;
    report.countryCode = Client().CountryCode();
    report.revenue = ad.revenue;
    report.creativeId = ad.creativeId;
    return report;
}

MediationAdActionParams AppLovinImplementor::ErrorReport(const ClientError& error, const AdInfo& ad) const {
    MediationAdActionParams report = Report(Error, ad);
    report.errorCode = error.code;
    report.errorMessage = error.message;
    return report;
}

MediationAdActionParams AppLovinImplementor::RevenueReport(const AdInfo& ad) const {
    MediationAdActionParams report = Report(Unknown, ad);
    // These are the client's own values: the placement here may be blank even where
    // report.placement has fallen back to another.
    report.impressionParameters = {{"adUnitId", ad.adUnitId},
                                   {"adFormat", ad.adFormat},
                                   {"networkName", ad.networkName},
                                   {"placement", ad.placement},
                                   {"revenue", ad.revenue},
                                   {"countryCode", report.countryCode},
                                   {"networkPlacement", ad.networkPlacement}};
    return report;
}

// Leaves out closing, because the formats differ in when an ad counts as watched; the derived
// classes call this first and then add OnHidden.
void AppLovinFullScreenImplementor::InitializeModule(platform::AdCallbacks& callbacks) {
    callbacks.OnLoaded.Add([this](const AdInfo& ad) { Loaded(ad); });
    callbacks.OnLoadFailed.Add([this](const ClientError& error) { LoadFailed(error); });
    callbacks.OnDisplayed.Add([this](const AdInfo& ad) { ReportOpened(Report(Success, ad)); });
    callbacks.OnRevenuePaid.Add([this](const AdInfo& ad) { OnImpressionDataReceive(RevenueReport(ad)); });
    callbacks.OnDisplayFailed.Add([this](const AdInfo& ad, const ClientError& error) {
        // A failed display is reported as an opening with an error, and a new ad is requested, as
        // no close will follow to do it.
        ReportOpened(ErrorReport(error, ad));
        LoadAd();
    });
}

bool AppLovinFullScreenImplementor::HasAd() const {
    // Show does not clear _isAvailable, so the client has to confirm that an ad is still there.
    return _isAvailable && Client().IsReady(_format, _adUnitId);
}

void AppLovinFullScreenImplementor::Show(const std::string& placement) {
    // Reported before the client is called, so the attempt precedes any opening or failure it
    // causes.
    ReportTryShow(placement);
    Client().Show(_format, _adUnitId, placement);
}

void AppLovinFullScreenImplementor::RequestAd() {
    Client().Load(_format, _adUnitId);
}

void AppLovinFullScreenImplementor::Loaded(const AdInfo& ad) {
    _isAvailable = true;
    _retryAttempt = 0;
    ReportResponse(Report(Success, ad));
}

void AppLovinFullScreenImplementor::LoadFailed(const ClientError& error) {
    _isAvailable = false;
    // Drops a reload still waiting, so failures do not pile up several of them.
    _reload.Stop();
    const int factor = ++_retryAttempt / AD_UNIT_COUNT;
    // Doubles with each failure in a row: the first gives 1 << 1 = 2, the second 4, the third 8,
    // and from the sixth on 64. Loaded resets the count.
    const int delay = 1 << std::min(factor, MAX_TIMEOUT_FACTOR);
    LogInfo("{} timeout added on {} retry with {}, ad units count = {}, timeout factor = {} delay = {}",
            Type() == AdType::Interstitial ? "Interstitial" : "Rewarded", _retryAttempt, _adUnitId, AD_UNIT_COUNT,
            factor, delay);
    _reload = Runner().Run(static_cast<float>(delay), [this] { LoadAd(); });
    ReportResponse(ErrorReport(error));
}

void AppLovinInterstitialImplementor::InitializeModule(platform::AdCallbacks& callbacks) {
    AppLovinFullScreenImplementor::InitializeModule(callbacks);
    callbacks.OnHidden.Add([this](const AdInfo& ad) {
        // An interstitial has no reward to wait for, so hiding it counts as watched, reported
        // ahead of the close.
        ReportFullyWatched(Report(Unknown, ad));
        ReportClosed(Report(Unknown, ad));
        LoadAd();
    });
}

void AppLovinRewardedImplementor::InitializeModule(platform::AdCallbacks& callbacks) {
    AppLovinFullScreenImplementor::InitializeModule(callbacks);
    callbacks.OnRewardReceived.Add([this](const AdInfo& ad) { ReportFullyWatched(Report(Unknown, ad)); });
    callbacks.OnHidden.Add([this](const AdInfo& ad) { Runner().Run(CloseOnceRewarded(ad)); });
}

// Holds the close back for a moment so that a late reward is reported first; with no reward the
// close goes out when the time is up. The ad is taken by value because the routine outlives the
// callback's reference.
engine::Routine AppLovinRewardedImplementor::CloseOnceRewarded(AdInfo ad) {
    co_await RoutinesUtility::WaitWhile(OUT_OF_ORDER_GRACE, [this] { return isFullyWatched; });
    ReportClosed(Report(Unknown, ad));
    LoadAd();
}

void AppLovinBannerImplementor::InitializeModule(platform::AdCallbacks& callbacks) {
    callbacks.OnLoaded.Add([this](const AdInfo& ad) { Loaded(ad); });
    // Unlike the full-screen formats, a failed banner load is reported without scheduling a retry
    // here.
    callbacks.OnLoadFailed.Add([this](const ClientError& error) { ReportResponse(ErrorReport(error)); });
    callbacks.OnRevenuePaid.Add([this](const AdInfo& ad) {
        // Queued for the main thread, where the routine is started; the ad is captured by value
        // because the callback has returned by then.
        Resolve<MainThreadDispatcher>()->Enqueue(
            [this, ad] { Runner().Run(ReportRevenueAfterResponse(RevenueReport(ad))); });
    });
}

// Only starts the load: the outcome arrives later through OnLoaded or OnLoadFailed.
void AppLovinBannerImplementor::RequestAd() {
    const AppLovinSdkSettings& settings = Morvane::Settings()._appLovinSdkSettings;
    Client().CreateBanner(_adUnitId, settings._appLovinBannerPosition);
    Client().SetBannerPlacement(_adUnitId, cachedPlacement);
    Client().SetBannerBackgroundColor(_adUnitId, settings._bannerBackgroundColor);
    LogInfo("Banner loaded and created");
}

void AppLovinBannerImplementor::Loaded(const AdInfo& ad) {
    // Set before the response is reported, because a Show made in answer to it would otherwise
    // start another load. If that Show already put the banner up, ShowIfWanted below does nothing.
    _isBannerLoaded = true;
    _bannerAdNetworkName = ad.networkName;
    _lastSuccessfulResponseTime = engine::Time::Real();
    ReportResponse(Report(Success, ad));
    ShowIfWanted();
}

void AppLovinBannerImplementor::Show(const std::string& placement) {
    cachedPlacement = placement;
    _isBannerShowInvoked = true;
    if (!_isBannerLoaded) LoadAd();
    ReportTryShow(placement);
    ShowIfWanted();
}

void AppLovinBannerImplementor::ShowIfWanted() {
    // The exchange comes last, so the banner is marked as shown only when it is loaded and wanted,
    // and its opening is reported once until Hide clears the mark.
    if (!_isBannerLoaded || !_isBannerShowInvoked || std::exchange(_isBannerShown, true)) return;
    LogInfo("Actually show ad ===========");
    Client().ShowBanner(_adUnitId);
    Client().SetBannerPlacement(_adUnitId, cachedPlacement);
    MediationAdActionParams report = NewReport(Success);
    // No AdInfo is at hand here, so the network name kept by Loaded is used.
    report.adNetworkName = _bannerAdNetworkName;
    ReportOpened(report);
}

void AppLovinBannerImplementor::Hide() {
    // Withdraws the wish, so a load that finishes later does not bring the banner up.
    // _isBannerLoaded stays set, and the next Show needs no new load.
    _isBannerShowInvoked = false;
    Client().HideBanner(_adUnitId);
    if (std::exchange(_isBannerShown, false)) ReportClosed(NewReport(Success));
}

engine::Routine AppLovinBannerImplementor::ReportRevenueAfterResponse(MediationAdActionParams report) {
    const float lastResponse = _lastSuccessfulResponseTime;
    // Revenue 0.2 after a response belongs to that response and is reported at once. After 30 it
    // is taken to precede a new load, so the routine waits for the response time to change, at
    // most for the grace, and then reports either way.
    if (engine::Time::Real() - lastResponse > OUT_OF_ORDER_GRACE) {
        co_await RoutinesUtility::WaitWhile(OUT_OF_ORDER_GRACE,
                                            [=, this] { return _lastSuccessfulResponseTime != lastResponse; });
    }
    OnImpressionDataReceive(report);
}

}  // namespace MorvaneSDK
