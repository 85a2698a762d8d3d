#pragma once

#include <chrono>

namespace app {

/// Keeps the loop from running faster than a given rate.
class FramePacer {
public:
    /// Sleeps until the next frame is due. Time lost to a slow frame is not made up for with a burst.
    void WaitForNextFrame(double framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _due = Clock::now();
};

}  // namespace app
