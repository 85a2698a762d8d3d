// Which analytics report each step of an ad becomes.

#include "sdk/ads/advertising_manager.h"
#include "sdk/ads/mediation_ads_manager.h"
#include "sdk/analytics/ad_reports.h"
#include "sdk/core/morvane.h"

namespace MorvaneSDK {
namespace {

using enum AdActionResultType;

// The event carries the base type, so the report is cast down to the one the sender expects. A
// report of another type would throw std::bad_cast, hence an instance may be attached only to
// events of the matching source.
template <class Report>
void Listen(AdEvents::Step& step, std::function<void(const Report&)> send) {
    step.Add([send = std::move(send)](const AdActionParams& report) { send(dynamic_cast<const Report&>(report)); });
}

}  // namespace

// Needs a non-null _mediationAdsManager, which Initialize checks before calling. Without the
// analytics service no handler is attached.
void AdvertisingManager::ReportMediationSteps() {
    auto* analytics = Resolve<IAnalyticsMediationAdsService>();
    if (!analytics) return;
    // Naming the report type here lets the lambdas below convert to std::function, since nothing
    // is left to deduce.
    const auto on = Listen<MediationAdActionParams>;
    IAdsManager& ads = *_mediationAdsManager;

    on(ads.OnAdRequest, [=](auto& ad) { analytics->SendAdRequested(ad); });
    on(ads.OnAdTryShow, [=](auto& ad) { analytics->SendAdTryShow(ad); });
    on(ads.OnAdClicked, [=](auto& ad) { analytics->SendAdClicked(ad); });
    on(ads.OnAdNeeded, [=](auto& ad) { analytics->SendAdNeeded(ad); });
    on(ads.OnAdImpression, [=](auto& ad) { analytics->SendAdImpressionReceived(ad); });
    on(ads.OnAdsFullyWatch, [=](auto& ad) { analytics->SendAdFullyWatched(ad); });
    on(ads.OnAdClosed, [=](auto& ad) { analytics->SendAdClosed(ad); });
    on(ads.OnAdRespond, [=](auto& ad) {
        // Any result other than Success counts as a failed load.
        if (ad.actionResultType == Success) return analytics->SendAdLoaded(ad);
        analytics->SendAdLoadFailed(ad);
    });
    on(ads.OnAdOpened, [=, this](auto& ad) {
        const AdActionResultType result = ad.actionResultType;
        if (result == Error || result == NoInternet || result == NotAvailable) return analytics->SendAdShowFailed(ad);
        // Results that are neither a listed failure nor Success, such as Unknown, are not
        // reported.
        if (result != Success) return;
        // The exchange uses the flag up, so one hand-over silences one report and the next banner
        // is reported again. The type is tested first, so a full-screen ad opening in between
        // leaves the flag set.
        if (ad.adType == AdType::Banner && std::exchange(_skipBannerVisibilityEvent, false)) return;
        analytics->SendAdShow(ad);
    });
}

void AdvertisingManager::ReportCrossPromoSteps() {
    auto* analytics = Resolve<IAnalyticsCrossPromoAdsService>();
    if (!analytics) return;
    const auto on = Listen<CrossPromoAdActionParams>;
    ICrossPromoAdsManager& ads = *_crossPromoAdsManager;

    // Sends the show together with the impression, which is why the opening below reports
    // visibility instead. Refreshed data in an ad counts as another show and another impression.
    const auto reportImpression = [=](const CrossPromoAdActionParams& ad) {
        analytics->SendAdShow(ad);
        analytics->SendAdImpressionReceived(ad);
    };
    on(ads.OnAdImpression, reportImpression);
    on(ads.OnAdDataRefreshed, reportImpression);
    on(ads.OnAdClicked, [=](auto& ad) { analytics->SendAdClicked(ad); });
    on(ads.OnAdLoadingTimeout, [=](auto& ad) { analytics->SendAdLoadingTimeout(ad); });
    on(ads.OnAdOpened, [=](auto& ad) {
        if (ad.actionResultType == Success) analytics->SendAdVisibilityChanged(ad, true);
        if (ad.actionResultType == Error) analytics->SendAdPlayError(ad);
    });
    on(ads.OnAdClosed, [=, this](auto& ad) {
        analytics->SendAdClosed(ad);
        // WasBannerShown is set before the mediation's banner replaces this one, so a banner
        // closed after that is reported as closed but not as hidden. It is the counterpart of the
        // skip in ReportMediationSteps.
        const bool isHandOver = ad.adType == AdType::Banner && _crossPromoAdsManager->WasBannerShown;
        if (!isHandOver) analytics->SendAdVisibilityChanged(ad, false);
    });
}

}  // namespace MorvaneSDK
