/*
 * Runs the game one frame at a time and frames the run with setup and teardown. `Frame` goes from
 * posted work and scene operations through physics steps, updates and late updates to cameras and
 * drawing, with the modules' hooks run by phase in between. Objects doomed on the way are
 * destroyed at fixed points, and their memory is freed at the end of the frame. A static pointer
 * marks the one running application.
 */
#include "engine/scene/application.h"

#include "engine/assets/project_settings.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace engine {
namespace {
Application* current = nullptr;
}

Application::Application(LaunchOptions options) : _options(std::move(options)) {
    if (current) throw std::logic_error("An application is running already");
    if (!_options.clock) throw std::logic_error("An application needs a clock");
    current = this;
    Time::Start(*_options.clock);
    Random() = RandomStream(_options.seed);
    Assets::SetRoots(_options.assetRoots);
    Register<ProjectSettings>();
}

Application::~Application() {
    Guarded(onQuitting);
    // Components hear of the end before anything is unloaded, so they can still reach each other.
    Broadcast([](Component& component) { component.ApplicationQuitting(); });
    Scenes::UnloadEverything();
    Scheduler::Current().StopAll();
    World::Current().FreeDestroyed();
    _hooks = {};
    {
        // Other threads may still be posting.
        const std::scoped_lock lock(_postedMutex);
        _posted.clear();
    }
    EndRun();
    // Comes last, so that callbacks run by the teardown can still call `Current`.
    current = nullptr;
}

Application& Application::Current() {
    if (!current) throw std::logic_error("No application is running");
    return *current;
}

void Application::On(Phase phase, std::function<void()> hook) {
    _hooks[static_cast<std::size_t>(phase)].push_back(std::move(hook));
}

void Application::Post(std::function<void()> work) {
    const std::scoped_lock lock(_postedMutex);
    _posted.push_back(std::move(work));
}

void Application::Frame(bool draw) {
    if (_paused) return;
    World& world = World::Current();
    Scheduler& scheduler = Scheduler::Current();

    Time::BeginFrame();
    RunPosted();
    Scenes::RunOperations();
    world.RunFirstFrames();
    Run(Phase::Input);
    while (Time::BeginStep()) RunPhysicsStep();

    world.RunUpdates();
    scheduler.Resume(Scheduler::Moment::AfterUpdate);
    Run(Phase::Tweens);
    Run(Phase::Animation);
    world.RunLateUpdates();
    world.DestroyDoomed();
    Run(Phase::AfterLateUpdate);

    // Cameras and drawing see positions between two physics steps. `Restore` takes them back
    // before end-of-frame routines and the next step read them.
    world.Interpolation().Apply(Time::StepFraction());
    Run(Phase::Cameras);
    Run(Phase::AfterCameras);
    if (draw) Run(Phase::Drawing);
    world.Interpolation().Restore();

    scheduler.Resume(Scheduler::Moment::EndOfFrame);
    world.FreeDestroyed();
}

void Application::SetPaused(bool paused) {
    // A call that doesn't change the state raises no event.
    if (std::exchange(_paused, paused) == paused) return;
    if (!paused) Time::SkipPause();
    Guarded([&] { onPaused(paused); });
    Broadcast([paused](Component& component) { component.ApplicationPaused(paused); });
}

void Application::Run(Phase phase) {
    for (const auto& hook : _hooks[static_cast<std::size_t>(phase)]) Guarded(hook);
}

void Application::RunPosted() {
    // Swapping the list out frees the lock before the work runs. Work that posts again therefore
    // doesn't deadlock, and its call waits for the next frame.
    std::vector<std::function<void()>> posted;
    {
        const std::scoped_lock lock(_postedMutex);
        posted.swap(_posted);
    }
    for (const auto& work : posted) Guarded(work);
}

void Application::RunPhysicsStep() {
    World& world = World::Current();
    world.Interpolation().BeginStep();
    world.RunPhysicsSteps();
    Run(Phase::Simulation);
    Scheduler::Current().Resume(Scheduler::Moment::AfterPhysicsStep);
    world.DestroyDoomed();
    Time::EndStep();
}

void Application::Broadcast(const std::function<void(Component&)>& call) {
    for (const Ref<Component>& component : Scenes::FindAll<Component>()) {
        // An earlier callback may have destroyed this component, and one whose `Created` hasn't
        // run isn't told.
        if (component && component->_created) component->Notify([&] { call(*component); });
    }
}

}  // namespace engine
