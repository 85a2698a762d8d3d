#pragma once

#include <optional>

#include "platform/attribution_client.h"
#include "platform/desktop/recorder.h"

namespace platform {

/// Puts what it is told into the `AnalyticsJournal`, and takes every install for one that no ad brought about.
class DesktopAppsFlyer : public IAppsFlyer, public Recorder {
public:
    void SetIsDebug(bool value) override { Record("SetIsDebug", value); }
    void InitSdk(const std::string& devKey, const std::string& appId, Listener listener) override;
    void EnableTcfDataCollection() override { Record("EnableTcfDataCollection"); }
    void SetNonGdprUser() override { Record("SetNonGdprUser"); }
    void StartSdk() override;
    std::string GetAppsFlyerId() const override;
    void SendEvent(const std::string& name, const Parameters& parameters) override;

    void RecordCrossPromoteImpression(const std::string& appId, const std::string& campaign,
                                      const Parameters& parameters) override;
    void AttributeAndOpenStore(const std::string& appId, const std::string& campaign,
                               const Parameters& parameters) override;
    std::string ClickTrackingEndpoint() const override { return "local://click/"; }

    void SetRevenueConnectorDebug(bool value) override { Record("SetRevenueConnectorDebug", value); }
    void StartRevenueConnector() override { Record("StartRevenueConnector"); }
    void LogAdRevenue(const std::string& monetizationNetwork, MediationNetwork mediation, double revenue,
                      const std::string& currency) override;

    /// Delivered after each start while online.
    std::string conversionData = R"({"af_status":"Organic"})";
    /// Replaces the install's own id.
    std::optional<std::string> id;

private:
    Listener _listener;
};

}  // namespace platform
