#include "sdk/analytics/remote_analytics_handlers.h"

#include <nlohmann/json.hpp>

#include "sdk/analytics/vendors/vantor_service.h"
#include "sdk/core/csharp_utility.h"
#include "sdk/core/morvane.h"
#include "sdk/remoteconfig/remote_config_service.h"

using namespace MorvaneSDK;

void FirebaseRemoteFiltersHandler::Created() {
    RemoteConfigService::OnInitialized.Add(this, SaveLocallyValuesFromRemoteConfig);
}

void FirebaseRemoteFiltersHandler::SaveLocallyValuesFromRemoteConfig() {
    const auto update = [](const std::string& remoteKey, AnalyticsFilter::Slot& slot) {
        if (auto filter = TryGetRemoteFilter(remoteKey)) *slot = std::move(filter);
    };
    update("VantorEventsFilter", AnalyticsFilter::VantorAnalyticsFilter);
    update("AFEventsFilter", AnalyticsFilter::AppsFlyerAnalyticsFilter);
    update("AMEventsFilter", AnalyticsFilter::AppMetricaAnalyticsFilter);
    update("FBSEventsFilter", AnalyticsFilter::FirebaseAnalyticsFilter);
}

std::unique_ptr<EventFilter> FirebaseRemoteFiltersHandler::TryGetRemoteFilter(const std::string& remoteKey) {
    const std::string text = RemoteConfigService::GetString(remoteKey);
    if (CSharpUtility::IsBlank(text)) return nullptr;
    try {
        const auto blocked = nlohmann::json::parse(text).at("BlockedEvents").get<std::vector<std::string>>();
        std::string names;
        for (const std::string& name : blocked) names += " " + name;
        engine::Log::Info("Set filter from {} with events {}", remoteKey, names);
        return std::make_unique<EventFilter>(blocked);
    } catch (const nlohmann::json::exception& error) {
        engine::Log::Warning("The remote filter {} is malformed and is ignored: {}", remoteKey, error.what());
        return nullptr;
    }
}

void FirebaseRemoteConfigReporter::Describe(engine::Fields<FirebaseRemoteConfigReporter>& fields) {
    fields.Add("_abGroupKey", &FirebaseRemoteConfigReporter::_abGroupKey)
        .Add("_abTestNameKey", &FirebaseRemoteConfigReporter::_abTestNameKey);
}

void FirebaseRemoteConfigReporter::Created() {
    RemoteConfigService::OnInitialized.Add(this, &FirebaseRemoteConfigReporter::HandleRemoteConfigFBS);
}

void FirebaseRemoteConfigReporter::HandleRemoteConfigFBS() const {
    const std::string testName = RemoteConfigService::GetString(_abTestNameKey);
    const std::string group = RemoteConfigService::GetString(_abGroupKey);
    if (testName.empty() || group.empty()) return;
    if (auto* vantor = Resolve<VantorAnalyticsService>()) vantor->SetAbProperties("FBS", {{testName, group}});
}
