/*
 * Holds the switches and credentials of the analytics vendors as plain structs, each with a
 * Describe that lists its fields for the engine. The vendors' on and off flags are all in
 * AnalyticsSettings and start as false; the other structs hold the details of one vendor each.
 */
#pragma once

#include <set>
#include <string>

#include "engine/assets/fields.h"

namespace MorvaneSDK {

// The values are powers of two, yet FirebaseSettings keeps modules as separate elements of a set:
// Analytics with RemoteConfig is two entries there, not a combined 5.
NAMED_ENUM(FirebaseModule, None = 0, Analytics = 1, Crashlytics = 2, RemoteConfig = 4);

struct AnalyticsSettings {
    static void Describe(engine::Fields<AnalyticsSettings>& fields);

    bool IsAnyServiceEnabled() const;

    // Chooses no vendor, so IsAnyServiceEnabled doesn't look at it.
    bool _useLegacyEventSystem = false;
    bool _isFacebookEnabled = false;
    bool _isGameAnalyticsEnabled = false;
    bool _isAppMetricaEnabled = false;
    bool _isAppsFlyerEnabled = false;
    bool _isFirebaseEnabled = false;
    bool _isVantorAnalyticsEnabled = false;
};

struct FacebookSDKSettings {
    static void Describe(engine::Fields<FacebookSDKSettings>& fields);

    std::string _appName;
    std::string _appId;
    std::string _clientToken;
};

struct GameAnalyticsSettings {
    static void Describe(engine::Fields<GameAnalyticsSettings>& fields);

    std::string _iosGameAnalyticsGameKey;
    std::string _iosGameAnalyticsSecretKey;
    std::string _androidGameAnalyticsGameKey;
    std::string _androidGameAnalyticsSecretKey;
};

struct AppMetricaSettings {
    static void Describe(engine::Fields<AppMetricaSettings>& fields);

    std::string _appMetricaApiKey;
};

struct FirebaseSettings {
    static void Describe(engine::Fields<FirebaseSettings>& fields);

    // Empty until filled, so no module is listed by default. A module entered twice is kept once.
    std::set<FirebaseModule> _activeModules;
};

struct AppsFlyerSettings {
    static void Describe(engine::Fields<AppsFlyerSettings>& fields);

    std::string _appsFlyerDevKey;
    std::string _appsFlyerAndroidDevKey;
    std::string _iosAppId;
};

struct VantorAnalyticsSettings {
    static void Describe(engine::Fields<VantorAnalyticsSettings>& fields);

    static constexpr const char* DefaultServerName = "EU1";

    const std::string& PlatformApiKey() const { return _androidApiKey; }
    const std::string& PlatformServerName() const { return _adnroidServerName; }

    std::string _iosApiKey;
    std::string _androidApiKey;
    // The server names start from a shared default, while the keys above start empty.
    std::string _iosServerName = DefaultServerName;
    std::string _adnroidServerName = DefaultServerName;
};

}  // namespace MorvaneSDK
