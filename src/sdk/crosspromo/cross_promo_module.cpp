/*
 * Connects the cross-promotion service to the interfaces of the advertising manager. The installer
 * binds the service and its adapter when there are cross-promotion settings. The adapter's
 * Initialize attaches handlers and relays before it starts the service, and its other methods
 * translate ad types and pass the calls on. Banners are shown through a controller of their own.
 */
#include "sdk/crosspromo/cross_promo_module.h"

#include "sdk/ads/ads_manager.h"
#include "sdk/analytics/ad_reports.h"
#include "sdk/core/init_observer.h"
#include "sdk/core/localization_manager.h"
#include "sdk/core/morvane.h"
#include "sdk/core/resources_utility.h"
#include "sdk/crosspromo/cross_promo_service.h"

namespace MorvaneSDK {
namespace {

// Resolves the service on each call and uses it without a null test, so it relies on the installer
// having bound it. The installer binds CrossPromoAdsManager in the same step.
CrossPromoService& Service() {
    return *Resolve<CrossPromoService>();
}

class CrossPromoBannerController : public IBannerController {
    bool IsBannerShowing() const override { return Service().IsAdShowing(CrossPromoAdType::Banner); }

    void ShowBanner(const std::string& placement, const AdCallback& callback) override {
        Service().ShowAd(CrossPromoAdType::Banner, placement, callback);
    }

    void HideBanner(const AdCallback& callback) override { Service().HideAd(CrossPromoAdType::Banner, callback); }
};

/// The cross-promotion service as the advertising manager sees it.
class CrossPromoAdsManager : public ICrossPromoAdsManager {
    bool IsInitialized() const override { return Service().IsInitialized(); }

    void Initialize() override {
        CrossPromoService& service = Service();
        // Must come before service.Initialize(), which raises OnInitialized: a handler added later
        // would miss it.
        ReportStart(service);
        // Before the relay, so that the click is processed before it is reported.
        service.OnAdClicked.Add([](const AdActionParams& ad) {
            if (auto* processor = Resolve<ICrossPromoClickProcessor>()) {
                // A cast to a reference throws std::bad_cast when the type differs. It holds here
                // because the sources build their click reports as CrossPromoAdActionParams.
                processor->OnClick(dynamic_cast<const CrossPromoAdActionParams&>(ad));
            }
        });
        // The qualified name picks the base relay, which leaves out the two steps that
        // CrossPromoAdEvents adds, so those are relayed one by one below.
        service.AdEvents::RelayTo(*this);
        Relay(service.OnAdDataRefreshed, OnAdDataRefreshed);
        Relay(service.OnAdLoadingTimeout, OnAdLoadingTimeout);

        // Before the service makes its canvas, which shows some of them.
        Resolve<LocalizationManager>()->AddTranslations(
            LocalizationJsonParser::Parse(ResourcesUtility::LoadText("crosspromo_texts")));
        service.Initialize();
    }

    static void ReportStart(CrossPromoService& service) {
        auto* analytics = Resolve<IAnalyticsCrossPromoAdsService>();
        if (analytics) analytics->SendMediationInit(CROSS_PROMO_NAME, SDK_VERSION);
        // startTime is taken when the handler is added, not when it runs, so it marks the
        // beginning of the initialization.
        service.OnInitialized.Add([analytics, startTime = InitObserver::CurrentTime()] {
            if (auto* observer = Resolve<InitObserver>()) {
                observer->SetModuleUnitInitTime(ModuleType::Advertising, CROSS_PROMO_NAME, startTime, false);
            }
            if (analytics) analytics->SendMediationInitSuccess(CROSS_PROMO_NAME);
        });
    }

    // Null until the service's Initialize has added a banner source, and for good when banners are
    // switched off.
    IBannerController* GetBannerController() override {
        return Service().GetAdSource(CrossPromoAdType::Banner) ? &_bannerController : nullptr;
    }

    bool IsAdTypeEnabled(AdType type) override {
        if (type == AdType::Banner) return GetBannerController() != nullptr;
        LogError("{} is not implemented!", engine::EnumName(type));
        return false;
    }

    std::string GetPlacementForAdType(AdType type) override {
        return Service().GetPlacementForAdType(AdTypeToCrossPromoAdType(type));
    }

    bool IsAdTypeAvailable(AdType type, const std::string&) override {
        return Service().IsAdAvailable(AdTypeToCrossPromoAdType(type));
    }

    void TryShowAdByModule(AdType type, const std::string& placement, const std::function<void()>& preShow,
                           const AdCallback& callback) override {
        // Banners are shown by their controller, so neither preShow nor callback is called for
        // them here.
        if (type == AdType::Banner) return;
        // Runs before the service looks for a loaded ad, so it is called even if the answer is
        // then NotAvailable.
        if (preShow) preShow();
        Service().ShowAd(AdTypeToCrossPromoAdType(type), placement, callback);
    }

    void TryHideAdByModule(AdType type, const AdCallback& callback) override {
        Service().HideAd(AdTypeToCrossPromoAdType(type), callback);
    }

    CrossPromoBannerController _bannerController;
};

class CrossPromoModuleInstaller : public IServiceInstaller {
    InstallerPriority Priority() const override { return InstallerPriority::AdvertisingService; }

    void Install(ServiceLocator& locator) override {
        // Without settings neither binding is made, so Service() has nothing to resolve.
        if (!locator.Resolve<CrossPromoSettings>()) return;
        locator.Bind<CrossPromoService>().AsSingleton();
        locator.Bind<ICrossPromoAdsManager>().AsSingleton<CrossPromoAdsManager>();
    }
};

}  // namespace

void ConfigureCrossPromo(ServiceLocator& locator) {
    locator.AddInstaller<CrossPromoModuleInstaller>();
}

}  // namespace MorvaneSDK
