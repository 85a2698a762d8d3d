/*
 * Registers the installers that bind the advertising services and starts the advertising module.
 * Which services are bound depends on the settings found in the locator, so code that resolves
 * them has to expect null. At startup the module waits for the advertising manager, then adds the
 * locks for the SDK's own screens, and finally hands the manager to MorvaneAdvertising.
 */
#include "sdk/ads/advertising_module.h"

#include "sdk/ads/ad_network_adapters.h"
#include "sdk/ads/advertising_manager.h"
#include "sdk/ads/app_lovin_service.h"
#include "sdk/ads/mediation_ads_manager.h"
#include "sdk/ads/morvane_advertising.h"
#include "sdk/consent/consent_manager.h"
#include "sdk/core/modules_initializer.h"
#include "sdk/core/morvane.h"
#include "sdk/web/web_presenter.h"

namespace MorvaneSDK {
namespace {

/// Holds banners and interstitials back while one of the SDK's own screens is open.
class AdvertisingMediator {
public:
    // Both screens are optional: the cast yields null when there is no presenter or it is not an
    // IWebView, and no handlers are attached then. Rewarded videos are not locked.
    explicit AdvertisingMediator(IAdvertisingManager& ads) : _ads(ads) {
        if (auto* web = dynamic_cast<IWebView*>(Morvane::WebPresenter())) {
            LockBetween(web->OnShowed, web->OnClosed, "DisplayWebView");
        }
        if (auto* consent = Resolve<IConsentManager>()) {
            LockBetween(consent->OnConsentFormShowed, consent->OnConsentFormClosed, "DisplayCMP");
        }
    }

private:
    // Each opening adds one reason and each closing removes one, so the events have to come in
    // pairs. With separate reasons, closing the web view while the consent form is still open
    // leaves "DisplayCMP" in place. The handlers hold a raw this, so the mediator must live as
    // long as the events can fire.
    void LockBetween(engine::Event<>& opened, engine::Event<>& closed, const std::string& reason) {
        opened.Add([this, reason] {
            _ads.LockAd(AdType::Banner, reason);
            _ads.LockAd(AdType::Interstitial, reason);
        });
        closed.Add([this, reason] {
            _ads.UnlockAd(AdType::Banner, reason);
            _ads.UnlockAd(AdType::Interstitial, reason);
        });
    }

    IAdvertisingManager& _ads;
};

class AdvertisingModuleInstaller : public AbstractModuleInstaller {
public:
    ModuleType Module() const override { return ModuleType::Advertising; }

    engine::Routine Initialize() override {
        // Dereferenced without a test, which relies on InstallModule having bound the manager
        // beforehand.
        IAdvertisingManager& manager = *Locator().Resolve<IAdvertisingManager>();
        co_await manager.Initialize();

        const Settings& settings = Morvane::Settings();
        // Without either screen there is nothing to lock for, so no mediator is made. Otherwise
        // the locator receives the shared instance, as no local variable keeps it.
        if (settings._coreSettings._useInAppWebPresenter || settings._privacyPolicySettings.UseAdMobConsentForm()) {
            Locator().Bind<AdvertisingMediator>().FromInstance(std::make_shared<AdvertisingMediator>(manager));
        }
        MorvaneAdvertising::Attach(manager);
        // Set last, so the module does not count as initialized until the manager is ready and
        // attached.
        _isInitialized = true;
    }

private:
    // Settings that cannot be resolved mean the app has no advertising module.
    bool IsModuleNeedToBeInstalled() const override { return Locator().Resolve<AdvertisingSettings>() != nullptr; }
    void InstallModule() override { Locator().Bind<IAdvertisingManager>().AsSingleton<AdvertisingManager>(); }
};

class MediationAdsManagerInstaller : public IServiceInstaller {
    InstallerPriority Priority() const override { return InstallerPriority::AdvertisingService; }

    void Install(ServiceLocator& locator) override {
        const auto* settings = locator.Resolve<AdvertisingSettings>();
        // When nothing is bound here, AdvertisingManager runs on cross-promotion alone, or on no
        // source.
        if (settings && settings->IsAnyMediationAdsEnabled()) locator.Bind<MediationAdsManager>().AsSingleton();
    }
};

class AppLovinInstaller : public IServiceInstaller {
    InstallerPriority Priority() const override { return InstallerPriority::AdvertisingService; }

    void Install(ServiceLocator& locator) override {
        if (!locator.Resolve<AppLovinSdkSettings>()) return;
        locator.Bind<AppLovinAdvertisingServiceImplementor>().AsSingleton();
        // Bound together with the service: without AppLovin settings there is no bidder either,
        // and AppLovinImplementor::LoadRoutine skips the bid when it resolves none.
        locator.Bind<AmazonAdsAdapter>().AsSingleton();
    }
};

class FacebookAdsAdapterInstaller : public IServiceInstaller {
    InstallerPriority Priority() const override { return InstallerPriority::AdvertisingService; }

    void Install(ServiceLocator& locator) override {
        const auto* settings = locator.Resolve<AdvertisingSettings>();
        // Either mediation brings the adapter in; editor ads alone do not.
        if (settings && (settings->_isAppLovinEnabled || settings->_isIronSourceEnabled)) {
            locator.Bind<IFacebookAdsAdapter>().AsSingleton<FacebookAdsAdapter>();
        }
    }
};

}  // namespace

void ConfigureAdvertising(ServiceLocator& locator) {
    locator.AddInstaller<MediationAdsManagerInstaller>();
    locator.AddInstaller<AdvertisingModuleInstaller>();
    locator.AddInstaller<AppLovinInstaller>();
    locator.AddInstaller<FacebookAdsAdapterInstaller>();
}

}  // namespace MorvaneSDK
