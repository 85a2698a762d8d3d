#include "sdk/analytics/ads/mediation_counter_adapters.h"

#include "engine/core/time.h"
#include "sdk/analytics/ads/ad_event_names.h"

namespace MorvaneSDK {

using namespace AdEventNames;

namespace {

double AdNeededEventDelaySeconds(AdType type) {
    return type == AdType::Interstitial ? 15 : 60;
}

}  // namespace

void AbstractAnalyticsMediationAdsWithCounters::SendAdLoaded(Ad ad) {
    Send(ad, "response", LoadParameters(ad, {{"ad_network", ad.adNetworkName}, {CREATIVE_ID, ad.creativeId}}));
}

void AbstractAnalyticsMediationAdsWithCounters::SendAdLoadFailed(Ad ad) {
    Send(ad, "response_error", LoadParameters(ad, {{ERROR_CODE, ad.errorCode}, {ERROR_MESSAGE, ad.errorMessage}}));
    ++_retry;
}

void AbstractAnalyticsMediationAdsWithCounters::SendAdClicked(Ad ad) {
    Send(ad, "click", ShowParameters(ad), FORCE);
}

void AbstractAnalyticsMediationAdsWithCounters::SendAdImpressionReceived(Ad ad) {
    Properties parameters{{MEDIATION, ad.mediationName}};
    parameters.SetAll(ad.impressionParameters);
    parameters.SetAll({{NUMBER, ShownNumber()}, {CREATIVE_ID, ad.creativeId}});
    Send(ad, "ilrd", parameters);
}

void AbstractAnalyticsMediationAdsWithCounters::MoveToNextAd() {
    _retry = 0;
    ++_number;
}

void AbstractAnalyticsMediationAdsWithCounters::Send(Ad ad, std::string_view step, const Properties& parameters,
                                                     bool force) const {
    _analytics.SendEvent(EventName(ad.adType, step), parameters, force);
}

Properties AbstractAnalyticsMediationAdsWithCounters::CreateParameters(Ad ad, const Properties& more) const {
    Properties parameters{{MEDIATION, ad.mediationName}, {NUMBER, _number}};
    parameters.SetAll(more);
    return parameters;
}

Properties AbstractAnalyticsMediationAdsWithCounters::LoadParameters(Ad ad, const Properties& more) const {
    Properties parameters = CreateParameters(ad, {{RETRY, _retry}});
    parameters.SetAll(more);
    return parameters;
}

Properties AbstractAnalyticsMediationAdsWithCounters::ShowParameters(Ad ad) const {
    return CreateParameters(ad, {{PLACEMENT, ad.placement}, {CREATIVE_ID, ad.creativeId}});
}

void BannerAdsWithCounters::SendAdRequested(Ad ad) {
    Send(ad, "request", {{MEDIATION, ad.mediationName}});
}

void BannerAdsWithCounters::SendAdLoaded(Ad ad) {
    AbstractAnalyticsMediationAdsWithCounters::SendAdLoaded(ad);
    MoveToNextAd();
}

void BannerAdsWithCounters::SendVisibility(Ad ad, const char* state) const {
    Send(ad, "visible", {{VISIBLE, state}, {PLACEMENT, ad.placement}});
}

FullScreenAdsWithCounters::FullScreenAdsWithCounters(AnalyticsGameService& gameService, IAnalytics& analytics)
    : AbstractAnalyticsMediationAdsWithCounters(analytics) {
    gameService.OnAnyEventSent.Add(this, [this] { _lastAdNeededLog.clear(); });
}

void FullScreenAdsWithCounters::SendAdShowFailed(Ad ad) {
    Send(ad, "show_error",
         CreateParameters(ad, {{PLACEMENT, ad.placement},
                               {ERROR_CODE, ad.errorCode},
                               {ERROR_MESSAGE, ad.errorMessage},
                               {CREATIVE_ID, ad.creativeId}}));
}

void FullScreenAdsWithCounters::SendAdFullyWatched(Ad ad) {
    if (ad.adType == AdType::RewardedVideo) Send(ad, "full", ShowParameters(ad));
}

void FullScreenAdsWithCounters::SendAdClosed(Ad ad) {
    Send(ad, "close", ShowParameters(ad));
    MoveToNextAd();
}

void FullScreenAdsWithCounters::SendAdNeeded(Ad ad) {
    const AdNeededEventLog now{engine::Time::Wall(), ad.actionResultType != AdActionResultType::NotAvailable};
    const auto [entry, isFirst] = _lastAdNeededLog.try_emplace({ad.mediationName, ad.placement}, now);
    AdNeededEventLog& last = entry->second;
    const bool isRecent = engine::SecondsBetween(last.TimeStamp, now.TimeStamp) <= AdNeededEventDelaySeconds(ad.adType);
    if (!isFirst && isRecent && last.IsAdCached == now.IsAdCached) return;

    last = now;
    Send(ad, "needed", CreateParameters(ad, {{"ad_in_cache", now.IsAdCached ? 1 : 0}, {PLACEMENT, ad.placement}}));
}

}  // namespace MorvaneSDK
