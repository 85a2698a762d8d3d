#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/routine.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/core/initializable.h"
#include "sdk/core/service_locator.h"

namespace MorvaneSDK {

class MediationAdsManager;

class IAdvertisingManager : public AdEvents {
public:
    virtual ~IAdvertisingManager() = default;

    virtual engine::Routine Initialize() = 0;
    virtual bool IsAdTypeAvailable(AdType type, const std::string& placement) = 0;
    virtual std::string GetPlacementForAdType(AdType type) = 0;
    virtual void TryShowAdByModule(AdType type, const std::string& placement, const AdCallback& callback) = 0;
    virtual void TryHideAdByModule(AdType type, const AdCallback& callback) = 0;

    /// A type is unavailable while it has any reason. Reasons are counted: each lock needs its own unlock.
    virtual void LockAd(AdType type, const std::string& reason) = 0;
    virtual void UnlockAd(AdType type, const std::string& reason) = 0;
};

/// Decides which source serves an ad, and when the banner is on screen. In every run the cross-promotion banner comes
/// first, and gives way to the mediation's once it has been seen for a while.
class AdvertisingManager : public IAdvertisingManager, public IResolvable {
public:
    void ResolveDependencies(ServiceLocator& locator) override;

    engine::Routine Initialize() override;
    bool IsAdTypeAvailable(AdType type, const std::string& placement) override;
    std::string GetPlacementForAdType(AdType type) override;
    void TryShowAdByModule(AdType type, const std::string& placement, const AdCallback& callback) override;
    void TryHideAdByModule(AdType type, const AdCallback& callback) override;
    void LockAd(AdType type, const std::string& reason) override;
    void UnlockAd(AdType type, const std::string& reason) override;

    bool IsInitialized() const { return _isInitialized; }
    bool IsFullScreenAdShowing() const;
    /// Either source's.
    bool IsBannerShowing() const;

    engine::Event<InitializationStatus> OnInitialized;

private:
    IAdsManager* GetActiveAdsManagerForAdType(AdType type) const;
    bool IsBlocked(AdType type) const;
    AdActionResultType WhyRefused(AdType type) const;

    void UpdateBannerVisibility(const std::string& placement, const AdCallback& callback);
    void UpdateBannerVisibility() { UpdateBannerVisibility(GetPlacementForAdType(AdType::Banner), {}); }
    void HideBanners(const AdCallback& callback);
    engine::Routine TimeFirstBanner();
    void MakeWayForMediationAd();

    void ReportMediationSteps();
    void ReportCrossPromoSteps();

    MediationAdsManager* _mediationAdsManager = nullptr;
    ICrossPromoAdsManager* _crossPromoAdsManager = nullptr;
    std::map<AdType, std::vector<std::string>> _lockAdReasons{
        {AdType::Banner, {}}, {AdType::Interstitial, {}}, {AdType::RewardedVideo, {}}, {AdType::InGameAds, {}}};

    bool _isInitialized = false;
    bool _isNeedShowBanner = false;  ///< The game's wish; it outlasts locks and full-screen ads.
    bool _skipBannerVisibilityEvent = false;
    float _firstBannerShowingTime = 0;
    engine::RoutineHandle _firstBannerTimer;
};

}  // namespace MorvaneSDK
