#pragma once

#include "engine/scene/component.h"

namespace MorvaneSDK::Module::AnrChecker {

enum class LogLevel { Debug, Production };

/// Times are milliseconds.
struct CheckerSettings {
    int CheckInterval = 1500;
    int CheckTimeout = 2000;  ///< How long the main thread may stay unresponsive.
    int HealthCheckTimeout = 800;
    Module::AnrChecker::LogLevel LogLevel = LogLevel::Production;
    bool UseAutoKilling = true;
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
