#pragma once

#include <memory>
#include <string>

#include "sdk/ads/ad_action_params.h"

// What the advertising module tells the analytics module. The two fan-out services are looked up in the locator, and
// the advertising module runs without them.

namespace MorvaneSDK {

/// Hears the steps of mediation ads; ignores those that it doesn't override.
class IAnalyticsMediationAds {
public:
    virtual ~IAnalyticsMediationAds() = default;

    virtual void SendAdRequested(const MediationAdActionParams&) {}
    virtual void SendAdLoaded(const MediationAdActionParams&) {}
    virtual void SendAdLoadFailed(const MediationAdActionParams&) {}
    virtual void SendAdTryShow(const MediationAdActionParams&) {}
    virtual void SendAdShow(const MediationAdActionParams&) {}
    virtual void SendAdShowFailed(const MediationAdActionParams&) {}
    virtual void SendAdNeeded(const MediationAdActionParams&) {}
    virtual void SendAdFullyWatched(const MediationAdActionParams&) {}
    virtual void SendAdClosed(const MediationAdActionParams&) {}
    virtual void SendAdClicked(const MediationAdActionParams&) {}
    virtual void SendAdImpressionReceived(const MediationAdActionParams&) {}
};

/// Hears the steps of cross-promotion ads; ignores those that it doesn't override.
class IAnalyticsCrossPromoAds {
public:
    virtual ~IAnalyticsCrossPromoAds() = default;

    virtual void SendAdVisibilityChanged(const CrossPromoAdActionParams&, bool /*isVisible*/) {}
    virtual void SendAdClicked(const CrossPromoAdActionParams&) {}
    virtual void SendAdShow(const CrossPromoAdActionParams&) {}
    virtual void SendAdImpressionReceived(const CrossPromoAdActionParams&) {}
    virtual void SendAdClosed(const CrossPromoAdActionParams&) {}
    virtual void SendAdPlayError(const CrossPromoAdActionParams&) {}
    virtual void SendAdLoadingTimeout(const CrossPromoAdActionParams&) {}
};

class IAnalyticsAdMediations {
public:
    virtual ~IAnalyticsAdMediations() = default;

    virtual void SendMediationInit(const std::string& mediationName, const std::string& version) = 0;
    virtual void SendMediationInitSuccess(const std::string& mediationName) = 0;
    virtual void SendMediationInitFail(const std::string& mediationName) = 0;
};

class IAnalyticsAdMediationsWithCustomAdapters {
public:
    virtual ~IAnalyticsAdMediationsWithCustomAdapters() = default;

    virtual void SendCustomAdapterAdRequestStart(const CustomAdapterRequestAdData& request) = 0;
    virtual void SendCustomAdapterAdRequestSuccess(const CustomAdapterRequestAdData& request) = 0;
    virtual void SendCustomAdapterAdRequestFail(const CustomAdapterRequestAdData& request) = 0;
    virtual void SendCustomAdapterAdRequestTimeout(const CustomAdapterRequestAdData& request) = 0;
};

/// Passes every mediation report on to the vendors' adapters, which it keeps alive.
class IAnalyticsMediationAdsService : public IAnalyticsMediationAds,
                                      public IAnalyticsAdMediations,
                                      public IAnalyticsAdMediationsWithCustomAdapters {
public:
    virtual void AddAnalyticsAdMediations(std::shared_ptr<IAnalyticsAdMediations> receiver) = 0;
    virtual void AddAnalyticsAds(std::shared_ptr<IAnalyticsMediationAds> adapter, AdType type) = 0;
    virtual int GetFullViewsCount(AdType type) const = 0;
};

/// Passes every cross-promotion report on to the vendors' adapters, which it keeps alive.
class IAnalyticsCrossPromoAdsService : public IAnalyticsCrossPromoAds, public IAnalyticsAdMediations {
public:
    virtual void AddAnalyticsCrossPromoAds(std::shared_ptr<IAnalyticsCrossPromoAds> adapter, AdType type) = 0;
    virtual void AddAnalyticsAdMediations(std::shared_ptr<IAnalyticsAdMediations> receiver) = 0;
};

/// Leads the user to the promoted game.
class ICrossPromoClickProcessor {
public:
    virtual ~ICrossPromoClickProcessor() = default;

    virtual void OnClick(const CrossPromoAdActionParams& ad) = 0;
};

}  // namespace MorvaneSDK
