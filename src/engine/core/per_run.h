#pragma once

#include <utility>

namespace engine {

namespace detail {
void AtEndOfRun(void* state, void (*reset)(void* state));
}

/// Drops all per-run state, newest first. The application calls this as its last act.
void EndRun();

/// The one way to hold static state: made on first use and gone when the application ends, so that a test can
/// relaunch the game inside one process. Main thread only.
template <class T>
class PerRun {
public:
    constexpr PerRun() = default;
    PerRun(const PerRun&) = delete;
    PerRun& operator=(const PerRun&) = delete;

    T& operator*() {
        if (!_value) Make();
        return *_value;
    }
    T* operator->() { return &**this; }

    /// Whether anything has used the value in this run.
    bool Exists() const { return _value != nullptr; }

private:
    void Make() {
        _value = new T();
        detail::AtEndOfRun(this, [](void* self) { delete std::exchange(static_cast<PerRun*>(self)->_value, nullptr); });
    }

    T* _value = nullptr;
};

}  // namespace engine
