#pragma once

#include <functional>
#include <string>

#include "engine/engine.h"
#include "sdk/ads/ad_types.h"

/// The game's only door to advertising: paces the interstitials, pays for rewarded videos and shows the banner.
/// The first one outlives every scene; later copies destroy themselves.
class AdvertisingAdapter : public engine::Component {
public:
    static constexpr const char* BANNER_PLACEMENT = "main_screen";

    static void Describe(engine::Fields<AdvertisingAdapter>& fields);
    static engine::Ref<AdvertisingAdapter> Instance() { return _shared->instance; }

    /// Whether one was asked for. If so, `InterstitialAdClosed` or `InterstitialAdShowFail` follows.
    bool ShowInterstitial(const std::string& placement);
    /// Holds interstitials back for the next `InterTimer` seconds.
    void StartInterstitialTimer();
    static constexpr int InterTimer() { return 30; }
    static engine::WallTime TimeNextInterstitialAllowed() { return _shared->timeNextInterstitialAllowed; }

    /// `callback` runs once the video has been watched to its reward and closed, unless a later request replaces it;
    /// with the debug switch on, at once. The scene may be gone by then, so it must own what it pays.
    void ShowRewardedVideo(std::function<void()> callback, const std::string& placementName);
    bool IsRewardedVideoAvailable(const std::string& placement) const;
    /// Forgets the pending reward.
    void ResetCallback();

    /// Whether a banner has opened in this run.
    static bool BannerDisplaying() { return _shared->bannerDisplaying; }

    engine::Event<> InterstitialAdClosed;
    /// It failed to open, or broke off. The text is always empty.
    engine::Event<std::string> InterstitialAdShowFail;
    engine::Event<> RewardedVideoAdReward;  ///< Before the callback.
    engine::Event<> OnRewardedAdClosed;     ///< After the callback, and also when there was no reward.
    static inline engine::StaticEvent<> BannerDisplayed;

private:
    struct Shared {
        engine::Ref<AdvertisingAdapter> instance;
        engine::WallTime timeNextInterstitialAllowed = engine::WallTime::min();
        bool bannerDisplaying = false;
    };

    void Created() override;
    void BeforeFirstFrame() override;
    engine::Routine ConnectWhenReady();

    static bool MayShowInterstitial();
    void FailInterstitial();

    void RewardedVideoAdRewardedEvent();
    void RewardedVideoAdClosedEvent(MorvaneSDK::AdType adType);
    void InterstitialAdClosedEvent(MorvaneSDK::AdType adType);
    void InterstitialAdShowFailedEvent(MorvaneSDK::AdType adType);
    void MorvaneAdvertising_OnAdOpened(MorvaneSDK::AdType adType);

    static inline engine::PerRun<Shared> _shared;

    bool _rewardedResetsInterstitial = false;

    std::function<void()> _actionCallback;
    bool _successRewardedVideo = false;
    bool _awaitsInterstitial = false;
};
