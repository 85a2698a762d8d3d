/*
 * Formats a wall-clock time as fixed-width text by splitting it into a calendar day and the time
 * since that day's midnight.
 */
#pragma once

#include <chrono>
#include <string>

#include <fmt/format.h>

#include "engine/core/clock.h"

namespace platform {

/// As "2025-06-02 12:00:00".
inline std::string TimeText(engine::WallTime time) {
    // Floor rounds down before 1970 too, so the clock part stays non-negative.
    const auto day = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day date(day);
    const std::chrono::hh_mm_ss clock(time - day);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count());
}

}  // namespace platform
