/*
 * Plays the attribution client: events, cross-promotion calls and ad revenue become journal lines
 * under one service name. `InitSdk` keeps the listener that the later answers go to, so it has to
 * come before `StartSdk` for the conversion data to be delivered. Network errors are checked when
 * a deferred answer runs, and an answer that meets one is dropped without a retry.
 */
#include "platform/desktop/desktop_attribution.h"

#include <nlohmann/json.hpp>

#include "platform/desktop/analytics_journal.h"
#include "platform/desktop/desktop_device.h"
#include "platform/services.h"

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

/// Returns the parameters as they were written.
std::string Journal(const std::string& event, Json object, const IAppsFlyer::Parameters& parameters = {}) {
    // A parameter with the same key as a preset field replaces its value: an `af_appid` among the
    // parameters wins over the `appId` argument.
    for (const auto& [key, value] : parameters) object[key] = value;
    std::string json = object.dump(-1, ' ', false, Json::error_handler_t::replace);
    AnalyticsJournal::Append("AppsFlyer", event, json);
    return json;
}

}  // namespace

void DesktopAppsFlyer::InitSdk(const std::string& /*devKey*/, const std::string& appId, Listener listener) {
    Record("InitSdk", appId);
    _listener = std::move(listener);
}

void DesktopAppsFlyer::StartSdk() {
    Record("StartSdk");
    Later([this] {
        if (_listener.onConversionDataSuccess && !NetworkError()) _listener.onConversionDataSuccess(conversionData);
    });
}

std::string DesktopAppsFlyer::GetAppsFlyerId() const {
    // A test's `id` comes first; otherwise it is the install id kept under this key.
    return id ? *id : InstallId("Desktop.AppsFlyerId");
}

void DesktopAppsFlyer::SendEvent(const std::string& name, const Parameters& parameters) {
    // `Journal` runs first, as its result is an argument, so the record holds the very JSON that
    // was journaled.
    Record("SendEvent", name, Journal(name, Json::object(), parameters));
}

void DesktopAppsFlyer::RecordCrossPromoteImpression(const std::string& appId, const std::string& campaign,
                                                    const Parameters& parameters) {
    Record("RecordCrossPromoteImpression", appId, campaign);
    Journal("af_cross_promotion_impression", {{"af_appid", appId}, {"af_campaign", campaign}}, parameters);
}

void DesktopAppsFlyer::AttributeAndOpenStore(const std::string& appId, const std::string& campaign,
                                             const Parameters& parameters) {
    Record("AttributeAndOpenStore", appId, campaign);
    Journal("af_cross_promotion", {{"af_appid", appId}, {"af_campaign", campaign}}, parameters);
    // The link is built now and captured by value, because `appId` is a reference that may be gone
    // when this runs.
    Later([this, link = "market://details?id=" + appId] {
        if (NetworkError()) return;
        // The listener hears of the link before it opens; without a listener it opens all the
        // same.
        if (_listener.onOpenStoreLinkGenerated) _listener.onOpenStoreLinkGenerated(link);
        Get<IDevice>().OpenUrl(link);
    });
}

void DesktopAppsFlyer::LogAdRevenue(const std::string& monetizationNetwork, MediationNetwork mediation, double revenue,
                                    const std::string& currency) {
    // Indexed by the enum's value, so the names must keep the order of `MediationNetwork`:
    // `CustomMediation` is 2, the last entry.
    constexpr const char* MEDIATION_NAMES[] = {"IronSource", "AppLovinMax", "CustomMediation"};
    const char* mediationName = MEDIATION_NAMES[static_cast<int>(mediation)];
    Record("LogAdRevenue", monetizationNetwork, mediationName, revenue, currency);
    Journal(
        "af_ad_revenue",
        {{"network", monetizationNetwork}, {"mediation", mediationName}, {"revenue", revenue}, {"currency", currency}});
}

}  // namespace platform
