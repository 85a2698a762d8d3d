#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

/// The attribution client, with its ad-revenue connector.
class IAppsFlyer {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;
    enum class MediationNetwork { IronSource, AppLovinMax, CustomMediation };

    /// Called on later frames of the main thread.
    struct Listener {
        std::function<void(const std::string& conversionJson)> onConversionDataSuccess;
        std::function<void(const std::string& link)> onOpenStoreLinkGenerated;
    };

    virtual ~IAppsFlyer() = default;

    virtual void SetIsDebug(bool value) = 0;
    virtual void InitSdk(const std::string& devKey, const std::string& appId, Listener listener) = 0;
    virtual void EnableTcfDataCollection() = 0;
    virtual void SetNonGdprUser() = 0;
    /// Nothing leaves the client before this call.
    virtual void StartSdk() = 0;
    virtual std::string GetAppsFlyerId() const = 0;
    virtual void SendEvent(const std::string& name, const Parameters& parameters) = 0;

    virtual void RecordCrossPromoteImpression(const std::string& appId, const std::string& campaign,
                                              const Parameters& parameters) = 0;
    virtual void AttributeAndOpenStore(const std::string& appId, const std::string& campaign,
                                       const Parameters& parameters) = 0;
    /// Where a browser reports a click; the promoted app's id and a query follow it.
    virtual std::string ClickTrackingEndpoint() const = 0;

    virtual void SetRevenueConnectorDebug(bool value) = 0;
    virtual void StartRevenueConnector() = 0;
    virtual void LogAdRevenue(const std::string& monetizationNetwork, MediationNetwork mediation, double revenue,
                              const std::string& currency) = 0;
};

}  // namespace platform
