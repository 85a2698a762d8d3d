#pragma once

#include <map>

#include "engine/core/clock.h"
#include "sdk/analytics/ad_reports.h"
#include "sdk/analytics/module/analytics_game_service.h"
#include "sdk/analytics/module/analytics_service.h"

namespace MorvaneSDK {

/// Turns the steps of one type of mediation ad into events, numbered so that a dashboard can follow each ad from its
/// request to its close. The counters start afresh at every launch.
class AbstractAnalyticsMediationAdsWithCounters : public IAnalyticsMediationAds {
public:
    using Ad = const MediationAdActionParams&;

    explicit AbstractAnalyticsMediationAdsWithCounters(IAnalytics& analytics) : _analytics(analytics) {}

    void SendAdLoaded(Ad ad) override;
    void SendAdLoadFailed(Ad ad) override;
    void SendAdClicked(Ad ad) override;
    void SendAdImpressionReceived(Ad ad) override;

protected:
    /// The number of the ad that is on the screen.
    virtual int ShownNumber() const { return _number; }
    void MoveToNextAd();

    void Send(Ad ad, std::string_view step, const Properties& parameters, bool force = false) const;
    /// The mediation and the ad's number, and then `more`.
    Properties CreateParameters(Ad ad, const Properties& more) const;
    Properties LoadParameters(Ad ad, const Properties& more = {}) const;
    Properties ShowParameters(Ad ad) const;

    int _number = 1;

private:
    IAnalytics& _analytics;
    int _retry = 0;  ///< Failed loads of the current ad.
};

/// A banner refreshes itself, so each one that loads is the next.
class BannerAdsWithCounters : public AbstractAnalyticsMediationAdsWithCounters {
public:
    using AbstractAnalyticsMediationAdsWithCounters::AbstractAnalyticsMediationAdsWithCounters;

    void SendAdRequested(Ad ad) override;
    void SendAdLoaded(Ad ad) override;
    void SendAdShow(Ad ad) override { SendVisibility(ad, "on"); }
    void SendAdClosed(Ad ad) override { SendVisibility(ad, "off"); }

private:
    int ShownNumber() const override { return _number - 1; }
    void SendVisibility(Ad ad, const char* state) const;
};

/// An interstitial or a rewarded video keeps its number until it has closed.
class FullScreenAdsWithCounters : public AbstractAnalyticsMediationAdsWithCounters, public engine::Referable {
public:
    FullScreenAdsWithCounters(AnalyticsGameService& gameService, IAnalytics& analytics);

    void SendAdRequested(Ad ad) override { Send(ad, "request", LoadParameters(ad)); }
    void SendAdTryShow(Ad ad) override { Send(ad, "try_show", ShowParameters(ad)); }
    void SendAdShow(Ad ad) override { Send(ad, "show", ShowParameters(ad)); }
    void SendAdShowFailed(Ad ad) override;
    void SendAdFullyWatched(Ad ad) override;
    void SendAdClosed(Ad ad) override;
    /// Buttons ask for their ad many times a second, so the same news is repeated only after a while, or after a level
    /// has begun or ended.
    void SendAdNeeded(Ad ad) override;

private:
    struct AdNeededEventLog {
        engine::WallTime TimeStamp;
        bool IsAdCached = false;
    };

    /// By mediation and placement.
    std::map<std::pair<std::string, std::string>, AdNeededEventLog> _lastAdNeededLog;
};

}  // namespace MorvaneSDK
