#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "sdk/core/logger.h"
#include "sdk/core/service_locator.h"
#include "sdk/core/settings.h"

namespace MorvaneSDK {

class IModulesInitializer;
class IWebPresenter;

inline constexpr const char* SDK_VERSION = "1.22.29";

/// Stands for the SDK in the calls by which the game configures it.
struct Configuration {};

/// The SDK's root. It sits in the first scene, lasts for the run, and starts the modules one after the other: the
/// consent screens first, so that nothing is sent before the user has seen them.
class Morvane : public engine::Component {
public:
    static engine::Ref<Morvane> Instance();
    static bool IsInitialized();

    static MorvaneSDK::ServiceLocator& ServiceLocator();
    static MorvaneSDK::Settings& Settings() { return MorvaneSDK::Settings::Instance(); }
    static MorvaneSDK::Configuration Configuration() { return {}; }
    /// Its level is fixed on first use.
    static MorvaneSDK::Logger& Logger();
    static IWebPresenter* WebPresenter();
    static IModulesInitializer* ModulesInitializer();

    static inline engine::StaticEvent<> OnInstanceCreated;
    /// These two are raised once and emptied: whoever may come later asks `IsInitialized`.
    static inline engine::StaticEvent<> OnInitializationStarted;
    static inline engine::StaticEvent<> OnInitialized;

private:
    void Created() override;
    void BeforeFirstFrame() override { StartRoutine(StartUp()); }
    engine::Routine StartUp();
};

/// The SDK's service for a contract, or nothing when none is bound.
template <class Contract>
Contract* Resolve() {
    return Morvane::ServiceLocator().Resolve<Contract>();
}

}  // namespace MorvaneSDK
