#include "app/frame_pacer.h"

#include <algorithm>
#include <thread>

namespace app {
namespace {

constexpr std::chrono::nanoseconds FRAME_TIME(1'000'000'000 / 60);

}  // namespace

void FramePacer::WaitForNextFrame() {
    _due = std::max<Clock::time_point>(_due + FRAME_TIME, Clock::now());
    std::this_thread::sleep_until(_due);
}

}  // namespace app
