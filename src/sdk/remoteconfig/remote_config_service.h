#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/core/event.h"
#include "platform/remote_config_client.h"
#include "sdk/core/resources_utility.h"

namespace MorvaneSDK {

/// The values that count for keys which the remote side doesn't send.
class RemoteConfigDefaults : public SingletonSettingsAsset<RemoteConfigDefaults> {
public:
    struct KeyValue {
        static void Describe(engine::Fields<KeyValue>& fields);

        std::string Key;
        std::string Value;
    };

    static void Describe(engine::Fields<RemoteConfigDefaults>& fields);

    platform::IRemoteConfigClient::Values GetDefaults() const;

private:
    void Loaded() override;

    std::vector<KeyValue> _pairs;
};

/// Fetches the typed remote configuration, once a run. The SDK's start-up doesn't wait for it.
class RemoteConfigService {
public:
    /// Before the first scene: fetches once Firebase's dependencies are ready.
    static void BeforeSceneLoaded();
    /// Fetches with the asset's defaults, once. For when Firebase's dependencies are ready.
    static void Initialize();
    static void Initialize(platform::IRemoteConfigClient::Values defaults);

    /// Fetches afresh, and activates what it got.
    static void FetchConfig();
    static void ActivateFetch();

    static platform::IRemoteConfigClient& RemoteConfig();
    static const platform::FetchInfo& Info() { return RemoteConfig().Info(); }

    static bool HasKey(const std::string& key) { return RemoteConfig().AllValues().contains(key); }
    static bool GetBool(const std::string& key) { return RemoteConfig().GetBool(key); }
    static std::int64_t GetLong(const std::string& key) { return RemoteConfig().GetLong(key); }
    static std::string GetString(const std::string& key) { return RemoteConfig().GetString(key); }
    static void LogAllValues();

    /// The fetched values are active. Never raised in a run whose fetch failed.
    static inline engine::StaticEvent<> OnInitialized;
};

}  // namespace MorvaneSDK
