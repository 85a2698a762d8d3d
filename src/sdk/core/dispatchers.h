#pragma once

#include <functional>

#include "engine/scene/application.h"
#include "engine/scene/component.h"

namespace MorvaneSDK {

class MainThreadDispatcher : public engine::Component {
public:
    /// Safe from any thread. Actions run at the start of the next frame, in the order added.
    void Enqueue(std::function<void()> action) const { engine::Application::Current().Post(std::move(action)); }
};

/// The engine's notifications, for SDK services that are not components. As on a phone, the app has the focus
/// whenever it isn't paused.
class AppEventsDispatcher : public engine::Component {
public:
    bool IsPaused() const { return engine::Application::Current().IsPaused(); }
    bool IsFocused() const { return !IsPaused(); }

    engine::Event<bool> OnFocus;
    engine::Event<bool> OnPause;
    engine::Event<> OnDispatcherDestroy;

private:
    void ApplicationPaused(bool paused) override {
        OnFocus(!paused);
        OnPause(paused);
    }

    void Destroyed() override { std::exchange(OnDispatcherDestroy, {})(); }
};

}  // namespace MorvaneSDK
