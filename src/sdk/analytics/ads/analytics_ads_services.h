/*
 * Routes ad reports to listeners through one template, which the mediation and the cross-promotion
 * service each fill in with their own contract and adapter. Adapters are filed under an ad type
 * when they are added. A step travels as a member function pointer to Forward, which picks the set
 * of adapters from the report's own adType. Receivers of a mediation's start sit in a separate set
 * that knows no types. Listeners have to be added before the reports come, since the services keep
 * none for latecomers.
 */
#pragma once

#include <map>

#include "sdk/analytics/ad_reports.h"
#include "sdk/analytics/module/adapter_set.h"

namespace MorvaneSDK {

/// What both kinds of ads share: a step goes to the adapters of its ad's type, a network's start to every receiver.
template <class Contract, class Adapter>
class AdsFanOut : public Contract {
public:
    void AddAnalyticsAdMediations(std::shared_ptr<IAnalyticsAdMediations> receiver) override {
        _analyticsAdMediations.Add(std::move(receiver));
    }
    // The start of a mediation belongs to no ad type, so it bypasses Forward and the map.
    void SendMediationInit(const std::string& mediationName, const std::string& version) override {
        _analyticsAdMediations.Tell(&IAnalyticsAdMediations::SendMediationInit, mediationName, version);
    }
    void SendMediationInitSuccess(const std::string& mediationName) override {
        _analyticsAdMediations.Tell(&IAnalyticsAdMediations::SendMediationInitSuccess, mediationName);
    }
    void SendMediationInitFail(const std::string& mediationName) override {
        _analyticsAdMediations.Tell(&IAnalyticsAdMediations::SendMediationInitFail, mediationName);
    }

protected:
    using Ads = Adapter;

    // An adapter that serves several types is added once for each of them.
    void Add(std::shared_ptr<Adapter> adapter, AdType type) { _analyticsAdsByAdType[type].Add(std::move(adapter)); }

    // Step points to one of the adapter's methods, and More carries what that method takes besides
    // the report.
    template <class Step, class Report, class... More>
    void Forward(Step step, const Report& ad, const More&... more) {
        // For a type with no adapters, operator[] inserts an empty set, so the step reaches nobody
        // and is no error. That insertion is also why Forward can't be const.
        _analyticsAdsByAdType[ad.adType].Tell(step, ad, more...);
    }

private:
    std::map<AdType, AdapterSet<Adapter>> _analyticsAdsByAdType;
    AdapterSet<IAnalyticsAdMediations> _analyticsAdMediations;
};

/// Also counts the full-screen ads that have been watched to their end, for the life of the install.
class AnalyticsMediationAdsService : public AdsFanOut<IAnalyticsMediationAdsService, IAnalyticsMediationAds> {
public:
    using Ad = const MediationAdActionParams&;
    using Request = const CustomAdapterRequestAdData&;

    void AddAnalyticsAds(std::shared_ptr<Ads> adapter, AdType type) override { Add(std::move(adapter), type); }
    /// A receiver that can hear of pre-bid requests hears of those too.
    void AddAnalyticsAdMediations(std::shared_ptr<IAnalyticsAdMediations> receiver) override;
    // Only Interstitial and RewardedVideo are counted; for another type this logs an error and
    // returns 0.
    int GetFullViewsCount(AdType type) const override;
    int InterstitialWatchedCount() const { return GetFullViewsCount(AdType::Interstitial); }
    int RewardedVideoWatchedCount() const { return GetFullViewsCount(AdType::RewardedVideo); }

    // These steps only pass the report on. One that has work of its own to do, as
    // SendAdFullyWatched has, must still call Forward or the adapters won't hear of it.
    void SendAdRequested(Ad ad) override { Forward(&Ads::SendAdRequested, ad); }
    void SendAdLoaded(Ad ad) override { Forward(&Ads::SendAdLoaded, ad); }
    void SendAdLoadFailed(Ad ad) override { Forward(&Ads::SendAdLoadFailed, ad); }
    void SendAdTryShow(Ad ad) override { Forward(&Ads::SendAdTryShow, ad); }
    void SendAdShow(Ad ad) override { Forward(&Ads::SendAdShow, ad); }
    void SendAdShowFailed(Ad ad) override { Forward(&Ads::SendAdShowFailed, ad); }
    void SendAdNeeded(Ad ad) override { Forward(&Ads::SendAdNeeded, ad); }
    void SendAdClosed(Ad ad) override { Forward(&Ads::SendAdClosed, ad); }
    void SendAdClicked(Ad ad) override { Forward(&Ads::SendAdClicked, ad); }
    void SendAdImpressionReceived(Ad ad) override { Forward(&Ads::SendAdImpressionReceived, ad); }
    /// The adapters see a count that includes this view.
    void SendAdFullyWatched(Ad ad) override;

    void SendCustomAdapterAdRequestStart(Request request) override;
    void SendCustomAdapterAdRequestSuccess(Request request) override;
    void SendCustomAdapterAdRequestFail(Request request) override;
    void SendCustomAdapterAdRequestTimeout(Request request) override;

private:
    using PreBids = IAnalyticsAdMediationsWithCustomAdapters;

    // The receivers of the base's set for which the cast succeeded, kept under this interface so
    // that sending a request step needs no cast.
    AdapterSet<PreBids> _analyticsAdMediationsWithCustomAdapters;
};

// Keeps no tally of views: beyond registration, its own methods only forward by type, and the
// start of a mediation is handled by the base.
class AnalyticsCrossPromoAdsService : public AdsFanOut<IAnalyticsCrossPromoAdsService, IAnalyticsCrossPromoAds> {
public:
    using Ad = const CrossPromoAdActionParams&;

    void AddAnalyticsCrossPromoAds(std::shared_ptr<Ads> adapter, AdType type) override {
        Add(std::move(adapter), type);
    }

    // The flag is the one extra argument that goes through More, so showing and hiding reach the
    // same adapter method.
    void SendAdVisibilityChanged(Ad ad, bool isVisible) override {
        Forward(&Ads::SendAdVisibilityChanged, ad, isVisible);
    }
    void SendAdClicked(Ad ad) override { Forward(&Ads::SendAdClicked, ad); }
    void SendAdShow(Ad ad) override { Forward(&Ads::SendAdShow, ad); }
    void SendAdImpressionReceived(Ad ad) override { Forward(&Ads::SendAdImpressionReceived, ad); }
    void SendAdClosed(Ad ad) override { Forward(&Ads::SendAdClosed, ad); }
    void SendAdPlayError(Ad ad) override { Forward(&Ads::SendAdPlayError, ad); }
    void SendAdLoadingTimeout(Ad ad) override { Forward(&Ads::SendAdLoadingTimeout, ad); }
};

}  // namespace MorvaneSDK
