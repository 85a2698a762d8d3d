/*
 * Measures how long the SDK's start-up takes, as a whole, by module and by single service.
 * InitStarted sets the zero point, the modules and services report their times in between, and
 * InitCompleted sends listeners a copy of what has been gathered. A service that reports after
 * that is still recorded, but isn't in the data already sent.
 */
#include "sdk/core/init_observer.h"

#include "engine/core/time.h"
#include "sdk/core/logger.h"

namespace MorvaneSDK {

// Adds up only the records flagged as waiting for the user: 2.0 flagged and 0.5 not gives 2.0.
float ModuleInfo::UserDependentTime() const {
    float total = 0;
    for (const TimeRecord& record : Records) total += record.IsUserDependent ? record.Time : 0;
    return total;
}

float InitObserver::CurrentTime() {
    return engine::Time::Real();
}

void InitObserver::InitStarted() {
    LogInfo("Start MorvaneSDK initialization");
    _timeSinceStartup = CurrentTime();
}

void InitObserver::InitCompleted() {
    MorvaneInitInfo info{.TimeSinceStartup = _timeSinceStartup, .InitTime = CurrentTime() - _timeSinceStartup};
    // The map is ordered by ModuleType, so modules appear in that order and not in the order they
    // finished.
    for (const auto& [type, module] : _modules) info.ModuleInfos.push_back(module);
    LogInfo("MorvaneSDK initialization time {}", info.InitTime);
    OnInitDataReady(info);
}

void InitObserver::SetModuleInitTime(ModuleType module, float startTime) {
    ModuleInfo& info = InfoOf(module);
    info.InitTime = CurrentTime() - startTime;
    LogInfo("{} Initialization time: (+{}) {}", info.Name, info.InitTime, CurrentTime());
}

void InitObserver::SetModuleUnitInitTime(ModuleType module, const std::string& name, float startTime,
                                         bool isUserDependent) {
    ModuleInfo& info = InfoOf(module);
    const float duration = CurrentTime() - startTime;
    info.Records.push_back({isUserDependent, name, duration});
    LogInfo("{} time in {} (+{}) {}", name, info.Name, duration, CurrentTime());
}

// Call before the service starts: its start event sets the time that the duration is counted from,
// which is 0 until then. The handlers keep `this`, so the observer must outlive the service's
// events.
void InitObserver::SubscribeToInitializer(IInitializable& service, ModuleType module, const std::string& serviceName) {
    // A service still being timed is not subscribed twice, which would run the handlers twice.
    if (!_initializers.try_emplace(&service, serviceName, module).second) return;
    service.OnServiceInitializationStart.Add([this](IInitializable& started) {
        const auto info = _initializers.find(&started);
        if (info != _initializers.end()) info->second.InitStartTime = CurrentTime();
    });
    service.OnServiceInitialized.Add([this](IInitializable& reporter, InitializationStatus status) {
        if (status == InitializationStatus::None) return;
        // Taking the entry out makes the first real report the only one recorded. A status of None
        // leaves it waiting.
        if (const auto info = _initializers.extract(&reporter)) {
            SetModuleUnitInitTime(info.mapped().module, info.mapped().Name, info.mapped().InitStartTime, false);
        }
    });
}

// Creates the module on first use. References into a map stay valid as others are added.
ModuleInfo& InitObserver::InfoOf(ModuleType module) {
    return _modules.try_emplace(module, engine::EnumName(module) + "Module").first->second;
}

}  // namespace MorvaneSDK
