/*
 * Translates app starts, returns from the background, SDK start times, consent choices and
 * conversions into named events on the analytics service. Only the time of leaving the app is kept
 * between calls: SendAppBackground stores it and SendAppForeground uses it up. The other methods
 * build their event from their arguments alone.
 */
#include "sdk/analytics/vendors/vantor_user.h"

#include "engine/scene/application.h"
#include "sdk/core/csharp_utility.h"

namespace MorvaneSDK {
namespace {

engine::WallTime UtcNow() {
    const engine::Clock& clock = *engine::Application::Current().Options().clock;
    // The wall clock gives local time: 15:00 at an offset of two hours becomes 13:00.
    return clock.Wall() - clock.UtcOffset();
}

Properties TimesOf(const ModuleInfo& module) {
    Properties times;
    for (const TimeRecord& record : module.Records) times.Set(record.Name, record.Time);
    times.Set("init_time", module.InitTime);
    // Left out when the module never waited for the user. With an init time of 3.0 and 1.2 of
    // waiting, the value is 1.8.
    if (module.UserDependentTime() > 0) times.Set("init_time_no_user", module.InitTime - module.UserDependentTime());
    return times;
}

}  // namespace

void VantorAnalyticsUser::SendUserInfo(const Properties& data) {
    _analytics.SendEvent("application_start", data, FORCE);
}

void VantorAnalyticsUser::SendAppBackground() {
    _backgroundTimestamp = UtcNow();
}

void VantorAnalyticsUser::SendAppForeground() {
    // Taking the time also clears it, so a second return without a new departure sends nothing.
    const auto leftAt = std::exchange(_backgroundTimestamp, std::nullopt);
    if (!leftAt) return;
    const double seconds = engine::SecondsBetween(*leftAt, UtcNow());
    _analytics.SendEvent("app_fg", {{"time_in_bg", CSharpUtility::RoundToDecimal(seconds, 2)}});
}

void VantorAnalyticsUser::SendMorvaneSdkInited(const MorvaneInitInfo& info) {
    Properties modules;
    float userTime = 0;
    for (const ModuleInfo& module : info.ModuleInfos) {
        modules.Set(module.Name, TimesOf(module));
        userTime += module.UserDependentTime();
    }
    Properties data{{"time_since_startup", info.TimeSinceStartup}, {"sdk_init_time", info.InitTime}};
    // The waits of all modules are taken off the total: 5.0 with waits of 1.5 and 0.5 gives 3.0.
    if (userTime > 0) data.Set("sdk_init_time_no_user", info.InitTime - userTime);
    if (!modules.empty()) data.Set("modules_info", modules);
    _analytics.SendEvent("mv_sdk_init", data, FORCE);
}

void VantorAnalyticsUser::SendCmpClosed(const CmpInfo& info) {
    _analytics.SendEvent("cmp_choice",
                         {{"num", info.Num},
                          {"tcf_string", info.TcfString},
                          {"addtl_consents", info.AdditionalConsents},
                          {"time", CSharpUtility::ToStringInvariant(info.Time, 2, true)}},
                         FORCE);
}

// Not forced, unlike the choice itself in SendCmpClosed.
void VantorAnalyticsUser::SendTryShowUpdateCmp(int formNumber) {
    _analytics.SendEvent("cmp_update_try_show", {{"num", formNumber}});
}

void VantorAnalyticsConversion::SendConversion(const std::string& serviceName, const Properties& data) {
    Properties properties{{"_service", serviceName}};
    properties.SetAll(data);
    _analytics.SendEvent("conversion_info", properties, FORCE);
}

}  // namespace MorvaneSDK
