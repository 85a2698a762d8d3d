#pragma once

#include <map>
#include <string>
#include <vector>

#include "sdk/core/initializable.h"

namespace MorvaneSDK {

struct TimeRecord {
    bool IsUserDependent = false;  ///< Spent waiting for the user.
    std::string Name;
    float Time = 0;
};

struct ModuleInfo {
    float UserDependentTime() const;

    std::string Name;
    float InitTime = 0;
    std::vector<TimeRecord> Records;
};

struct MorvaneInitInfo {
    float TimeSinceStartup = 0;  ///< When the SDK's start-up began.
    float InitTime = 0;
    std::vector<ModuleInfo> ModuleInfos;
};

/// Times the SDK's start-up, module by module, in real seconds since launch.
class InitObserver {
public:
    static float CurrentTime();

    void InitStarted();
    void InitCompleted();

    void SetModuleInitTime(ModuleType module, float startTime);
    void SetModuleUnitInitTime(ModuleType module, const std::string& name, float startTime, bool isUserDependent);
    /// Records how long the service takes from its start to its first report.
    void SubscribeToInitializer(IInitializable& service, ModuleType module, const std::string& serviceName);

    engine::Event<const MorvaneInitInfo&> OnInitDataReady;

private:
    struct InitializerInfo {
        std::string Name;
        ModuleType module;
        float InitStartTime = 0;
    };

    ModuleInfo& InfoOf(ModuleType module);

    float _timeSinceStartup = 0;
    std::map<ModuleType, ModuleInfo> _modules;
    std::map<const IInitializable*, InitializerInfo> _initializers;
};

}  // namespace MorvaneSDK
