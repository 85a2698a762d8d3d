/*
 * Ties the members of three settings types to the names they are stored under, and loads the asset
 * that holds them all. `CoreSettings` and `PrivacyPolicySettings` sit inside `Settings`, so each
 * type lists just its own members. `Settings::Instance` loads the asset on first use and hands out
 * the same object afterwards.
 */
#include "sdk/core/settings.h"

namespace MorvaneSDK {

using namespace engine;

// The string and the member are paired by hand, so a new switch needs a line here as well as its
// declaration.
void CoreSettings::Describe(Fields<CoreSettings>& fields) {
    fields.Add("_isPrivacyPolicyEnabled", &CoreSettings::_isPrivacyPolicyEnabled)
        .Add("_isAttEnabled", &CoreSettings::_isAttEnabled)
        .Add("_isAnalyticsEnabled", &CoreSettings::_isAnalyticsEnabled)
        .Add("_isAdvertisingEnabled", &CoreSettings::_isAdvertisingEnabled)
        .Add("_useInAppWebPresenter", &CoreSettings::_useInAppWebPresenter)
        .Add("_isDebugEnabled", &CoreSettings::_isDebugEnabled);
}

void PrivacyPolicySettings::Describe(Fields<PrivacyPolicySettings>& fields) {
    fields.Add("_privacyPolicyTemplate", &PrivacyPolicySettings::_privacyPolicyTemplate)
        .Add("_iosPrivacyPolicyLink", &PrivacyPolicySettings::_iosPrivacyPolicyLink)
        .Add("_iosTermsLink", &PrivacyPolicySettings::_iosTermsLink)
        .Add("_androidPrivacyPolicyLink", &PrivacyPolicySettings::_androidPrivacyPolicyLink)
        .Add("_androidTermsLink", &PrivacyPolicySettings::_androidTermsLink)
        .Add("_useAdMobConsentForn", &PrivacyPolicySettings::_useAdMobConsentForn)
        .Add("PrivacyPolicyTexts", &PrivacyPolicySettings::PrivacyPolicyTexts);
}

// Each nested group is added as one member; the fields inside `_coreSettings`, for instance, are
// named by `CoreSettings::Describe`.
void Settings::Describe(Fields<Settings>& fields) {
    fields.Add("AppIconTexture", &Settings::AppIconTexture)
        .Add("_coreSettings", &Settings::_coreSettings)
        .Add("_privacyPolicySettings", &Settings::_privacyPolicySettings)
        .Add("_loggingSettings", &Settings::_loggingSettings)
        .Add("_analyticsSettings", &Settings::_analyticsSettings)
        .Add("_facebookSDKSettings", &Settings::_facebookSDKSettings)
        .Add("_gameAnalyticsSettings", &Settings::_gameAnalyticsSettings)
        .Add("_appMetricaSettings", &Settings::_appMetricaSettings)
        .Add("_firebaseSettings", &Settings::_firebaseSettings)
        .Add("_appsFlyerSettings", &Settings::_appsFlyerSettings)
        .Add("_vantorAnalyticsSettings", &Settings::_vantorAnalyticsSettings)
        .Add("_advertisingSettings", &Settings::_advertisingSettings)
        .Add("_ironSourceSettings", &Settings::_ironSourceSettings)
        .Add("_appLovinSdkSettings", &Settings::_appLovinSdkSettings)
        .Add("_crossPromoSettings", &Settings::_crossPromoSettings)
        .Add("_adMobSettings", &Settings::_adMobSettings)
        .Add("_amazonSettings", &Settings::_amazonSettings);
}

Settings& Settings::Instance() {
    static PerRun<Ref<Settings>> instance;
    // The path comes out as `Morvane/MorvaneSDKSettings`. The holder is filled only after the load
    // has returned, so when that throws it stays empty and the next call tries again.
    if (!*instance) *instance = Assets::Load<Settings>(std::string("Morvane/") + SettingsAssetName);
    // One star opens the holder and the other the reference, so callers share the asset itself and
    // see each other's changes.
    return **instance;
}

}  // namespace MorvaneSDK
