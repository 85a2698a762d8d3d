#pragma once

#include "sdk/analytics/ad_reports.h"
#include "sdk/analytics/module/analytics_service.h"

namespace MorvaneSDK {

/// For ad campaigns: reports every fifth ad watched to its end, early in an install's life.
class AdMilestonesAdapter : public IAnalyticsMediationAds {
public:
    /// Makes one `Adapter` and gives it all three types of mediation ad.
    template <class Adapter>
    static void Install(IAnalyticsMediationAdsService& ads, IAnalytics& analytics) {
        const auto adapter = std::make_shared<Adapter>(ads, analytics);
        for (const AdType type : {AdType::Banner, AdType::Interstitial, AdType::RewardedVideo}) {
            ads.AddAnalyticsAds(adapter, type);
        }
    }

    AdMilestonesAdapter(const IAnalyticsMediationAdsService& ads, IAnalytics& analytics)
        : _analytics(analytics), _ads(ads) {}

    void SendAdFullyWatched(const MediationAdActionParams& ad) override;

protected:
    IAnalytics& _analytics;

private:
    void SendMilestone(AdType type, std::string_view eventName, int lastCount) const;

    const IAnalyticsMediationAdsService& _ads;
};

}  // namespace MorvaneSDK
