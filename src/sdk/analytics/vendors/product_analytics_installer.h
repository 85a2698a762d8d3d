/*
 * Connects a vendor's service to the mediation and cross-promo ads by registering a counting
 * adapter for each supported ad type. Both install methods also register the same
 * AnalyticsAdMediations object, which AdMediations makes on demand. A vendor derives from this
 * template and adds overrides for levels or users as it needs.
 */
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
        // Dereferenced at once, so the game service must be resolvable from the locator by the
        // time the mediation ads are installed.
        auto& levels = *this->Locator().template Resolve<AnalyticsGameService>();
        ads.AddAnalyticsAdMediations(AdMediations());
        ads.AddAnalyticsAds(std::make_shared<BannerAdsWithCounters>(analytics), AdType::Banner);
        // Interstitials and rewarded videos each get an adapter object of their own.
        ads.AddAnalyticsAds(std::make_shared<FullScreenAdsWithCounters>(levels, analytics), AdType::Interstitial);
        ads.AddAnalyticsAds(std::make_shared<FullScreenAdsWithCounters>(levels, analytics), AdType::RewardedVideo);
    }

    void InstallAnalyticsCrossPromoAds(IAnalyticsCrossPromoAdsService& ads) override {
        IAnalytics& analytics = this->Service();
        ads.AddAnalyticsAdMediations(AdMediations());
        ads.AddAnalyticsCrossPromoAds(std::make_shared<CrossPromoBannerAdsWithCounters>(analytics), AdType::Banner);
        ads.AddAnalyticsCrossPromoAds(std::make_shared<CrossPromoInGameAdsWithCounters>(analytics), AdType::InGameAds);
    }

    /// One receiver of the mediations' starts and pre-bids, which both kinds of ads share.
    std::shared_ptr<AnalyticsAdMediations> AdMediations() {
        // Made by whichever install method runs first, so neither depends on the order of the two.
        if (!_analyticsAdMediations) _analyticsAdMediations = std::make_shared<AnalyticsAdMediations>(this->Service());
        return _analyticsAdMediations;
    }

    std::shared_ptr<AnalyticsAdMediations> _analyticsAdMediations;
};

}  // namespace MorvaneSDK
