#pragma once

#include <cstdint>
#include <string>

/// From this amount on, coins and dollars are shortened.
inline constexpr int SHORT_MONEY_FROM = 100000;

/// The short form, with at most two decimals: "123.46k", "2.5m". The suffix is chosen before rounding: "1000k".
std::string FormatMoney(std::int64_t value);
/// The whole number below `threshold`, the short form from there on.
std::string FormatAmount(std::int64_t value, int threshold = SHORT_MONEY_FROM);
