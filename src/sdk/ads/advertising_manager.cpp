/*
 * Chooses the source that serves an ad, holds ads back while they are locked, and keeps the banner
 * in step with the game's wish. A request passes the lock check first and then goes to the manager
 * picked by GetActiveAdsManagerForAdType. Lock changes and newly loaded banners lead to
 * UpdateBannerVisibility, which compares wish, locks and supply. TimeFirstBanner counts how long
 * the cross-promotion banner has been up and then turns the choice to the mediation.
 * ResolveDependencies has to run before Initialize, which attaches handlers to the managers found
 * there.
 */
#include "sdk/ads/advertising_manager.h"

#include <algorithm>

#include "platform/device.h"
#include "platform/services.h"
#include "sdk/ads/mediation_ads_manager.h"
#include "sdk/core/morvane.h"
#include "sdk/core/routine_runner.h"

namespace MorvaneSDK {
namespace {

constexpr const char* FULL_SCREEN_LOCK = "FullScreenAdsShowing";

bool IsFullScreen(AdType type) {
    return type == AdType::RewardedVideo || type == AdType::Interstitial;
}

bool ShowsBanner(IAdsManager* manager) {
    const IBannerController* controller = manager ? manager->GetBannerController() : nullptr;
    return controller && controller->IsBannerShowing();
}

}  // namespace

void AdvertisingManager::ResolveDependencies(ServiceLocator& locator) {
    // Either pointer may stay null, since a source is bound only when the settings ask for it; the
    // methods below test for that.
    _mediationAdsManager = locator.Resolve<MediationAdsManager>();
    _crossPromoAdsManager = locator.Resolve<ICrossPromoAdsManager>();
}

engine::Routine AdvertisingManager::Initialize() {
    AdvertisingSettings& settings = Morvane::Settings()._advertisingSettings;
    // Filled before the managers start, because with auto-loading off IsLoadingAllowed answers
    // from this set alone.
    settings.ActiveLoadingAdModules = settings._loadingAdTypes;

    // Handlers run in the order attached: a step is reported, then raised for the game, then acted on.
    if (_mediationAdsManager) {
        // Attached ahead of the reporting handlers, so _skipBannerVisibilityEvent is already set
        // when the same opening reaches the report that tests it.
        _mediationAdsManager->OnAdOpened.Add([this](const AdActionParams&) { MakeWayForMediationAd(); });
        ReportMediationSteps();
    }
    if (_crossPromoAdsManager) ReportCrossPromoSteps();

    std::vector<IAdsManager*> managers{_mediationAdsManager, _crossPromoAdsManager};
    std::erase(managers, nullptr);
    for (IAdsManager* manager : managers) {
        manager->RelayTo(*this);
        // Brings up a banner that was wanted before it had loaded, as UpdateBannerVisibility gives
        // up while none is available.
        manager->OnAdRespond.Add([this](const AdActionParams& report) {
            if (report.adType == AdType::Banner && report.actionResultType == AdActionResultType::Success) {
                UpdateBannerVisibility();
            }
        });
        manager->Initialize();
    }
    while (!std::ranges::all_of(managers, &IAdsManager::IsInitialized)) co_await engine::NextFrame{};

    OnInitialized(InitializationStatus::Success);
    _isInitialized = true;
}

// May return null. For banners with both sources present, the cross-promotion is preferred until
// WasBannerShown is set and the mediation afterwards. If the preferred one has banners disabled,
// the other is returned without that check.
IAdsManager* AdvertisingManager::GetActiveAdsManagerForAdType(AdType type) const {
    if (IsFullScreen(type)) return _mediationAdsManager;
    if (type == AdType::InGameAds) return _crossPromoAdsManager;
    if (type != AdType::Banner) return nullptr;

    IAdsManager* preferred = _crossPromoAdsManager;
    IAdsManager* other = _mediationAdsManager;
    if (!_crossPromoAdsManager || _crossPromoAdsManager->WasBannerShown) std::swap(preferred, other);
    return preferred && preferred->IsAdTypeEnabled(AdType::Banner) ? preferred : other;
}

bool AdvertisingManager::IsFullScreenAdShowing() const {
    return _mediationAdsManager && _mediationAdsManager->IsFullScreenAdShowing();
}

bool AdvertisingManager::IsBannerShowing() const {
    return ShowsBanner(_mediationAdsManager) || ShowsBanner(_crossPromoAdsManager);
}

bool AdvertisingManager::IsBlocked(AdType type) const {
    const auto reasons = _lockAdReasons.find(type);
    // A type with no entry in _lockAdReasons counts as blocked, and a full-screen ad on screen
    // blocks every type.
    return IsFullScreenAdShowing() || reasons == _lockAdReasons.end() || !reasons->second.empty();
}

bool AdvertisingManager::IsAdTypeAvailable(AdType type, const std::string& placement) {
    if (IsBlocked(type)) return false;
    IAdsManager* manager = GetActiveAdsManagerForAdType(type);
    return manager && manager->IsAdTypeAvailable(type, placement);
}

// NoInternet is the answer only when a full-screen ad is loaded and unlocked but the device is
// offline; the same ad under a lock gives NotAvailable. HasAd is used because IsAvailable would
// also report that an ad was needed.
AdActionResultType AdvertisingManager::WhyRefused(AdType type) const {
    const bool hasAd = IsFullScreen(type) && _mediationAdsManager && !IsBlocked(type) &&
                       _mediationAdsManager->GetAdsControllerForAdType(type)->HasAd();
    return hasAd && !platform::Get<platform::IDevice>().IsOnline() ? AdActionResultType::NoInternet
                                                                   : AdActionResultType::NotAvailable;
}

std::string AdvertisingManager::GetPlacementForAdType(AdType type) {
    IAdsManager* manager = GetActiveAdsManagerForAdType(type);
    return manager ? manager->GetPlacementForAdType(type) : "";
}

void AdvertisingManager::TryShowAdByModule(AdType type, const std::string& placement, const AdCallback& callback) {
    if (!IsAdTypeAvailable(type, placement)) return Answer(callback, WhyRefused(type));

    IAdsManager& manager = *GetActiveAdsManagerForAdType(type);
    if (type == AdType::Banner) {
        _isNeedShowBanner = true;
        manager.TryShowAdByModule(type, placement, {}, callback);
        return UpdateBannerVisibility(placement, callback);
    }

    const auto preShow = [this, type] {
        // The lock takes a visible banner down before the full-screen ad opens. The wish in
        // _isNeedShowBanner is untouched, so the unlock below can bring the banner back.
        if (IsFullScreen(type) && IsBannerShowing()) LockAd(AdType::Banner, FULL_SCREEN_LOCK);
    };
    manager.TryShowAdByModule(type, placement, preShow, [this, type, callback](AdActionResultType result) {
        // Runs even if preShow placed no lock, which is harmless because UnlockAd ignores a reason
        // it does not find. It precedes the answer, so the game's callback already finds this lock
        // gone.
        if (IsFullScreen(type)) UnlockAd(AdType::Banner, FULL_SCREEN_LOCK);
        Answer(callback, result);
    });
}

void AdvertisingManager::TryHideAdByModule(AdType type, const AdCallback& callback) {
    if (type == AdType::Banner) _isNeedShowBanner = false;
    IAdsManager* manager = GetActiveAdsManagerForAdType(type);
    if (!manager) return;
    if (type == AdType::Banner) return HideBanners(callback);
    manager->TryHideAdByModule(type, callback);
}

void AdvertisingManager::LockAd(AdType type, const std::string& reason) {
    const auto reasons = _lockAdReasons.find(type);
    if (reasons == _lockAdReasons.end()) return;
    reasons->second.push_back(reason);
    if (type == AdType::Banner) UpdateBannerVisibility();
}

void AdvertisingManager::UnlockAd(AdType type, const std::string& reason) {
    const auto reasons = _lockAdReasons.find(type);
    if (reasons == _lockAdReasons.end()) return;
    const auto found = std::ranges::find(reasons->second, reason);
    // Removes a single entry: after two locks with the same reason, the first unlock leaves the
    // type blocked.
    if (found != reasons->second.end()) reasons->second.erase(found);
    if (type == AdType::Banner) UpdateBannerVisibility();
}

// Can be called repeatedly: it hides when the banner is unwanted or blocked, changes nothing while
// the chosen manager has none ready, and otherwise shows.
void AdvertisingManager::UpdateBannerVisibility(const std::string& placement, const AdCallback& callback) {
    IAdsManager* manager = GetActiveAdsManagerForAdType(AdType::Banner);
    IBannerController* controller = manager ? manager->GetBannerController() : nullptr;
    if (!controller) return;
    if (!_isNeedShowBanner || IsBlocked(AdType::Banner)) return HideBanners(callback);
    // A banner that is up stays up while its successor is still loading.
    if (!manager->IsAdTypeAvailable(AdType::Banner, placement)) return;

    const bool isFirstBanner = manager == _crossPromoAdsManager && !_crossPromoAdsManager->WasBannerShown;
    LogInfo("{} show banner ", engine::TypeName(typeid(*manager)));
    controller->ShowBanner(placement, callback);
    // The timer is needed only if there is a mediation to hand over to, and the running check
    // keeps repeated calls from starting a second count.
    if (isFirstBanner && _mediationAdsManager && !_firstBannerTimer.IsRunning()) {
        _firstBannerTimer = Runner().Run(TimeFirstBanner());
    }
}

void AdvertisingManager::HideBanners(const AdCallback& callback) {
    // Time off screen must not count towards the first banner's turn; the seconds gathered so far
    // stay in _firstBannerShowingTime.
    _firstBannerTimer.Stop();
    // Both are asked: after the hand-over the cross-promotion banner stays until the mediation has one to show.
    if (ShowsBanner(_crossPromoAdsManager)) _crossPromoAdsManager->TryHideAdByModule(AdType::Banner, {});
    if (ShowsBanner(_mediationAdsManager)) _mediationAdsManager->TryHideAdByModule(AdType::Banner, {});
    Answer(callback, IsBannerShowing() ? AdActionResultType::Error : AdActionResultType::Success);
}

engine::Routine AdvertisingManager::TimeFirstBanner() {
    const float turn = Morvane::Settings()._advertisingSettings._timeBeforeLoadMediationBannerAfterCrossPromoShow;
    // Resumes an interrupted turn: with a setting of 15 and 6 seconds already counted, it waits 9
    // more.
    co_await RoutinesUtility::WaitWithoutBackgroundTime(turn - _firstBannerShowingTime,
                                                        [this](float seconds) { _firstBannerShowingTime += seconds; });

    _mediationAdsManager->GetAdsControllerForAdType(AdType::Banner)->AdvertisingPlacement =
        _crossPromoAdsManager->GetPlacementForAdType(AdType::Banner);
    // From here the mediation is preferred, so the placement had to be copied across first. If its
    // banner is not ready, the request below is refused, the old banner stays up, and the
    // OnAdRespond handler shows the new one once it loads.
    _crossPromoAdsManager->WasBannerShown = true;
    if (IsBannerShowing()) TryShowAdByModule(AdType::Banner, GetPlacementForAdType(AdType::Banner), {});
}

void AdvertisingManager::MakeWayForMediationAd() {
    if (!ShowsBanner(_crossPromoAdsManager)) return;
    // To the player one banner replaces another, so the new one's appearing is not reported.
    _skipBannerVisibilityEvent = true;
    _crossPromoAdsManager->TryHideAdByModule(AdType::Banner, [this](AdActionResultType) { UpdateBannerVisibility(); });
}

}  // namespace MorvaneSDK
