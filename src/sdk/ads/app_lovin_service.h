#pragma once

#include "sdk/ads/app_lovin_implementors.h"

namespace MorvaneSDK {

class AppLovinAdvertisingServiceImplementor : public IAdvertisingService {
public:
    std::string ServiceName() const override { return AppLovinImplementor::MEDIATION_NAME; }
    std::string Version() const override;
    AppLovinImplementor* Implementor(AdType type) override;

    /// Offline it reports `Warning` at once, so that the game starts; ads still load if the client starts later.
    void Initialize(bool isTrackingEnabled) override;

private:
    void SdkInitialized(bool succeeded);

    AppLovinRewardedImplementor _rewardedVideo;
    AppLovinInterstitialImplementor _interstitial;
    AppLovinBannerImplementor _banner;
    bool _isSdkInitialized = false;
};

}  // namespace MorvaneSDK
