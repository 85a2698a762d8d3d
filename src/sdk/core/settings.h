/*
 * Holds the SDK's settings as one asset with a plain struct for each area. The switches declared
 * here have their defaults beside them, and the `Describe` functions give the members their stored
 * names. Code gets at the whole tree through `Settings::Instance`.
 */
#pragma once

#include <string>

#include "engine/assets/fields.h"
#include "engine/assets/references.h"
#include "engine/assets/template.h"
#include "engine/render/texture.h"
#include "sdk/ads/advertising_settings.h"
#include "sdk/analytics/analytics_settings.h"
#include "sdk/consent/privacy_policy_texts.h"
#include "sdk/core/logger.h"
#include "sdk/crosspromo/cross_promo_settings.h"

namespace MorvaneSDK {

/// Which modules exist.
struct CoreSettings {
    static void Describe(engine::Fields<CoreSettings>& fields);

    // Without other values everything here is on except `_isDebugEnabled`.
    bool _isPrivacyPolicyEnabled = true;
    bool _isAttEnabled = true;
    bool _isAnalyticsEnabled = true;
    bool _isAdvertisingEnabled = true;
    bool _useInAppWebPresenter = true;
    bool _isDebugEnabled = false;
};

struct PrivacyPolicySettings {
    static void Describe(engine::Fields<PrivacyPolicySettings>& fields);

    // The member's spelling is also the string in `Describe`, so renaming the member and renaming
    // the stored field are two separate changes.
    bool UseAdMobConsentForm() const { return _useAdMobConsentForn; }

    engine::AssetRef<engine::Template> _privacyPolicyTemplate;
    // The links are kept in pairs, one pair for iOS and one for Android, and are empty until set.
    std::string _iosPrivacyPolicyLink;
    std::string _iosTermsLink;
    std::string _androidPrivacyPolicyLink;
    std::string _androidTermsLink;
    bool _useAdMobConsentForn = false;
    /// Not what the popup shows: the game gives those with `SetPrivacyPolicyTexts`, in the player's language.
    MorvaneSDK::PrivacyPolicyTexts PrivacyPolicyTexts;
};

/// Every switch, key and id of the SDK.
struct Settings : engine::Asset {
    static void Describe(engine::Fields<Settings>& fields);

    // The last part of the asset's path; `Instance` puts the folder `Morvane/` in front of it.
    static constexpr const char* SettingsAssetName = "MorvaneSDKSettings";

    /// Throws when the asset is missing: the SDK cannot start without it.
    static Settings& Instance();

    engine::AssetRef<engine::Texture> AppIconTexture;  ///< Optional.
    // This group and those below are held by value, so a reference to one is good only as long as
    // the asset lives.
    CoreSettings _coreSettings;
    PrivacyPolicySettings _privacyPolicySettings;
    LoggingSettings _loggingSettings;
    AnalyticsSettings _analyticsSettings;
    FacebookSDKSettings _facebookSDKSettings;
    GameAnalyticsSettings _gameAnalyticsSettings;
    AppMetricaSettings _appMetricaSettings;
    FirebaseSettings _firebaseSettings;
    AppsFlyerSettings _appsFlyerSettings;
    VantorAnalyticsSettings _vantorAnalyticsSettings;
    AdvertisingSettings _advertisingSettings;
    IronSourceSettings _ironSourceSettings;
    AppLovinSdkSettings _appLovinSdkSettings;
    CrossPromoSettings _crossPromoSettings;
    AdMobSettings _adMobSettings;
    AmazonSettings _amazonSettings;
};

}  // namespace MorvaneSDK
