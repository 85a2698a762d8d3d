/*
 * Scales an amount down by thousands and adds the matching suffix.
 */
#include "foundation/utils/money_format.h"

#include <array>

#include "engine/core/format.h"

namespace {

constexpr std::array SUFFIXES{"", "k", "m", "b", "t", "q"};
constexpr std::int64_t THOUSAND = 1000;

}  // namespace

std::string FormatMoney(std::int64_t value) {
    // Negative amounts, however large, also leave here in full.
    if (value < THOUSAND) return std::to_string(value);
    size_t suffix = 0;
    std::int64_t unit = 1;
    // Runs at least once, so `unit / 200` below is never zero. For 2500000 the unit stops at
    // 1000000 with "m", 250 hundredths follow, and the result is "2.5m".
    while (suffix + 1 < SUFFIXES.size() && value / unit >= THOUSAND) {
        unit *= THOUSAND;
        ++suffix;
    }
    // Rounded in whole numbers, where a half is exactly a half.
    const std::int64_t hundredths = (value / (unit / 200) + 1) / 2;
    return engine::FormatTrimmed(static_cast<double>(hundredths) / 100, 2) + SUFFIXES[suffix];
}

std::string FormatAmount(std::int64_t value, int threshold) {
    return value >= threshold ? FormatMoney(value) : std::to_string(value);
}
