#pragma once

#include <chrono>

namespace app {

/// Holds the loop to 60 frames a second, whatever the display's own rate.
class FramePacer {
public:
    /// Sleeps until the next frame is due. Time lost to a slow frame is not made up for with a burst.
    void WaitForNextFrame();

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _due = Clock::now();
};

}  // namespace app
