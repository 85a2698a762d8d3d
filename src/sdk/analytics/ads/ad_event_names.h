/*
 * Holds the parameter keys and event names from which ad analytics events are built, and composes
 * an event's name from an ad type and a step. Senders share these constants so that a key is spelt
 * alike in all their events. Changing a string here changes what analytics receives.
 */
#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "sdk/ads/ad_types.h"

/// The words that the events of all ads share.
namespace MorvaneSDK::AdEventNames {

inline constexpr const char* MediationParameter = "med";
inline constexpr const char* NumberParameter = "num";
inline constexpr const char* RetryParameter = "retry";
inline constexpr const char* PlacementParameter = "placement";
inline constexpr const char* CreativeIdParameter = "creative_id";
inline constexpr const char* ErrorCodeParameter = "errcode";
inline constexpr const char* ErrorMessageParameter = "errtext";
inline constexpr const char* VisibilityParameter = "visible";
inline constexpr const char* IsAdCachedParameter = "ad_in_cache";
inline constexpr const char* AdNetworkParameter = "ad_network";

/// Those of the mediation's own start and of its custom adapters.
inline constexpr const char* InitEventName = "med_sdk_init";
inline constexpr const char* InitSuccessEventName = "med_sdk_init_success";
inline constexpr const char* InitFailEventName = "med_sdk_init_error";
inline constexpr const char* AdapterParameter = "adapter";
inline constexpr const char* TimeParameter = "time";
inline constexpr const char* VersionParameter = "ver";

// A type without a case of its own gets "unknown", so its events still go out, but they can't be
// told from those of another such type. The views point at literals and stay valid for the whole
// run.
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
    // For `Interstitial` and the step "request", `WordFor` gives "inter" and the result is
    // "ad_inter_request". Custom adapter events put "custom_" before it.
    return fmt::format("ad_{}_{}", WordFor(type), step);
}

}  // namespace MorvaneSDK::AdEventNames
