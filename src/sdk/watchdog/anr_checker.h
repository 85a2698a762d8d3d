#pragma once

#include "engine/assets/fields.h"
#include "engine/scene/component.h"

namespace MorvaneSDK::Module::AnrChecker {

NAMED_ENUM(LogLevel, Debug, Production);

/// Times are milliseconds.
struct CheckerSettings {
    static void Describe(engine::Fields<CheckerSettings>& fields);

    int CheckInterval = 1500;
    int CheckTimeout = 2000;  ///< How long the main thread may stay unresponsive.
    int HealthCheckTimeout = 800;
    Module::AnrChecker::LogLevel LogLevel = LogLevel::Production;
    bool UseAutoKilling = true;
};

/// Settings as an asset, for a game that doesn't make its own in code as this one does.
struct CheckerSettingsSO : engine::Asset {
    static void Describe(engine::Fields<CheckerSettingsSO>& fields);
    static engine::Ref<CheckerSettingsSO> Instance();

    CheckerSettings _settings;
};

/// The platform's watchdog for stalls of the main thread.
class AnrChecker {
public:
    explicit AnrChecker(const CheckerSettings& settings) : _settings(settings) {}

    /// For the rest of the run.
    void StartChecking() const;

private:
    CheckerSettings _settings;
};

}  // namespace MorvaneSDK::Module::AnrChecker

/// Starts the watchdog with the game's own settings.
class MonoAnrChecker : public engine::Component {
public:
    static engine::Ref<MonoAnrChecker> Instance();

private:
    void Created() override;
};
