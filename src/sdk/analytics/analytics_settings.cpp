/*
 * Binds the settings structs to the engine's field lists, pairing a text name with a pointer to
 * the member it stands for, and tells whether any vendor is switched on. The compiler checks the
 * pointer but not the text, so renaming a member means looking at its string by hand.
 */
#include "sdk/analytics/analytics_settings.h"

namespace MorvaneSDK {

using namespace engine;

void AnalyticsSettings::Describe(Fields<AnalyticsSettings>& fields) {
    // A new vendor's switch has to be added both here and in IsAnyServiceEnabled; nothing in
    // either place notices one that is left out.
    fields.Add("_useLegacyEventSystem", &AnalyticsSettings::_useLegacyEventSystem)
        .Add("_isFacebookEnabled", &AnalyticsSettings::_isFacebookEnabled)
        .Add("_isGameAnalyticsEnabled", &AnalyticsSettings::_isGameAnalyticsEnabled)
        .Add("_isAppMetricaEnabled", &AnalyticsSettings::_isAppMetricaEnabled)
        .Add("_isAppsFlyerEnabled", &AnalyticsSettings::_isAppsFlyerEnabled)
        .Add("_isFirebaseEnabled", &AnalyticsSettings::_isFirebaseEnabled)
        .Add("_isVantorAnalyticsEnabled", &AnalyticsSettings::_isVantorAnalyticsEnabled);
}

void FacebookSDKSettings::Describe(Fields<FacebookSDKSettings>& fields) {
    fields.Add("_appName", &FacebookSDKSettings::_appName)
        .Add("_appId", &FacebookSDKSettings::_appId)
        .Add("_clientToken", &FacebookSDKSettings::_clientToken);
}

void GameAnalyticsSettings::Describe(Fields<GameAnalyticsSettings>& fields) {
    // Each platform has its own pair of game key and secret key. All four are strings, so two
    // swapped members would still compile and send a key to the wrong place.
    fields.Add("_iosGameAnalyticsGameKey", &GameAnalyticsSettings::_iosGameAnalyticsGameKey)
        .Add("_iosGameAnalyticsSecretKey", &GameAnalyticsSettings::_iosGameAnalyticsSecretKey)
        .Add("_androidGameAnalyticsGameKey", &GameAnalyticsSettings::_androidGameAnalyticsGameKey)
        .Add("_androidGameAnalyticsSecretKey", &GameAnalyticsSettings::_androidGameAnalyticsSecretKey);
}

void AppMetricaSettings::Describe(Fields<AppMetricaSettings>& fields) {
    fields.Add("_appMetricaApiKey", &AppMetricaSettings::_appMetricaApiKey);
}

void FirebaseSettings::Describe(Fields<FirebaseSettings>& fields) {
    // The whole set is a single field, not one switch for each module.
    fields.Add("_activeModules", &FirebaseSettings::_activeModules);
}

void AppsFlyerSettings::Describe(Fields<AppsFlyerSettings>& fields) {
    fields.Add("_appsFlyerDevKey", &AppsFlyerSettings::_appsFlyerDevKey)
        .Add("_appsFlyerAndroidDevKey", &AppsFlyerSettings::_appsFlyerAndroidDevKey)
        .Add("_iosAppId", &AppsFlyerSettings::_iosAppId);
}

void VantorAnalyticsSettings::Describe(Fields<VantorAnalyticsSettings>& fields) {
    fields.Add("_iosApiKey", &VantorAnalyticsSettings::_iosApiKey)
        .Add("_androidApiKey", &VantorAnalyticsSettings::_androidApiKey)
        .Add("_iosServerName", &VantorAnalyticsSettings::_iosServerName)
        .Add("_adnroidServerName", &VantorAnalyticsSettings::_adnroidServerName);
}

bool AnalyticsSettings::IsAnyServiceEnabled() const {
    // _useLegacyEventSystem is left out, as it switches no vendor on: with that flag alone set,
    // the answer is false. One vendor's flag is enough for true.
    return _isAppMetricaEnabled || _isAppsFlyerEnabled || _isFirebaseEnabled || _isVantorAnalyticsEnabled ||
           _isFacebookEnabled || _isGameAnalyticsEnabled;
}

}  // namespace MorvaneSDK
