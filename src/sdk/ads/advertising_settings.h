/*
 * Holds the choices and ids that the advertising code reads: which sources and ad types are on,
 * what may load, and the units and keys of the networks. The structs are plain data with defaults,
 * and their Describe functions name the authored members. The small queries combine the switches,
 * so installers and managers need not repeat the rules.
 */
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/assets/fields.h"
#include "platform/mediation_client.h"
#include "sdk/ads/ad_types.h"

namespace MorvaneSDK {

// Starts at 1, so zero is not one of its positions.
NAMED_ENUM(IronSourceBannerPosition, Top = 1, Bottom = 2);
NAMED_ENUM(IronSourceBannerSize, Banner, Large, Rectangle, Smart);

struct AdvertisingSettings {
    static void Describe(engine::Fields<AdvertisingSettings>& fields);

    // Editor ads count as a mediation: that switch alone is enough to have MediationAdsManager
    // bound.
    bool IsAnyMediationAdsEnabled() const { return _isAppLovinEnabled || _isIronSourceEnabled || _isEditorAdsEnabled; }
    // With only cross-promotion on, this is true while IsAnyMediationAdsEnabled is false.
    bool IsAnyAdsEnabled() const { return IsAnyMediationAdsEnabled() || _isCrossPromoEnabled; }
    // None always passes. InGameAds is not in the default set, so it fails until it is added
    // there.
    bool IsAdTypeEnabled(AdType type) const { return type == AdType::None || _supportedAdModules.contains(type); }
    // With auto-loading on, any type passes, even one absent from the set. With it off and a set
    // holding just Banner, Banner passes and RewardedVideo does not.
    bool IsLoadingAllowed(AdType type) const {
        return _isAdAutoLoadingEnabled || ActiveLoadingAdModules.contains(type);
    }

    bool _isAdAutoLoadingEnabled = true;
    bool _isEditorAdsEnabled = false;
    bool _isIronSourceEnabled = false;
    bool _isAppLovinEnabled = false;
    bool _isCrossPromoEnabled = false;
    std::set<AdType> _supportedAdModules{AdType::RewardedVideo, AdType::Interstitial, AdType::Banner};
    // The starting content of ActiveLoadingAdModules, copied once by
    // AdvertisingManager::Initialize; a later change here does not reach the active set.
    std::set<AdType> _loadingAdTypes{AdType::RewardedVideo, AdType::Interstitial, AdType::Banner};
    float _timeBeforeLoadMediationBannerAfterCrossPromoShow = 15;  ///< Seconds in the foreground.
    std::set<AdType> ActiveLoadingAdModules;  ///< What may load while auto-loading is off; not authored.
};

/// The ad unit of one type.
struct AdModuleSettings {
    static void Describe(engine::Fields<AdModuleSettings>& fields);

    AdType _adType = AdType::None;
    std::string _androidModuleId;
    std::vector<std::string> _iosModuleIds;
};

struct AppLovinSdkSettings {
    static void Describe(engine::Fields<AppLovinSdkSettings>& fields);

    /// The first entry of the type, or nothing.
    const AdModuleSettings* GetAdModuleSettingsForAdType(AdType type) const;
    // Empty when the type has no entry or its entry has no Android id.
    std::string AdUnitId(AdType type) const;

    std::string _sdkKey;
    // One entry per type with blank ids. Because the lookup takes the first match, a second entry
    // of a type would be ignored.
    std::vector<AdModuleSettings> _adModulesSettings{{AdType::Banner}, {AdType::Interstitial}, {AdType::RewardedVideo}};
    platform::BannerPosition _appLovinBannerPosition = platform::BannerPosition::BottomCenter;
    engine::Color _bannerBackgroundColor{0, 0, 0, 0};
};

struct PlatformSpecificStringSetting {
    static void Describe(engine::Fields<PlatformSpecificStringSetting>& fields);

    // The reference points into this setting and lasts no longer than it does.
    const std::string& Value() const { return _android; }

    std::string _ios;
    std::string _android;
};

struct AmazonSettings {
    static void Describe(engine::Fields<AmazonSettings>& fields);

    PlatformSpecificStringSetting _appId;
    PlatformSpecificStringSetting _bannerSlotId;
    PlatformSpecificStringSetting _rewardSlotId;
    PlatformSpecificStringSetting _interVideoSlotId;
    PlatformSpecificStringSetting _interStaticSlotId;
};

struct AdMobSettings {
    static void Describe(engine::Fields<AdMobSettings>& fields);

    PlatformSpecificStringSetting _appId;
};

/// For a second mediation, which this build has no service for.
struct IronSourceSettings {
    static void Describe(engine::Fields<IronSourceSettings>& fields);

    PlatformSpecificStringSetting _appKey;
    IronSourceBannerPosition _bannerPosition = IronSourceBannerPosition::Bottom;
    IronSourceBannerSize _bannerSize = IronSourceBannerSize::Smart;
};

}  // namespace MorvaneSDK
