/*
 * Converts wall time to and from seconds and reads the system's clocks.
 */
#include "engine/core/clock.h"

#include <cmath>
#include <ctime>

namespace engine {

using namespace std::chrono;

double SecondsBetween(WallTime from, WallTime to) {
    const auto inMilliseconds = [](WallTime time) { return static_cast<double>(time.time_since_epoch().count()); };
    return (inMilliseconds(to) - inMilliseconds(from)) / 1000;
}

WallTime AddSeconds(WallTime time, double seconds) {
    // Rounds to the nearest millisecond: 0.0006 s adds 1 ms, 0.0004 s adds nothing.
    return time + milliseconds{std::llround(seconds * 1000)};
}

double SystemClock::Real() const {
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

WallTime SystemClock::Wall() const {
    // The system clock counts in UTC, so at an offset of 7200 s a reading of 10:00 becomes 12:00.
    return WallTime{duration_cast<milliseconds>(system_clock::now().time_since_epoch()) + UtcOffset()};
}

seconds SystemClock::UtcOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return seconds{local.tm_gmtoff};
}

}  // namespace engine
