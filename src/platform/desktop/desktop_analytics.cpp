/*
 * Turns the analytics calls that carry events into lines of the journal, and gives the answers
 * that callers wait for. An event is recorded for tests and then appended under its vendor's name.
 * Answers go through `Later`, and the scripted fields are read only when the answer is given, so a
 * test may still change them after the call.
 */
#include "platform/desktop/desktop_analytics.h"

#include <nlohmann/json.hpp>

#include "platform/desktop/analytics_journal.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/desktop_remote_config.h"
#include "platform/mediation_client.h"
#include "platform/services.h"

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

// An indent of -1 keeps the JSON on one line, as the journal requires. Invalid UTF-8 is replaced,
// where the default handler would throw.
std::string Dump(const Json& parameters) {
    return parameters.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

void DesktopAppMetrica::ReportEvent(const std::string& name, const std::string& json) {
    Record("ReportEvent", name, json);
    AnalyticsJournal::Append("AppMetrica", name, json);
}

void DesktopFacebook::Init(std::function<void()> done) {
    Record("Init");
    Later([this, done] {
        // Set before `done` runs, so that the callback can ask `IsInitialized()`. `done` is called
        // after a failure too and isn't told of it.
        _isInitialized = !failsToStart;
        done();
    });
}

void DesktopFirebase::CheckDependencies(std::function<void(DependencyStatus)> done) {
    Record("CheckDependencies");
    Later([this, done] { done(dependencyStatus); });
}

void DesktopFirebase::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    // Starts as an object so that an event without parameters is written as `{}` and not as
    // `null`.
    Json object = Json::object();
    for (const Parameter& parameter : parameters) {
        // Keeps each value's own type: an integer 5 becomes `5`, the string "5" becomes `"5"`. A
        // repeated name keeps its first place and takes the last value.
        std::visit([&](const auto& value) { object[parameter.first] = value; }, parameter.second);
    }
    Record("LogEvent", name, Dump(object));
    AnalyticsJournal::Append("Firebase", name, Dump(object));
}

void DesktopFirebase::GetAppInstanceId(std::function<void(std::optional<std::string>)> done) {
    Record("GetAppInstanceId");
    Later([this, done] { done(failsToGiveId ? std::nullopt : std::optional(InstallId("Desktop.FirebaseId"))); });
}

void DesktopGameAnalytics::Initialize() {
    Record("Initialize");
    Later([this] {
        const auto values = NetworkError() ? std::nullopt : ReadRemoteConfigFile();
        // Without a network or readable values the event isn't raised, and the earlier configs
        // stay.
        if (!values) return;
        // Stored before the event is raised, so that its handlers read the new values.
        _remoteConfigs = *values;
        OnRemoteConfigsUpdated();
    });
}

void DesktopGameAnalytics::SubscribeToImpressionRevenue(Mediation mediation) {
    Record("SubscribeToImpressionRevenue", mediation == Mediation::AppLovinMax ? "AppLovinMax" : "IronSource");
    if (mediation != Mediation::AppLovinMax) return;
    for (const AdFormat format : engine::EnumValues<AdFormat>()) {
        // The handler stays subscribed, so a second call to this method would journal each
        // impression twice.
        Get<IMediationClient>().Callbacks(format).OnRevenuePaid.Add([](const AdInfo& ad) {
            const Json impression{{"format", ad.adFormat}, {"network", ad.networkName}, {"revenue", ad.revenue}};
            AnalyticsJournal::Append("GameAnalytics", "impression", Dump(impression));
        });
    }
}

void DesktopGameAnalytics::NewAdEvent(AdAction, AdType type, const std::string& adSdkName,
                                      const std::string& placement) {
    const char* typeName = type == AdType::Interstitial ? "Interstitial" : "RewardedVideo";
    Record("NewAdEvent", "Show", typeName, adSdkName, placement);
    const Json event{{"action", "Show"}, {"type", typeName}, {"sdk", adSdkName}, {"placement", placement}};
    AnalyticsJournal::Append("GameAnalytics", "ad", Dump(event));
}

std::string DesktopGameAnalytics::GetRemoteConfigsValueAsString(const std::string& key) const {
    const auto value = _remoteConfigs.find(key);
    // An absent key and one with an empty value look the same to the caller.
    return value == _remoteConfigs.end() ? "" : value->second;
}

void DesktopVantorAnalyticsPlugin::LogEvent(Name instance, Name name, const std::string& json) {
    Record("logEvent", instance, name, json);
    // The journal line leaves out the instance; only the record tells which one logged the event.
    AnalyticsJournal::Append("VantorAnalytics", name, json);
}

}  // namespace platform
