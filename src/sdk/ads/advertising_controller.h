#pragma once

#include <functional>
#include <string>
#include <vector>

#include "sdk/ads/ads_implementor.h"
#include "sdk/ads/ads_manager.h"

namespace MorvaneSDK {

/// Shows one type of ad through whichever mediation service has one.
class AdvertisingController : public AdEvents {
public:
    explicit AdvertisingController(AdType type) : _type(type) {}
    virtual ~AdvertisingController() = default;

    void Initialize(const std::vector<IAdvertisingService*>& services);

    bool IsShowing() const { return _isShowing; }
    bool HasServices() const { return !_implementors.empty(); }
    bool HasAd() const { return FindLoaded() != nullptr; }

    std::string AdvertisingPlacement;

protected:
    virtual void AdOpened(const MediationAdActionParams& report) = 0;
    virtual void AdClosed(const MediationAdActionParams& report) = 0;

    EventAdsImplementor* FindLoaded() const;
    void SetIsShowing(bool value);

    AdType _type;
    std::vector<EventAdsImplementor*> _implementors;
    AdCallback _callback;
    std::vector<std::function<void()>> _scheduled;  ///< Run when a service next finishes starting.

private:
    void Listen(EventAdsImplementor& implementor);

    bool _isShowing = false;
};

class FullScreenAdController : public AdvertisingController {
public:
    using AdvertisingController::AdvertisingController;

    /// Asking also reports that an ad was needed.
    bool IsAvailable(const std::string& placement);
    /// The callback comes when the ad has closed or failed.
    void Show(const std::string& placement, const AdCallback& callback);
    /// Only the user can close a full-screen ad, so this is an error.
    void Hide(const AdCallback& callback);

private:
    void AdOpened(const MediationAdActionParams& report) override;
    void AdClosed(const MediationAdActionParams& report) override;
};

class InterstitialController : public FullScreenAdController {
public:
    InterstitialController() : FullScreenAdController(AdType::Interstitial) {}
};

class RewardedVideoController : public FullScreenAdController {
public:
    RewardedVideoController() : FullScreenAdController(AdType::RewardedVideo) {}
};

class BannerController : public AdvertisingController, public IBannerController {
public:
    BannerController() : AdvertisingController(AdType::Banner) {}

    bool IsBannerShowing() const override { return IsShowing(); }
    void ShowBanner(const std::string& placement, const AdCallback& callback) override;
    void HideBanner(const AdCallback& callback) override;

private:
    void AdOpened(const MediationAdActionParams& report) override;
    void AdClosed(const MediationAdActionParams& report) override { OnAdClosed(report); }

    EventAdsImplementor* _showingService = nullptr;
};

}  // namespace MorvaneSDK
