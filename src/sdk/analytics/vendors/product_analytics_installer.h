#pragma once

#include "sdk/analytics/ads/analytics_ad_mediations.h"
#include "sdk/analytics/ads/cross_promo_counter_adapters.h"
#include "sdk/analytics/ads/mediation_counter_adapters.h"
#include "sdk/analytics/module/analytics_installer.h"

namespace MorvaneSDK {

/// For the vendors that hear every step of every ad.
template <class VendorSettings, class VendorService>
class ProductAnalyticsInstaller : public AbstractAnalyticsInstaller<VendorSettings, VendorService> {
    void InstallAnalyticsMediationAds(IAnalyticsMediationAdsService& ads) override {
        IAnalytics& analytics = this->Service();
        auto& levels = *this->Locator().template Resolve<AnalyticsGameService>();
        ads.AddAnalyticsAdMediations(std::make_shared<AnalyticsAdMediations>(analytics));
        ads.AddAnalyticsAds(std::make_shared<BannerAdsWithCounters>(analytics), AdType::Banner);
        ads.AddAnalyticsAds(std::make_shared<FullScreenAdsWithCounters>(levels, analytics), AdType::Interstitial);
        ads.AddAnalyticsAds(std::make_shared<FullScreenAdsWithCounters>(levels, analytics), AdType::RewardedVideo);
    }

    void InstallAnalyticsCrossPromoAds(IAnalyticsCrossPromoAdsService& ads) override {
        IAnalytics& analytics = this->Service();
        ads.AddAnalyticsAdMediations(std::make_shared<AnalyticsAdMediations>(analytics));
        ads.AddAnalyticsCrossPromoAds(std::make_shared<CrossPromoBannerAdsWithCounters>(analytics), AdType::Banner);
        ads.AddAnalyticsCrossPromoAds(std::make_shared<CrossPromoInGameAdsWithCounters>(analytics), AdType::InGameAds);
    }
};

}  // namespace MorvaneSDK
