#pragma once

#include <string>

#include "sdk/ads/ad_events.h"

namespace MorvaneSDK {

class IBannerController {
public:
    virtual ~IBannerController() = default;

    virtual bool IsBannerShowing() const = 0;
    virtual void ShowBanner(const std::string& placement, const AdCallback& callback) = 0;
    virtual void HideBanner(const AdCallback& callback) = 0;
};

/// A source of ads: the mediation, or the cross-promotion.
class IAdsManager : public AdEvents {
public:
    virtual ~IAdsManager() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize() = 0;

    /// Banners are shown and hidden through this. Nothing when the source has no banners.
    virtual IBannerController* GetBannerController() = 0;
    virtual bool IsAdTypeEnabled(AdType type) = 0;
    virtual std::string GetPlacementForAdType(AdType type) = 0;
    virtual bool IsAdTypeAvailable(AdType type, const std::string& placement) = 0;
    /// `preShow`, which may be empty, runs just before an ad that is really going to be shown.
    virtual void TryShowAdByModule(AdType type, const std::string& placement, const std::function<void()>& preShow,
                                   const AdCallback& callback) = 0;
    virtual void TryHideAdByModule(AdType type, const AdCallback& callback) = 0;
};

class ICrossPromoAdsManager : public IAdsManager {
public:
    Step OnAdDataRefreshed;  ///< The banner has moved on to its next creative.
    Step OnAdLoadingTimeout;

    /// The cross-promotion banner has had its turn in this run.
    bool WasBannerShown = false;
};

}  // namespace MorvaneSDK
