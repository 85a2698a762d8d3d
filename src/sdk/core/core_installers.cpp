/*
 * Sets up what a new service locator holds: the logger, the settings records, the modules
 * initializer and two shared services. The switches in the settings decide which vendor records
 * are bound, so a later installer can test for a record instead of reading switches. Analytics and
 * advertising each pass through a group switch, a check that some service in the group is on, and
 * then a switch for each vendor.
 */
#include "sdk/core/core_installers.h"

#include "sdk/core/app_state.h"
#include "sdk/core/localization_manager.h"
#include "sdk/core/modules_initializer.h"
#include "sdk/core/morvane.h"

namespace MorvaneSDK {
namespace {

// The record's type is deduced from the argument and becomes the key it is bound under. When the
// switch is off nothing is bound, not even a default record.
template <class Record>
void BindIf(bool isOn, ServiceLocator& locator, Record& record) {
    if (isOn) locator.Bind<Record>().FromInstance(record);
}

class LoggerInstaller : public IServiceInstaller {
    InstallerPriority Priority() const override { return InstallerPriority::Instant; }

    void Install(ServiceLocator& locator) override {
        locator.Bind<LoggingSettings>().FromInstance(Morvane::Settings()._loggingSettings);
        locator.Bind<Logger>().FromInstance(Morvane::Logger());
    }
};

/// A record is bound only while its switches are on, so the installers that follow just ask whether it is there.
class SettingsInstaller : public IServiceInstaller {
    InstallerPriority Priority() const override { return InstallerPriority::Instant; }

    void Install(ServiceLocator& locator) override {
        Settings& settings = Morvane::Settings();
        CoreSettings& core = settings._coreSettings;
        locator.Bind<Settings>().FromInstance(settings);
        locator.Bind<CoreSettings>().FromInstance(core);
        BindIf(core._isPrivacyPolicyEnabled, locator, settings._privacyPolicySettings);
        // Both conditions must hold. With analytics switched on but no service enabled, even
        // AnalyticsSettings stays unbound; with the group switched off, a vendor's own switch has
        // no effect.
        if (core._isAnalyticsEnabled && settings._analyticsSettings.IsAnyServiceEnabled())
            BindAnalytics(locator, settings);
        if (core._isAdvertisingEnabled && settings._advertisingSettings.IsAnyAdsEnabled()) BindAds(locator, settings);
    }

    // Called only once the group is known to be on, so the group's record is bound without a
    // further test.
    static void BindAnalytics(ServiceLocator& locator, Settings& settings) {
        AnalyticsSettings& analytics = settings._analyticsSettings;
        locator.Bind<AnalyticsSettings>().FromInstance(analytics);
        BindIf(analytics._isVantorAnalyticsEnabled, locator, settings._vantorAnalyticsSettings);
        BindIf(analytics._isFacebookEnabled, locator, settings._facebookSDKSettings);
        BindIf(analytics._isGameAnalyticsEnabled, locator, settings._gameAnalyticsSettings);
        BindIf(analytics._isFirebaseEnabled, locator, settings._firebaseSettings);
        BindIf(analytics._isAppsFlyerEnabled, locator, settings._appsFlyerSettings);
        BindIf(analytics._isAppMetricaEnabled, locator, settings._appMetricaSettings);
    }

    static void BindAds(ServiceLocator& locator, Settings& settings) {
        AdvertisingSettings& ads = settings._advertisingSettings;
        locator.Bind<AdvertisingSettings>().FromInstance(ads);
        BindIf(ads._isAppLovinEnabled, locator, settings._appLovinSdkSettings);
        // Amazon's record has no switch of its own here: it comes and goes with AppLovin's.
        BindIf(ads._isAppLovinEnabled, locator, settings._amazonSettings);
        BindIf(ads._isIronSourceEnabled, locator, settings._ironSourceSettings);
        BindIf(ads._isCrossPromoEnabled, locator, settings._crossPromoSettings);
    }
};

// Has a priority of its own, apart from the Instant one that the logger and the settings share.
class ModulesInitializerInstaller : public IServiceInstaller {
    InstallerPriority Priority() const override { return InstallerPriority::ModulesInitializer; }
    void Install(ServiceLocator& locator) override {
        locator.Bind<IModulesInitializer>().AsSingleton<ModulesInitializer>();
    }
};

}  // namespace

// The two plain services are bound directly because they depend on no switch; whatever reads the
// settings goes through an installer.
void InstallCore(ServiceLocator& locator) {
    locator.Bind<AppUtility>().AsSingleton();
    locator.AddInstaller<LoggerInstaller>();
    locator.AddInstaller<SettingsInstaller>();
    locator.AddInstaller<ModulesInitializerInstaller>();
    locator.Bind<LocalizationManager>().AsSingleton();
}

}  // namespace MorvaneSDK
