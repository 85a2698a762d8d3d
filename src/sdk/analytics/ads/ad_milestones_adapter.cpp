/*
 * Sends an event with the count in its name at every fifth full view, up to a separate limit for
 * rewarded videos and interstitials. The adapter keeps no count of its own but reads it from the
 * ads service when a report arrives.
 */
#include "sdk/analytics/ads/ad_milestones_adapter.h"

#include "engine/core/format.h"
#include "sdk/core/logger.h"

namespace MorvaneSDK {
namespace {

constexpr int VIEWS_PER_MILESTONE = 5;
constexpr int LAST_REWARDED_MILESTONE = 20;
constexpr int LAST_INTERSTITIAL_MILESTONE = 25;

}  // namespace

void AdMilestonesAdapter::SendAdFullyWatched(const MediationAdActionParams& ad) {
    if (ad.adType == AdType::RewardedVideo) {
        SendMilestone(ad.adType, "af_ad_reward", LAST_REWARDED_MILESTONE);
    } else if (ad.adType == AdType::Interstitial) {
        SendMilestone(ad.adType, "af_ad_interstitial", LAST_INTERSTITIAL_MILESTONE);
    } else {
        // Banners would end here too, since `Install` registers the adapter for all three types.
        LogWarning("{}: Not supported AdType ({})", engine::TypeName(typeid(*this)), engine::EnumName(ad.adType));
    }
}

void AdMilestonesAdapter::SendMilestone(AdType type, std::string_view eventName, int lastCount) const {
    const int count = _ads.GetFullViewsCount(type);
    // With the rewarded limit of 20, a count of 10 sends "af_ad_reward10"; 7 isn't a multiple of
    // five, and 25 is past the limit.
    if (count > lastCount || count % VIEWS_PER_MILESTONE != 0) return;
    _analytics.SendEvent(fmt::format("{}{}", eventName, count));
}

}  // namespace MorvaneSDK
