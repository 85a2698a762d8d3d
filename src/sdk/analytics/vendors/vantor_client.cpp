/*
 * Keeps one client object per instance name and forwards its calls to the device's plugin, with
 * that name as the first argument. Properties cross over to the plugin as JSON text. Each object
 * has its own log switch, which decides whether Log writes anything.
 */
#include "sdk/analytics/vendors/vantor_client.h"

#include <map>
#include <mutex>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "platform/analytics_clients.h"
#include "platform/services.h"
#include "sdk/core/json_utility.h"

namespace VantorAnalyticsSDK {

using MorvaneSDK::Properties;
using MorvaneSDK::JsonUtility::Serialize;

namespace {

constexpr const char* DEFAULT_INSTANCE = "$default_instance";
constexpr const char* LIBRARY_NAME = "vantoranalytics-shimra";

#ifdef NDEBUG
constexpr bool IS_DEBUG_BUILD = false;
#else
constexpr bool IS_DEBUG_BUILD = true;
#endif

// Guards the map of instances only; calls on a client that has been handed out are not locked.
std::mutex instanceLock;
engine::PerRun<std::map<std::string, VantorAnalytics>> instances;

platform::IVantorAnalyticsPlugin& Plugin() {
    return platform::Get<platform::IVantorAnalyticsPlugin>();
}

}  // namespace

VantorAnalytics& VantorAnalytics::GetInstance(const std::string& instanceName) {
    // An empty name and "$default_instance" therefore lead to the same object.
    const std::string key = instanceName.empty() ? DEFAULT_INSTANCE : instanceName;
    const std::scoped_lock lock(instanceLock);
    // The check keeps the constructor, which already calls the plugin, from running again for a
    // known name. References given out earlier stay valid when a new name is added, because
    // std::map doesn't move its elements.
    if (!instances->contains(key)) instances->emplace(key, VantorAnalytics(key));
    return instances->at(key);
}

VantorAnalytics::VantorAnalytics(std::string instanceName)
    : _instanceName(std::move(instanceName)), _isLogEnabled(IS_DEBUG_BUILD) {
    // The plugin must be available before the first GetInstance call, not just before Init.
    Plugin().SetLibraryName(_instanceName, LIBRARY_NAME);
}

void VantorAnalytics::EnableLog(bool value) {
    // Logged under the old setting: switching off still leaves a line, while switching on from
    // silence leaves none.
    Log(value ? ": EnableLog True" : ": EnableLog False");
    _isLogEnabled = value;
    Plugin().SetDebug(_instanceName, value);
}

void VantorAnalytics::SetServer(const std::string& value) {
    Log(":  SetServer " + value);
    Plugin().SetServer(_instanceName, value);
}

void VantorAnalytics::SetPrivacyRestrictionCoppa(bool value) {
    Log(value ? ": COPPA enabled" : ": disableCoppaControl");
    if (value) {
        Plugin().EnableCoppaControl(_instanceName);
    } else {
        Plugin().DisableCoppaControl(_instanceName);
    }
}

void VantorAnalytics::Init(const std::string& apiKey) {
    Log(fmt::format(" Package version: {}", PACKAGE_VERSION));
    // The plugin is asked for its version even when logging is off, since the argument is built
    // before Log looks at the switch.
    Log(" Native library version: " + Plugin().GetLibraryVersion(_instanceName));
    Plugin().Init(_instanceName, apiKey);
    Plugin().EnableForegroundTracking(_instanceName);
}

void VantorAnalytics::SendEvent(const std::string& evt, const Properties& properties) {
    // Serialized once, so the log shows exactly the text that the plugin receives.
    const std::string json = Serialize(properties);
    Log(fmt::format(" sendEvent {} with properties {}", evt, json));
    Plugin().LogEvent(_instanceName, evt, json);
}

// Writes no log line, unlike SendEvent.
void VantorAnalytics::SetAbProperties(const std::string& evt, const Properties& properties) {
    Plugin().SetAbProperties(_instanceName, evt, Serialize(properties));
}

void VantorAnalytics::SetAppsFlyerId(const std::string& appsFlyerId) {
    Log(": Set AppsFlyerId: " + appsFlyerId);
    Plugin().SetAppsFlyerId(_instanceName, appsFlyerId);
}

void VantorAnalytics::ForceSendEvents() {
    Plugin().ForceSendEvents(_instanceName);
}

void VantorAnalytics::Log(std::string_view line) const {
    if (_isLogEnabled) engine::Log::Info("{}{}", SdkName, line);
}

}  // namespace VantorAnalyticsSDK
