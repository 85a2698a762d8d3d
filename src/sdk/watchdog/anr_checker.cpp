/*
 * Hands timing and logging settings to the platform's stall watchdog. Creating the component is
 * what starts it, with settings made in code; the settings asset is a separate way to supply them
 * and isn't read on that path.
 */
#include "sdk/watchdog/anr_checker.h"

#include "engine/core/per_run.h"
#include "platform/services.h"
#include "platform/stall_watchdog.h"

using namespace engine;
using namespace MorvaneSDK::Module::AnrChecker;

namespace {

constexpr int GAME_CHECK_TIMEOUT = 3500;

PerRun<Ref<MonoAnrChecker>> instance;

}  // namespace

void CheckerSettings::Describe(Fields<CheckerSettings>& fields) {
    fields.Add("CheckInterval", &CheckerSettings::CheckInterval)
        .Add("CheckTimeout", &CheckerSettings::CheckTimeout)
        .Add("HealthCheckTimeout", &CheckerSettings::HealthCheckTimeout)
        .Add("LogLevel", &CheckerSettings::LogLevel)
        .Add("UseAutoKilling", &CheckerSettings::UseAutoKilling);
}

void CheckerSettingsSO::Describe(Fields<CheckerSettingsSO>& fields) {
    fields.Add("_settings", &CheckerSettingsSO::_settings);
}

Ref<CheckerSettingsSO> CheckerSettingsSO::Instance() {
    return Assets::TryLoad<CheckerSettingsSO>("AnrChecker/AnrCheckerSettings");
}

void AnrChecker::StartChecking() const {
    // The values are passed by position, so their order must match the platform's struct. The
    // first three are all ints, and swapping two of them would still compile.
    platform::Get<platform::IStallWatchdog>().Start({_settings.CheckInterval, _settings.CheckTimeout,
                                                     _settings.HealthCheckTimeout, static_cast<int>(_settings.LogLevel),
                                                     _settings.UseAutoKilling});
}

Ref<MonoAnrChecker> MonoAnrChecker::Instance() {
    return *instance;
}

void MonoAnrChecker::Created() {
    *instance = this;
    // Only the timeout differs from the defaults, 3500 ms in place of 2000. The interval stays at
    // 1500 ms and automatic killing stays on.
    AnrChecker({.CheckTimeout = GAME_CHECK_TIMEOUT}).StartChecking();
}
