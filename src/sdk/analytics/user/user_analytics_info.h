#pragma once

#include <cstdint>

#include "sdk/core/properties.h"

namespace MorvaneSDK {

/// The description of the device that every launch reports.
class UserAnalyticsInfo {
public:
    /// Notes the free memory now, before the game has loaded its share.
    UserAnalyticsInfo();

    /// Nearly all values are text, numbers too.
    Properties ToDictionary() const;

private:
    std::uint64_t _ramFreeSize;
};

}  // namespace MorvaneSDK
