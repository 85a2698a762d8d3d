#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "sdk/ads/ad_types.h"

/// The words that the events of all ads share.
namespace MorvaneSDK::AdEventNames {

inline constexpr const char* MEDIATION = "med";
inline constexpr const char* NUMBER = "num";
inline constexpr const char* RETRY = "retry";
inline constexpr const char* PLACEMENT = "placement";
inline constexpr const char* CREATIVE_ID = "creative_id";
inline constexpr const char* ERROR_CODE = "errcode";
inline constexpr const char* ERROR_MESSAGE = "errtext";
inline constexpr const char* VISIBLE = "visible";

constexpr std::string_view WordFor(AdType type) {
    switch (type) {
        case AdType::RewardedVideo: return "reward";
        case AdType::Interstitial: return "inter";
        case AdType::Banner: return "banner";
        case AdType::InGameAds: return "ingameads";
        default: return "unknown";
    }
}

/// Such as "ad_reward_try_show".
inline std::string EventName(AdType type, std::string_view step) {
    return fmt::format("ad_{}_{}", WordFor(type), step);
}

}  // namespace MorvaneSDK::AdEventNames
