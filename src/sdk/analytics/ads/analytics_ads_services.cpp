/*
 * Keeps a stored tally of fully watched interstitials and rewarded videos, and routes mediation
 * reports to their listeners. A full view is saved in Preferences first and then forwarded to the
 * adapters of the ad's type. Custom-adapter request steps go by another path, to the receivers
 * that passed a cast when they were added, whatever the ad's type.
 */
#include "sdk/analytics/ads/analytics_ads_services.h"

#include "engine/storage/preferences.h"
#include "sdk/core/logger.h"

namespace MorvaneSDK {

using engine::Preferences;

namespace {

/// Nothing for a type whose views are not counted.
const char* WatchedCountKey(AdType type) {
    // The tallies are stored under these texts, so changing one leaves the count saved under the
    // old text behind.
    if (type == AdType::Interstitial) return "Morvane.InterstitialVideoCount";
    return type == AdType::RewardedVideo ? "Morvane.RewardedVideoCount" : nullptr;
}

}  // namespace

void AnalyticsMediationAdsService::AddAnalyticsAdMediations(std::shared_ptr<IAnalyticsAdMediations> receiver) {
    // The cast has to come before the move below, which gives the pointer away. It yields null for
    // a receiver without the PreBids interface.
    _analyticsAdMediationsWithCustomAdapters.Add(std::dynamic_pointer_cast<PreBids>(receiver));
    AdsFanOut::AddAnalyticsAdMediations(std::move(receiver));
}

int AnalyticsMediationAdsService::GetFullViewsCount(AdType type) const {
    if (const char* key = WatchedCountKey(type)) return Preferences::GetInt(key);
    LogError("Counting full AdType({}) views not implemented", engine::EnumName(type));
    return 0;
}

void AnalyticsMediationAdsService::SendAdFullyWatched(Ad ad) {
    // With 4 saved, 5 is written before any adapter runs, so one that asks GetFullViewsCount reads
    // 5. A type without a key skips the tally but is still forwarded.
    if (const char* key = WatchedCountKey(ad.adType)) Preferences::SetInt(key, Preferences::GetInt(key) + 1);
    Forward(&Ads::SendAdFullyWatched, ad);
}

void AnalyticsMediationAdsService::SendCustomAdapterAdRequestStart(Request request) {
    _analyticsAdMediationsWithCustomAdapters.Tell(&PreBids::SendCustomAdapterAdRequestStart, request);
}

void AnalyticsMediationAdsService::SendCustomAdapterAdRequestSuccess(Request request) {
    _analyticsAdMediationsWithCustomAdapters.Tell(&PreBids::SendCustomAdapterAdRequestSuccess, request);
}

void AnalyticsMediationAdsService::SendCustomAdapterAdRequestFail(Request request) {
    _analyticsAdMediationsWithCustomAdapters.Tell(&PreBids::SendCustomAdapterAdRequestFail, request);
}

void AnalyticsMediationAdsService::SendCustomAdapterAdRequestTimeout(Request request) {
    _analyticsAdMediationsWithCustomAdapters.Tell(&PreBids::SendCustomAdapterAdRequestTimeout, request);
}

}  // namespace MorvaneSDK
