#pragma once

#include "sdk/ads/advertising_controller.h"
#include "sdk/core/services_initializer.h"

namespace MorvaneSDK {

/// The ads of the mediation services: a controller for each of the three types.
class MediationAdsManager : public IAdsManager {
public:
    bool IsInitialized() const override { return _services.IsInitialized(); }
    void Initialize() override;

    IBannerController* GetBannerController() override { return &_banner; }
    bool IsAdTypeEnabled(AdType type) override;
    std::string GetPlacementForAdType(AdType type) override;
    bool IsAdTypeAvailable(AdType type, const std::string& placement) override;
    void TryShowAdByModule(AdType type, const std::string& placement, const std::function<void()>& preShow,
                           const AdCallback& callback) override;
    void TryHideAdByModule(AdType type, const AdCallback& callback) override;

    /// Any type but the three is logged, and has no controller.
    AdvertisingController* GetAdsControllerForAdType(AdType type);
    bool IsFullScreenAdShowing() const { return _interstitial.IsShowing() || _rewardedVideo.IsShowing(); }

private:
    FullScreenAdController* FullScreenController(AdType type);
    void Announce(IAdvertisingService& service);

    ServicesInitializer _services;
    BannerController _banner;
    InterstitialController _interstitial;
    RewardedVideoController _rewardedVideo;
};

}  // namespace MorvaneSDK
