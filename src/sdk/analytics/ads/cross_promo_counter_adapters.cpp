/*
 * Turns cross-promotion steps into named events and gives the showings a running number. Each step
 * builds its parameters and hands them to Send, which derives the event's name from the ad's type
 * and the step. The number rises on a show or a loading timeout, while clicks and play errors
 * repeat the current one.
 */
#include "sdk/analytics/ads/cross_promo_counter_adapters.h"

#include "sdk/analytics/ads/ad_event_names.h"

namespace MorvaneSDK {

using namespace AdEventNames;

void AbstractAnalyticsCrossPromoAdsWithCounters::SendAdVisibilityChanged(Ad ad, bool isVisible) {
    Send(ad, "visible", {{VisibilityParameter, isVisible ? "on" : "off"}, {PlacementParameter, ad.placement}});
}

void AbstractAnalyticsCrossPromoAdsWithCounters::SendAdShow(Ad ad) {
    // Raised before the event is built: the count starts at 0, so the first show is sent as 1, and
    // a click on it carries 1 as well.
    ++_number;
    Send(ad, "show_cp", CreativeParameters(ad));
}

void AbstractAnalyticsCrossPromoAdsWithCounters::SendAdPlayError(Ad ad) {
    // An error takes no number of its own; after show 3 it is sent with 3.
    Send(ad, "show_error_cp", CreativeParameters(ad, {{"error", ad.errorMessage}}));
}

void AbstractAnalyticsCrossPromoAdsWithCounters::Send(Ad ad, std::string_view step, const Properties& parameters,
                                                      bool force) const {
    _analytics.SendEvent(EventName(ad.adType, step), parameters, force);
}

Properties AbstractAnalyticsCrossPromoAdsWithCounters::CreativeParameters(Ad ad, const Properties& more) const {
    Properties parameters{{NumberParameter, _number}, {CreativeIdParameter, ad.creativeId}, {"source", ad.sourceType}};
    parameters.SetAll(more);
    return parameters;
}

void CrossPromoBannerAdsWithCounters::SendAdClicked(Ad ad) {
    Send(ad, "click",
         {{MediationParameter, ad.mediationName},
          {NumberParameter, _number},
          {CreativeIdParameter, ad.creativeId},
          {PlacementParameter, ad.placement}},
         FORCE);
}

void CrossPromoInGameAdsWithCounters::SendAdClicked(Ad ad) {
    Send(ad, "click",
         {{NumberParameter, _number}, {CreativeIdParameter, ad.creativeId}, {PlacementParameter, ad.placement}}, FORCE);
}

void CrossPromoInGameAdsWithCounters::SendAdLoadingTimeout(Ad ad) {
    // After show 3 a timeout is sent as 4, and the next show as 5.
    ++_number;
    Send(ad, "timeout_cp", CreativeParameters(ad, {{RetryParameter, ad.retry}, {"timeout", ad.timeout}}));
}

}  // namespace MorvaneSDK
