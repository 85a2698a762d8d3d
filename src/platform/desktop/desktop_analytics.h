/*
 * Declares desktop versions of the analytics clients, which record their calls so that a test can
 * check them. Calls that only configure a client end at the record, while events also go to the
 * journal. Public fields script failures, and private ones hold what a start or a fetch has
 * brought.
 */
#pragma once

#include "platform/analytics_clients.h"
#include "platform/desktop/recorder.h"
#include "platform/remote_config_client.h"

// These clients put their events into the `AnalyticsJournal`, each under its vendor's name.

namespace platform {

class DesktopAppMetrica : public IAppMetrica, public Recorder {
public:
    // The key is left out of the record, so a test can't check it here.
    void Activate(const std::string& /*apiKey*/, bool logs) override { Record("Activate", logs); }
    void ReportEvent(const std::string& name, const std::string& json) override;
    void SendEventsBuffer() override { Record("SendEventsBuffer"); }
};

class DesktopFacebook : public IFacebook, public Recorder {
public:
    void Init(std::function<void()> done) override;
    // Stays false after `Init` returns, until the deferred answer has run.
    bool IsInitialized() const override { return _isInitialized; }
    void ActivateApp() override { Record("ActivateApp"); }
    void SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state) override {
        Record("SetDataProcessingOptions", options, country, state);
    }
    void SetAdvertiserTrackingEnabled(bool value) override { Record("SetAdvertiserTrackingEnabled", value); }
    void SetAdvertiserIdCollectionEnabled(bool value) override { Record("SetAdvertiserIdCollectionEnabled", value); }

    // Read when the deferred answer runs, not when `Init` is called. It decides what
    // `IsInitialized()` says from then on; `done` is called either way.
    bool failsToStart = false;

private:
    bool _isInitialized = false;
};

class DesktopFirebase : public IFirebase, public Recorder {
public:
    void CheckDependencies(std::function<void(DependencyStatus)> done) override;
    // Recorded as the enum's number: `Debug` is 0, `Warning` 1 and `Error` 2. Reordering
    // `LogLevel` would change what tests see.
    void SetLogLevel(LogLevel level) override { Record("SetLogLevel", static_cast<int>(level)); }
    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override;
    void GetAppInstanceId(std::function<void(std::optional<std::string>)> done) override;

    DependencyStatus dependencyStatus = DependencyStatus::Available;
    // Makes `GetAppInstanceId` answer with nothing, as the interface does for a failed request.
    bool failsToGiveId = false;
};

class DesktopGameAnalytics : public IGameAnalytics, public Recorder {
public:
    void SetInfoLogEnabled(bool value) override { Record("SetInfoLogEnabled", value); }
    void Initialize() override;
    void SubscribeToImpressionRevenue(Mediation mediation) override;
    void NewAdEvent(AdAction action, AdType type, const std::string& adSdkName, const std::string& placement) override;
    std::string GetRemoteConfigsValueAsString(const std::string& key) const override;

private:
    // Empty until a fetch succeeds, so lookups return an empty string until then. A later fetch
    // replaces the whole map, and keys that it lacks are gone.
    IRemoteConfigClient::Values _remoteConfigs;
};

// Records calls under names that begin in lower case, such as `logEvent` for `LogEvent`, unlike
// the other clients here. A test has to look for that spelling.
class DesktopVantorAnalyticsPlugin : public IVantorAnalyticsPlugin, public Recorder {
public:
    using Name = const std::string&;

    void Init(Name instance, const std::string& /*apiKey*/) override { Record("init", instance); }
    void EnableForegroundTracking(Name instance) override { Record("enableForegroundTracking", instance); }
    void SetDebug(Name instance, bool value) override { Record("setDebug", instance, value); }
    void LogEvent(Name instance, Name name, const std::string& json) override;
    void SetAbProperties(Name instance, Name name, const std::string& json) override {
        Record("setAbProperties", instance, name, json);
    }
    void SetServer(Name instance, Name server) override { Record("setServer", instance, server); }
    void SetLibraryName(Name instance, Name name) override { Record("setLibraryName", instance, name); }
    // Answers the same for each instance and leaves no record.
    std::string GetLibraryVersion(Name) const override { return "desktop"; }
    void EnableCoppaControl(Name instance) override { Record("enableCoppaControl", instance); }
    void DisableCoppaControl(Name instance) override { Record("disableCoppaControl", instance); }
    void SetAppsFlyerId(Name instance, const std::string& id) override { Record("setAppsFlyerId", instance, id); }
    void ForceSendEvents(Name instance) override { Record("forceSendEvents", instance); }
};

}  // namespace platform
