#pragma once

#include <functional>

#include "engine/core/enum.h"

namespace MorvaneSDK {

/// Settings hold sets of these as bits.
NAMED_ENUM(AdType, None = 0, RewardedVideo = 1, Interstitial = 2, Banner = 4, InGameAds = 8);

NAMED_ENUM(AdActionResultType, Error = 0, Success = 1, Skip = 2, NoInternet = 3, NotAvailable = 4, Unknown = -1);

/// Told how a request ended. May be empty.
using AdCallback = std::function<void(AdActionResultType)>;

inline void Answer(const AdCallback& callback, AdActionResultType result) {
    if (callback) callback(result);
}

}  // namespace MorvaneSDK
