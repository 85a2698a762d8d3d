#pragma once

#include <string>
#include <string_view>

#include "sdk/core/properties.h"

/// Numbers and texts in the forms that the analytics services expect.
namespace MorvaneSDK::CSharpUtility {

/// Ties go to the even digit.
double RoundToDecimal(double value, int decimals);
/// With exactly that many decimals and a point, whatever the locale.
std::string ToStringInvariant(double value, int decimals, bool roundFirst);

/// By key, folded to upper case; keys that differ only in case are both kept, in ordinal order.
Properties ToSortedDictionary(const Properties& properties);

bool IsBlank(std::string_view text);

}  // namespace MorvaneSDK::CSharpUtility
