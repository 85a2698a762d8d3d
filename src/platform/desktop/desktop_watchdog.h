#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/scene/application.h"
#include "platform/stall_watchdog.h"

namespace platform {

/// A thread that logs a warning when frames stop coming. It never ends the game: on a desktop the player can.
class DesktopWatchdog : public IStallWatchdog {
public:
    explicit DesktopWatchdog(engine::Application& application);

    /// A later start replaces the earlier one.
    void Start(const Options& options) override;

    const std::optional<Options>& StartedWith() const { return _options; }
    int StallCount() const { return _stalls; }

private:
    void Watch(const std::stop_token& stop, Options options);
    /// False when the watch was ended meanwhile.
    bool Sleep(const std::stop_token& stop, int milliseconds);

    std::optional<Options> _options;
    std::atomic<std::uint64_t> _heartbeat = 0;
    std::atomic<bool> _isPaused = false;
    std::atomic<int> _stalls = 0;
    std::mutex _mutex;
    std::condition_variable_any _wake;
    std::jthread _thread;  ///< Last, so that it ends before what it uses.
};

}  // namespace platform
