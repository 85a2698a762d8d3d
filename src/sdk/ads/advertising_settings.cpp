/*
 * Ties the members of the advertising settings to the names they are described by, and looks up
 * AppLovin ad units by type. Nested settings are described by their own type, so a new member
 * needs a line in the Describe of the struct that declares it.
 */
#include "sdk/ads/advertising_settings.h"

#include <algorithm>

namespace MorvaneSDK {

using namespace engine;

// ActiveLoadingAdModules has no entry because AdvertisingManager::Initialize fills it at run time.
// Names and member pointers are independent, so renaming a member leaves its described name as it
// was.
void AdvertisingSettings::Describe(Fields<AdvertisingSettings>& fields) {
    fields.Add("_isAdAutoLoadingEnabled", &AdvertisingSettings::_isAdAutoLoadingEnabled)
        .Add("_isEditorAdsEnabled", &AdvertisingSettings::_isEditorAdsEnabled)
        .Add("_isIronSourceEnabled", &AdvertisingSettings::_isIronSourceEnabled)
        .Add("_isAppLovinEnabled", &AdvertisingSettings::_isAppLovinEnabled)
        .Add("_isCrossPromoEnabled", &AdvertisingSettings::_isCrossPromoEnabled)
        .Add("_supportedAdModules", &AdvertisingSettings::_supportedAdModules)
        .Add("_loadingAdTypes", &AdvertisingSettings::_loadingAdTypes)
        .Add("_timeBeforeLoadMediationBannerAfterCrossPromoShow",
             &AdvertisingSettings::_timeBeforeLoadMediationBannerAfterCrossPromoShow);
}

// Covers the entries of AppLovinSdkSettings::_adModulesSettings, where _adType is the key of the
// lookup.
void AdModuleSettings::Describe(Fields<AdModuleSettings>& fields) {
    fields.Add("_adType", &AdModuleSettings::_adType)
        .Add("_androidModuleId", &AdModuleSettings::_androidModuleId)
        .Add("_iosModuleIds", &AdModuleSettings::_iosModuleIds);
}

void AppLovinSdkSettings::Describe(Fields<AppLovinSdkSettings>& fields) {
    fields.Add("_sdkKey", &AppLovinSdkSettings::_sdkKey)
        .Add("_adModulesSettings", &AppLovinSdkSettings::_adModulesSettings)
        .Add("_appLovinBannerPosition", &AppLovinSdkSettings::_appLovinBannerPosition)
        .Add("_bannerBackgroundColor", &AppLovinSdkSettings::_bannerBackgroundColor);
}

void PlatformSpecificStringSetting::Describe(Fields<PlatformSpecificStringSetting>& fields) {
    // Both values are described, although Value() returns the Android one.
    fields.Add("_ios", &PlatformSpecificStringSetting::_ios).Add("_android", &PlatformSpecificStringSetting::_android);
}

void AmazonSettings::Describe(Fields<AmazonSettings>& fields) {
    fields.Add("_appId", &AmazonSettings::_appId)
        .Add("_bannerSlotId", &AmazonSettings::_bannerSlotId)
        .Add("_rewardSlotId", &AmazonSettings::_rewardSlotId)
        .Add("_interVideoSlotId", &AmazonSettings::_interVideoSlotId)
        .Add("_interStaticSlotId", &AmazonSettings::_interStaticSlotId);
}

void AdMobSettings::Describe(Fields<AdMobSettings>& fields) {
    fields.Add("_appId", &AdMobSettings::_appId);
}

void IronSourceSettings::Describe(Fields<IronSourceSettings>& fields) {
    fields.Add("_appKey", &IronSourceSettings::_appKey)
        .Add("_bannerPosition", &IronSourceSettings::_bannerPosition)
        .Add("_bannerSize", &IronSourceSettings::_bannerSize);
}

// The pointer leads into _adModulesSettings, so it must not be kept across a change to that
// vector. With the default three entries, asking for InGameAds gives null.
const AdModuleSettings* AppLovinSdkSettings::GetAdModuleSettingsForAdType(AdType type) const {
    const auto found = std::ranges::find(_adModulesSettings, type, &AdModuleSettings::_adType);
    return found == _adModulesSettings.end() ? nullptr : &*found;
}

// Callers get an empty string both for a type without an entry and for an entry whose Android id
// was never filled in, so the two cases look alike to them.
std::string AppLovinSdkSettings::AdUnitId(AdType type) const {
    const AdModuleSettings* unit = GetAdModuleSettingsForAdType(type);
    return unit ? unit->_androidModuleId : "";
}

}  // namespace MorvaneSDK
