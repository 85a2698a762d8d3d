#pragma once

#include <string>

#include "engine/core/event.h"
#include "sdk/ads/ad_types.h"

namespace MorvaneSDK {

class IAdvertisingManager;

/// All that the game needs of advertising. With advertising switched off, the requests only log, and their callbacks
/// are never called.
class MorvaneAdvertising {
public:
    /// Asking about a full-screen ad also reports to analytics that one was needed.
    static bool IsAdAvailable(AdType adType, const std::string& placement);

    /// The result comes when the ad has closed (`Success`, or `Skip` for a video left before its reward) or has failed
    /// to open (`Error`); at once when there is nothing to show (`NotAvailable`, `NoInternet`).
    static void ShowRewardVideo(const std::string& placement, const AdCallback& resultAction = {});
    static void ShowInterstitialVideo(const std::string& placement, const AdCallback& resultAction = {});

    /// A request that is granted holds until `HideBanner`; one that is refused is not remembered.
    static void DisplayBanner(const std::string& placement, const AdCallback& resultAction = {});
    static void HideBanner(const AdCallback& resultAction = {});

    /// For the rest of the run.
    static void LockAd(AdType adType, const std::string& reason);

    /// The placement of the last ad shown.
    static std::string RewardPlacement();
    static std::string InterstitialPlacement();

    static inline engine::StaticEvent<AdType> OnAdLoaded;
    static inline engine::StaticEvent<AdType> OnAdTryShow;
    static inline engine::StaticEvent<AdType> OnAdOpened;
    static inline engine::StaticEvent<AdType> OnAdClosed;
    static inline engine::StaticEvent<AdType> OnAdClicked;
    static inline engine::StaticEvent<AdType> OnAdShowFailed;
    /// Usually before the video closes, but a slow network's reward can come after.
    static inline engine::StaticEvent<> OnRewardedVideoAdRewarded;

    /// Makes the manager's steps the facade's events. For the advertising module, once it has started.
    static void Attach(IAdvertisingManager& manager);
};

}  // namespace MorvaneSDK
