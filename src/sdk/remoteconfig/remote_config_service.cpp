/*
 * Brings the remote configuration into use in a chain of callbacks: the defaults are set, then a
 * fetch runs, then its result is activated, and then OnInitialized tells listeners that they can
 * read values. Each step starts from the callback of the one before, so a failed fetch ends the
 * chain with an error in the log and no event.
 */
#include "sdk/remoteconfig/remote_config_service.h"

#include "platform/services.h"
#include "sdk/analytics/vendors/firebase.h"

namespace MorvaneSDK {

using namespace engine;

namespace {
// Kept so that Initialize can drop the subscription made by BeforeSceneLoaded.
HandlerId dependenciesReady = HandlerId::None;
}  // namespace

void RemoteConfigDefaults::KeyValue::Describe(Fields<KeyValue>& fields) {
    fields.Add("Key", &KeyValue::Key).Add("Value", &KeyValue::Value);
}

void RemoteConfigDefaults::Describe(Fields<RemoteConfigDefaults>& fields) {
    fields.Add("_pairs", &RemoteConfigDefaults::_pairs);
}

void RemoteConfigDefaults::Loaded() {
    // Building the map keeps one entry per key, so a repeated key shows as a smaller size: the
    // keys A, A, B give 2 entries for 3 pairs.
    if (GetDefaults().size() != _pairs.size()) throw ContentError("a key is listed twice");
}

platform::IRemoteConfigClient::Values RemoteConfigDefaults::GetDefaults() const {
    platform::IRemoteConfigClient::Values defaults;
    for (const KeyValue& pair : _pairs) defaults.emplace(pair.Key, pair.Value);
    return defaults;
}

platform::IRemoteConfigClient& RemoteConfigService::RemoteConfig() {
    return platform::Get<platform::IRemoteConfigClient>();
}

void RemoteConfigService::BeforeSceneLoaded() {
    dependenciesReady = FirebaseAnalyticsService::OnFirebaseDependenciesReady.Add([] { Initialize(); });
}

void RemoteConfigService::Initialize() {
    // Unsubscribing first keeps a later ready event from starting the chain again, also when
    // Initialize was called directly.
    FirebaseAnalyticsService::OnFirebaseDependenciesReady.Remove(std::exchange(dependenciesReady, HandlerId::None));
    Initialize(RemoteConfigDefaults::Instance().GetDefaults());
}

void RemoteConfigService::Initialize(platform::IRemoteConfigClient::Values defaults) {
    LogInfo("Initialize Firebase RemoteConfig");
    RemoteConfig().SetDefaults(std::move(defaults), [] {
        LogInfo("[RemoteConfig] Defaults are set");
        FetchConfig();
    });
}

void RemoteConfigService::FetchConfig() {
    RemoteConfig().Fetch(std::chrono::seconds(0), [](bool completed) {
        if (!completed) return LogError("[RemoteConfig] Fetching is not completed.");
        // A completed call can still have failed, so the status has to be checked before anything
        // is activated.
        if (Info().lastFetchStatus != platform::FetchStatus::Success) {
            return LogError("[RemoteConfig] Fetching failed ({}) reason: {}", EnumName(Info().lastFetchStatus),
                            EnumName(Info().lastFetchFailureReason));
        }
        LogInfo("[RemoteConfig] Fetching is completed");
        ActivateFetch();
    });
}

void RemoteConfigService::ActivateFetch() {
    // Whether the values changed doesn't matter: listeners are told in either case, since they
    // still have to copy them.
    RemoteConfig().Activate([](bool /*changed*/) {
        LogInfo("[RemoteConfig] Remote data loaded and ready for use. Last fetch time {}.", Info().fetchTime);
        OnInitialized();
        LogAllValues();
    });
}

void RemoteConfigService::LogAllValues() {
    std::string lines;
    for (const auto& [key, value] : RemoteConfig().AllValues()) lines += fmt::format("{}: {}\n", key, value);
    LogInfo("[RemoteConfig] Current values:\n{}", lines);
}

}  // namespace MorvaneSDK
