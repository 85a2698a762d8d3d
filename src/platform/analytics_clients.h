#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/event.h"

// The analytics vendors' clients. Parameters keep their order; every answer comes on a later frame of the main thread.

namespace platform {

class IAppMetrica {
public:
    virtual ~IAppMetrica() = default;

    virtual void Activate(const std::string& apiKey, bool logs) = 0;
    /// `json` is an object, or empty for an event without properties.
    virtual void ReportEvent(const std::string& name, const std::string& json) = 0;
    virtual void SendEventsBuffer() = 0;
};

class IFacebook {
public:
    virtual ~IFacebook() = default;

    virtual void Init(std::function<void()> done) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
    virtual void SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state) = 0;
    virtual void SetAdvertiserTrackingEnabled(bool value) = 0;
    virtual void SetAdvertiserIdCollectionEnabled(bool value) = 0;
};

NAMED_ENUM(DependencyStatus, Available, UnavailableDisabled, UnavailableMissing, UnavailableOther);

class IFirebase {
public:
    enum class LogLevel { Debug, Warning, Error };
    using Parameter = std::pair<std::string, std::variant<std::int64_t, double, std::string>>;

    virtual ~IFirebase() = default;

    virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void SetLogLevel(LogLevel level) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;
    /// Answers with nothing when the request fails.
    virtual void GetAppInstanceId(std::function<void(std::optional<std::string>)> done) = 0;
};

class IGameAnalytics {
public:
    enum class AdAction { Show };
    enum class AdType { Interstitial, RewardedVideo };
    enum class Mediation { IronSource, AppLovinMax };

    virtual ~IGameAnalytics() = default;

    virtual void SetInfoLogEnabled(bool value) = 0;
    /// Also fetches the remote configs; `OnRemoteConfigsUpdated` is raised if they arrive.
    virtual void Initialize() = 0;
    virtual void SubscribeToImpressionRevenue(Mediation mediation) = 0;
    virtual void NewAdEvent(AdAction action, AdType type, const std::string& adSdkName,
                            const std::string& placement) = 0;
    /// Empty when the key is absent.
    virtual std::string GetRemoteConfigsValueAsString(const std::string& key) const = 0;

    engine::Event<> OnRemoteConfigsUpdated;
};

/// The maker's own analytics plugin. Every call names the client instance that makes it.
class IVantorAnalyticsPlugin {
public:
    virtual ~IVantorAnalyticsPlugin() = default;

    virtual void Init(const std::string& instance, const std::string& apiKey) = 0;
    virtual void EnableForegroundTracking(const std::string& instance) = 0;
    virtual void SetDebug(const std::string& instance, bool value) = 0;
    virtual void LogEvent(const std::string& instance, const std::string& name, const std::string& json) = 0;
    virtual void SetAbProperties(const std::string& instance, const std::string& name, const std::string& json) = 0;
    virtual void SetServer(const std::string& instance, const std::string& server) = 0;
    virtual void SetLibraryName(const std::string& instance, const std::string& name) = 0;
    virtual std::string GetLibraryVersion(const std::string& instance) const = 0;
    virtual void EnableCoppaControl(const std::string& instance) = 0;
    virtual void DisableCoppaControl(const std::string& instance) = 0;
    virtual void SetAppsFlyerId(const std::string& instance, const std::string& id) = 0;
    virtual void ForceSendEvents(const std::string& instance) = 0;
};

}  // namespace platform
