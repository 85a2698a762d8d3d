#pragma once

#include <string>

#include "sdk/core/properties.h"

namespace MorvaneSDK::JsonUtility {

/// Compact JSON in pure ASCII. A number that is not finite is written as null.
std::string Serialize(const Value& value);

}  // namespace MorvaneSDK::JsonUtility
