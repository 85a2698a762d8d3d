#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/ref.h"

namespace engine {

namespace detail {

struct Fiber;

enum class WaitKind { NextFrame, EndOfFrame, PhysicsStep, GameSeconds, RealSeconds, Condition };
void Suspend(std::coroutine_handle<> resumeAt, WaitKind kind, float seconds = 0,
             const std::function<bool()>* condition = nullptr);

struct PromiseBase {
    struct ReturnToCaller : std::suspend_always {
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> self) noexcept {
            return self.promise().caller;
        }
    };

    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { failure = std::current_exception(); }

    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;
};

template <class T>
struct Outcome : PromiseBase {
    void return_value(T value) { result = std::move(value); }
    std::optional<T> result;
};

template <>
struct Outcome<void> : PromiseBase {
    void return_void() {}
};

template <WaitKind KIND>
struct WaitFor : std::suspend_always {
    void await_suspend(std::coroutine_handle<> self) const { Suspend(self, KIND); }
};

template <WaitKind KIND>
struct WaitSeconds : std::suspend_always {
    explicit WaitSeconds(double seconds) : seconds(static_cast<float>(seconds)) {}
    void await_suspend(std::coroutine_handle<> self) const { Suspend(self, KIND, seconds); }
    float seconds;
};

}  // namespace detail

/// Work that is spread over frames and yields a `T`. It does nothing until it is started or awaited; an exception
/// passes to whoever awaits it, and at the top to the log.
/// Take parameters by value, since references don't survive a wait, and never capture in a lambda that is one.
template <class T>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::Outcome<T> {
        Task get_return_object() { return Task(Handle::from_promise(*this)); }
    };

    Task() = default;
    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Task& operator=(Task other) noexcept {
        std::swap(_handle, other._handle);
        return *this;
    }
    ~Task() {
        if (_handle) _handle.destroy();
    }

    bool await_ready() const noexcept { return !_handle; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) noexcept {
        _handle.promise().caller = caller;
        return _handle;
    }
    T await_resume() {
        if (_handle && _handle.promise().failure) std::rethrow_exception(_handle.promise().failure);
        if constexpr (!std::is_void_v<T>) {
            if (!_handle) throw std::logic_error("Awaited the result of an empty task");
            return std::move(*_handle.promise().result);
        }
    }

private:
    friend struct detail::Fiber;
    using Handle = std::coroutine_handle<promise_type>;

    explicit Task(Handle handle) : _handle(handle) {}

    Handle _handle;
};

/// A task without a result. See `Component::StartRoutine` and `StartTask`.
using Routine = Task<void>;

// What a routine can `co_await`, besides another routine and a `RoutineHandle`. Waits end after the frame's updates
// unless they say otherwise, and never in the frame in which they began.

using NextFrame = detail::WaitFor<detail::WaitKind::NextFrame>;
/// Ends once this frame has been drawn.
using EndOfFrame = detail::WaitFor<detail::WaitKind::EndOfFrame>;
/// Ends after the contacts of the next physics step.
using NextPhysicsStep = detail::WaitFor<detail::WaitKind::PhysicsStep>;
using Seconds = detail::WaitSeconds<detail::WaitKind::GameSeconds>;
using RealSeconds = detail::WaitSeconds<detail::WaitKind::RealSeconds>;

/// Tests its condition at once, passing without a wait if it holds, and then once a frame.
struct Until {
    std::function<bool()> condition;

    bool await_ready() const { return condition(); }
    void await_suspend(std::coroutine_handle<> self) const {
        detail::Suspend(self, detail::WaitKind::Condition, 0, &condition);
    }
    void await_resume() const {}
};

/// Watches or stops a started routine. Dropping the handle leaves the routine running.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    /// Harmless when it has ended. A routine that is stopped from inside goes on to its next wait and ends there.
    void Stop() const;
    /// Waits until the routine has ended, however it does.
    Until operator co_await() const;

private:
    friend class Scheduler;

    std::weak_ptr<detail::Fiber> _fiber;
};

/// Runs `routine` to its first wait and goes on with it for as long as `owner` exists, active or not.
RoutineHandle StartTask(const Referable& owner, Routine routine);
/// Starts a task that outlives everything but the application: it must own whatever it uses.
RoutineHandle StartDetachedTask(Routine routine);

}  // namespace engine
