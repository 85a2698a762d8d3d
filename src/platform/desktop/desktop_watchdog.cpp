/*
 * The main thread bumps a counter in each input phase, and a second thread checks that it keeps
 * moving. After each checkInterval that thread notes the count, then compares it in short steps
 * until it moves, the game pauses or the watch is stopped. Counter, pause flag and stall count are
 * atomic because they cross threads.
 */
#include "platform/desktop/desktop_watchdog.h"

#include <algorithm>

namespace platform {

using namespace engine;

DesktopWatchdog::DesktopWatchdog(Application& application) {
    application.On(Phase::Input, [this] { ++_heartbeat; });
    application.onPaused.Add([this](bool paused) {
        ++_heartbeat;
        _isPaused = paused;
    });
    application.onQuitting.Add([this] { _thread = {}; });
}

void DesktopWatchdog::Start(const Options& options) {
    _options = options;
    // Assigning an empty jthread stops and joins the old watch, so two never run at once.
    _thread = {};
    _thread = std::jthread([this, options](const std::stop_token& stop) { Watch(stop, options); });
}

void DesktopWatchdog::Watch(const std::stop_token& stop, Options options) {
    const int step = std::max(options.healthCheckTimeout, 1);
    while (Sleep(stop, options.checkInterval)) {
        const std::uint64_t lastBeat = _heartbeat;
        bool isStalled = false;
        for (std::int64_t silent = step; Sleep(stop, step) && _heartbeat == lastBeat && !_isPaused; silent += step) {
            // With steps of 100 and a checkTimeout of 250 the warning comes at 300, once per
            // stall.
            if (silent < options.checkTimeout || std::exchange(isStalled, true)) continue;
            Log::Warning("The main thread has not answered for {} ms", silent);
            ++_stalls;
        }
        if (isStalled && options.logLevel == 0 && !stop.stop_requested()) Log::Info("The main thread answers again");
    }
}

bool DesktopWatchdog::Sleep(const std::stop_token& stop, int milliseconds) {
    std::unique_lock lock(_mutex);
    return !_wake.wait_for(lock, stop, std::chrono::milliseconds(milliseconds), [&] { return stop.stop_requested(); });
}

}  // namespace platform
