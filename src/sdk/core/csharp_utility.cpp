#include "sdk/core/csharp_utility.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/format.h"

namespace MorvaneSDK::CSharpUtility {

double RoundToDecimal(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::nearbyint(value * scale) / scale;
}

std::string ToStringInvariant(double value, int decimals, bool roundFirst) {
    decimals = std::max(decimals, 0);
    return engine::FormatFixed(roundFirst ? RoundToDecimal(value, decimals) : value, decimals);
}

Properties ToSortedDictionary(const Properties& properties) {
    std::map<std::string, Properties::Entry> byKey;
    for (const auto& entry : properties)
        byKey.try_emplace(engine::ToLower(entry.first), entry).first->second.second = entry.second;
    Properties sorted;
    for (auto& [lowerKey, entry] : byKey) sorted.Set(std::move(entry.first), std::move(entry.second));
    return sorted;
}

bool IsBlank(std::string_view text) {
    return engine::Trim(text).empty();
}

}  // namespace MorvaneSDK::CSharpUtility
