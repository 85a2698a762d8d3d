/*
 * Turns mediation steps into numbered events, with shared helpers that build the load and show
 * parameters. A failed load raises the retry count but keeps the ad's number, and MoveToNextAd
 * starts a fresh pair. Banners make that move as soon as they load, full-screen ads when they
 * close. Reports that an ad is needed are thinned out through a log of the last one sent for each
 * mediation and placement.
 */
#include "sdk/analytics/ads/mediation_counter_adapters.h"

#include "engine/core/time.h"
#include "sdk/analytics/ads/ad_event_names.h"

namespace MorvaneSDK {

using namespace AdEventNames;

namespace {

double AdNeededEventDelaySeconds(AdType type) {
    // Seconds for which unchanged news is held back; every type but Interstitial gets the longer
    // wait.
    return type == AdType::Interstitial ? 15 : 60;
}

}  // namespace

void AbstractAnalyticsMediationAdsWithCounters::SendAdLoaded(Ad ad) {
    Send(ad, "response",
         LoadParameters(ad, {{AdNetworkParameter, ad.adNetworkName}, {CreativeIdParameter, ad.creativeId}}));
}

void AbstractAnalyticsMediationAdsWithCounters::SendAdLoadFailed(Ad ad) {
    Send(ad, "response_error",
         LoadParameters(ad, {{ErrorCodeParameter, ad.errorCode}, {ErrorMessageParameter, ad.errorMessage}}));
    // Raised after the event: the first failure is sent with retry 0, and the full-screen request
    // that follows it carries 1.
    ++_retry;
}

void AbstractAnalyticsMediationAdsWithCounters::SendAdClicked(Ad ad) {
    Send(ad, "click", ShowParameters(ad), FORCE);
}

void AbstractAnalyticsMediationAdsWithCounters::SendAdImpressionReceived(Ad ad) {
    Properties parameters{{MediationParameter, ad.mediationName}};
    parameters.SetAll(ad.impressionParameters);
    // ShownNumber is virtual because a banner has moved on by now: its first load leaves _number
    // at 2, and the impression still has to be sent as 1.
    parameters.SetAll({{NumberParameter, ShownNumber()}, {CreativeIdParameter, ad.creativeId}});
    Send(ad, "ilrd", parameters);
}

void AbstractAnalyticsMediationAdsWithCounters::MoveToNextAd() {
    // Reset together with the step to a new number, or the next ad would start with the failures
    // of the last one.
    _retry = 0;
    ++_number;
}

void AbstractAnalyticsMediationAdsWithCounters::Send(Ad ad, std::string_view step, const Properties& parameters,
                                                     bool force) const {
    _analytics.SendEvent(EventName(ad.adType, step), parameters, force);
}

Properties AbstractAnalyticsMediationAdsWithCounters::CreateParameters(Ad ad, const Properties& more) const {
    Properties parameters{{MediationParameter, ad.mediationName}, {NumberParameter, _number}};
    parameters.SetAll(more);
    return parameters;
}

Properties AbstractAnalyticsMediationAdsWithCounters::LoadParameters(Ad ad, const Properties& more) const {
    Properties parameters = CreateParameters(ad, {{RetryParameter, _retry}});
    parameters.SetAll(more);
    return parameters;
}

Properties AbstractAnalyticsMediationAdsWithCounters::ShowParameters(Ad ad) const {
    return CreateParameters(ad, {{PlacementParameter, ad.placement}, {CreativeIdParameter, ad.creativeId}});
}

void BannerAdsWithCounters::SendAdRequested(Ad ad) {
    Send(ad, "request", {{MediationParameter, ad.mediationName}});
}

void BannerAdsWithCounters::SendAdLoaded(Ad ad) {
    AbstractAnalyticsMediationAdsWithCounters::SendAdLoaded(ad);
    // Has to follow the base call, which sends the response with the number and retry of the ad
    // that has just loaded.
    MoveToNextAd();
}

void BannerAdsWithCounters::SendVisibility(Ad ad, const char* state) const {
    Send(ad, "visible", {{VisibilityParameter, state}, {PlacementParameter, ad.placement}});
}

FullScreenAdsWithCounters::FullScreenAdsWithCounters(AnalyticsGameService& gameService, IAnalytics& analytics)
    : AbstractAnalyticsMediationAdsWithCounters(analytics) {
    // An event from the game service empties the log, so the next need for each placement is sent
    // even if nothing has changed.
    gameService.OnAnyEventSent.Add(this, [this] { _lastAdNeededLog.clear(); });
}

void FullScreenAdsWithCounters::SendAdShowFailed(Ad ad) {
    Send(ad, "show_error",
         CreateParameters(ad, {{PlacementParameter, ad.placement},
                               {ErrorCodeParameter, ad.errorCode},
                               {ErrorMessageParameter, ad.errorMessage},
                               {CreativeIdParameter, ad.creativeId}}));
}

void FullScreenAdsWithCounters::SendAdFullyWatched(Ad ad) {
    if (ad.adType == AdType::RewardedVideo) Send(ad, "full", ShowParameters(ad));
}

void FullScreenAdsWithCounters::SendAdClosed(Ad ad) {
    Send(ad, "close", ShowParameters(ad));
    // Comes after the event, so that request, show and close share one number. A failed show
    // doesn't move on, and the ad keeps its number.
    MoveToNextAd();
}

void FullScreenAdsWithCounters::SendAdNeeded(Ad ad) {
    const AdNeededEventLog now{engine::Time::Wall(), ad.actionResultType != AdActionResultType::NotAvailable};
    // An existing entry is left alone by try_emplace, so it still holds the last event sent. A new
    // entry is a copy of now.
    const auto [entry, isFirst] = _lastAdNeededLog.try_emplace({ad.mediationName, ad.placement}, now);
    AdNeededEventLog& last = entry->second;
    const bool isRecent = engine::SecondsBetween(last.TimeStamp, now.TimeStamp) <= AdNeededEventDelaySeconds(ad.adType);
    // Without isFirst a new entry would look like a repeat of itself and never be sent. After an
    // interstitial's event at 0 s, the same news is dropped at 10 s and at exactly 15 s, and sent
    // at 16 s. A change of IsAdCached is sent at once.
    if (!isFirst && isRecent && last.IsAdCached == now.IsAdCached) return;

    // Written only when an event goes out. If dropped calls renewed the time, steady asking would
    // hold the event back for good.
    last = now;
    Send(ad, "needed",
         CreateParameters(ad, {{IsAdCachedParameter, now.IsAdCached ? 1 : 0}, {PlacementParameter, ad.placement}}));
}

}  // namespace MorvaneSDK
