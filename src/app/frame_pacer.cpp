/*
 * Sleeps until a due time that moves on by one frame per call, or not at all when already late.
 */
#include "app/frame_pacer.h"

#include <algorithm>
#include <thread>

namespace app {

void FramePacer::WaitForNextFrame(double framesPerSecond) {
    // Zero or less means no limit.
    if (framesPerSecond <= 0) return;
    const std::chrono::duration<double> frameTime(1 / framesPerSecond);
    _due = std::max(_due + std::chrono::duration_cast<Clock::duration>(frameTime), Clock::now());
    std::this_thread::sleep_until(_due);
}

}  // namespace app
