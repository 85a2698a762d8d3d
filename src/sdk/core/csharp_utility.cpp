/*
 * Rounds and formats numbers, and puts properties in a fixed order that ignores case. Formatting
 * can round first, so that ties are settled here and not by the formatter. The sort works on a
 * copy and leaves its input as it was.
 */
#include "sdk/core/csharp_utility.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/format.h"

namespace MorvaneSDK::CSharpUtility {

// Scales, rounds to a whole number and scales back. In the default rounding mode 0.125 to two
// places becomes 12.5, then 12, then 0.12, while 0.375 becomes 0.38.
double RoundToDecimal(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::nearbyint(value * scale) / scale;
}

std::string ToStringInvariant(double value, int decimals, bool roundFirst) {
    // A negative count is treated as 0, for the rounding as well as the formatting.
    decimals = std::max(decimals, 0);
    return engine::FormatFixed(roundFirst ? RoundToDecimal(value, decimals) : value, decimals);
}

namespace {

/// Folds to upper case, as an ordinal comparison that ignores case does: "_" then sorts after the letters.
char FoldCase(char letter) {
    return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

bool ComesBeforeIgnoringCase(const std::string& left, const std::string& right) {
    const auto folded = [](char a, char b) {
        // Compared as unsigned, so bytes above ASCII sort after it even where char is signed.
        return static_cast<unsigned char>(FoldCase(a)) < static_cast<unsigned char>(FoldCase(b));
    };
    if (std::lexicographical_compare(left.begin(), left.end(), right.begin(), right.end(), folded)) return true;
    if (std::lexicographical_compare(right.begin(), right.end(), left.begin(), left.end(), folded)) return false;
    // Reached only when the folded keys are equal. It gives such keys a fixed order, "A" before
    // "a".
    return left < right;
}

}  // namespace

Properties ToSortedDictionary(const Properties& properties) {
    std::vector<Properties::Entry> entries(properties.begin(), properties.end());
    std::ranges::sort(entries, ComesBeforeIgnoringCase, &Properties::Entry::first);
    Properties sorted;
    // The order survives only if Properties keeps its entries in the order they were set.
    for (auto& [key, value] : entries) sorted.Set(std::move(key), std::move(value));
    return sorted;
}

bool IsBlank(std::string_view text) {
    return engine::Trim(text).empty();
}

}  // namespace MorvaneSDK::CSharpUtility
