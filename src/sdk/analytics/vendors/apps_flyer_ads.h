#pragma once

#include "sdk/analytics/ads/ad_milestones_adapter.h"

namespace MorvaneSDK {

/// Besides the milestones, gives each impression's revenue to the revenue connector.
class AppsFlyerAnalyticsMediationAds : public AdMilestonesAdapter {
public:
    using AdMilestonesAdapter::AdMilestonesAdapter;

    void SendAdImpressionReceived(const MediationAdActionParams& ad) override;
};

class AppsFlyerAnalyticsCrossPromoAds : public IAnalyticsCrossPromoAds {
public:
    void SendAdImpressionReceived(const CrossPromoAdActionParams& ad) override;
};

/// Opens the store through the attribution client, so that the promoted game's install is credited to this one.
class AppsFlyerCrossPromoClickProcessor : public ICrossPromoClickProcessor {
public:
    AppsFlyerCrossPromoClickProcessor();

    void OnClick(const CrossPromoAdActionParams& ad) override;
};

}  // namespace MorvaneSDK
