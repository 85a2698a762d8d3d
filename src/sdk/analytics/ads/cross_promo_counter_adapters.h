#pragma once

#include "sdk/analytics/ad_reports.h"
#include "sdk/analytics/module/analytics_service.h"

namespace MorvaneSDK {

/// Turns the steps of one type of cross-promotion ad into events, and counts its showings.
class AbstractAnalyticsCrossPromoAdsWithCounters : public IAnalyticsCrossPromoAds {
public:
    using Ad = const CrossPromoAdActionParams&;

    explicit AbstractAnalyticsCrossPromoAdsWithCounters(IAnalytics& analytics) : _analytics(analytics) {}

    void SendAdVisibilityChanged(Ad ad, bool isVisible) override;
    void SendAdShow(Ad ad) override;
    void SendAdPlayError(Ad ad) override;

protected:
    void Send(Ad ad, std::string_view step, const Properties& parameters, bool force = false) const;
    /// The number, the creative and where it came from, and then `more`.
    Properties CreativeParameters(Ad ad, const Properties& more = {}) const;

    int _number = 0;

private:
    IAnalytics& _analytics;
};

class CrossPromoBannerAdsWithCounters : public AbstractAnalyticsCrossPromoAdsWithCounters {
public:
    using AbstractAnalyticsCrossPromoAdsWithCounters::AbstractAnalyticsCrossPromoAdsWithCounters;

    void SendAdClicked(Ad ad) override;
    void SendAdClosed(Ad ad) override { Send(ad, "hide_cp", {}); }
};

class CrossPromoInGameAdsWithCounters : public AbstractAnalyticsCrossPromoAdsWithCounters {
public:
    using AbstractAnalyticsCrossPromoAdsWithCounters::AbstractAnalyticsCrossPromoAdsWithCounters;

    void SendAdClicked(Ad ad) override;
    /// A video that never loaded uses up a number too.
    void SendAdLoadingTimeout(Ad ad) override;
};

}  // namespace MorvaneSDK
