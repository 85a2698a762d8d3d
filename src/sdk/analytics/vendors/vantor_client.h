#pragma once

#include <string>
#include <string_view>

#include "sdk/core/properties.h"

namespace VantorAnalyticsSDK {

/// The client of the maker's analytics: turns each call into one of the device's plugin, under its instance's name.
class VantorAnalytics {
public:
    static constexpr const char* SdkName = "VANTORANALYTICS";
    static constexpr const char* PACKAGE_VERSION = "1.8.4";

    static VantorAnalytics& Instance() { return GetInstance(""); }
    /// Made on first request, from any thread, and kept for the run. An empty name means the default instance.
    static VantorAnalytics& GetInstance(const std::string& instanceName);

    /// Switches both the client's log lines and the plugin's debug mode.
    void EnableLog(bool value);
    void SetServer(const std::string& value);
    void SetPrivacyRestrictionCoppa(bool value);
    void Init(const std::string& apiKey);

    void SendEvent(const std::string& evt, const MorvaneSDK::Properties& properties);
    void SetAbProperties(const std::string& evt, const MorvaneSDK::Properties& properties);
    void SetAppsFlyerId(const std::string& appsFlyerId);
    void ForceSendEvents();

private:
    explicit VantorAnalytics(std::string instanceName);

    /// `line` follows the SDK's name directly.
    void Log(std::string_view line) const;

    std::string _instanceName;
    bool _isLogEnabled;
};

}  // namespace VantorAnalyticsSDK
