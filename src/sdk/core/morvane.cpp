/*
 * Brings the SDK up in two stages. Creation publishes the instance and binds the services that
 * need its owner; the start-up routine then runs the waiting installers, initializes the modules
 * and announces the end. Instance, logger, locator and ready flag share one per-run state, in
 * which the logger and the locator are made on first use.
 */
#include "sdk/core/morvane.h"

#include "sdk/core/app_state.h"
#include "sdk/core/core_installers.h"
#include "sdk/core/dispatchers.h"
#include "sdk/core/init_observer.h"
#include "sdk/core/modules_initializer.h"
#include "sdk/core/routine_runner.h"
#include "sdk/core/screen_services.h"
#include "sdk/web/web_presenter.h"

namespace MorvaneSDK {

using namespace engine;

namespace {

struct State {
    Ref<Morvane> instance;
    std::optional<Logger> logger;
    std::optional<ServiceLocator> locator;
    bool isInitialized = false;
};

PerRun<State> state;

void RaiseOnce(Event<>& event) {
    // A failing listener must not keep the game from starting.
    Guarded(event);
    event.Clear();
}

}  // namespace

Ref<Morvane> Morvane::Instance() {
    return state->instance;
}

bool Morvane::IsInitialized() {
    return state->isInitialized;
}

ServiceLocator& Morvane::ServiceLocator() {
    auto& locator = state->locator;
    // `emplace` stores the locator before `InstallCore` runs, so a nested call to this method
    // finds the same object instead of starting over.
    if (!locator) InstallCore(locator.emplace());
    return *locator;
}

Logger& Morvane::Logger() {
    auto& logger = state->logger;
    if (!logger) logger.emplace(Settings()._loggingSettings.CurrentLogLevel());
    return *logger;
}

IWebPresenter* Morvane::WebPresenter() {
    return Resolve<IWebPresenter>();
}

IModulesInitializer* Morvane::ModulesInitializer() {
    return Resolve<IModulesInitializer>();
}

void Morvane::Created() {
    state->instance = this;
    auto& locator = ServiceLocator();
    locator.Bind<Morvane>().FromInstance(state->instance);
    locator.Bind<MainThreadDispatcher>().FromInstance(Owner().Add<MainThreadDispatcher>());
    locator.Bind<ScreenUtility>().AsSingleton();
    locator.Bind<AppEventsDispatcher>().FromInstance(Owner().Add<AppEventsDispatcher>());
    locator.Bind<RoutineRunner>().FromInstance(Owner().Add<RoutineRunner>());
    locator.Bind<ScreenOrientationService>().FromInstance(Owner().Add<ScreenOrientationService>());
    // With the in-app presenter chosen, the contract stays free here. Binding the native one
    // anyway would block any later binding, since the first one wins.
    if (!Settings()._coreSettings._useInAppWebPresenter) {
        locator.Bind<IWebPresenter>().FromInstance(Owner().Add<NativeWebPresenter>());
    }
    AppState::Initialize();
    Owner().KeepAcrossLoads();
    // Raised last, so that listeners can already resolve what was bound above.
    OnInstanceCreated();
}

Routine Morvane::StartUp() {
    const auto observer = std::make_shared<InitObserver>();
    // Must be bound before the modules start: `InitializeAllModules` dereferences the observer
    // without a test.
    ServiceLocator().Bind<InitObserver>().FromInstance(observer);
    observer->InitStarted();
    // Comes before `ProcessInstallers`, so an installer that a listener adds now still takes part
    // in this start.
    RaiseOnce(OnInitializationStarted);

    ServiceLocator().ProcessInstallers();
    co_await ModulesInitializer()->InitializeAllModules();
    co_await EndOfFrame{};

    observer->InitCompleted();
    // Set before the event, so a listener that asks `IsInitialized` gets true.
    state->isInitialized = true;
    RaiseOnce(OnInitialized);
}

}  // namespace MorvaneSDK
