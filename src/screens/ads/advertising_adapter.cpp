/*
 * Turns the SDK's ad events into the game's own and keeps the state needed between request and
 * outcome. The first instance connects once the SDK is initialised. An interstitial must pass the
 * checks on debug switch, level and time before it is requested. A rewarded video takes two
 * events: the reward sets a flag, and the close reads it and runs the stored callback.
 */
#include "screens/ads/advertising_adapter.h"

#include "foundation/saves/saves.h"
#include "foundation/startup/game_settings_manager.h"
#include "sdk/ads/morvane_advertising.h"
#include "sdk/core/morvane.h"

using namespace engine;
using MorvaneSDK::AdActionResultType;
using MorvaneSDK::AdType;
using MorvaneSDK::MorvaneAdvertising;

void AdvertisingAdapter::Describe(Fields<AdvertisingAdapter>& fields) {
    fields.Add("_rewardedResetsInterstitial", &AdvertisingAdapter::_rewardedResetsInterstitial);
}

void AdvertisingAdapter::Created() {
    if (Instance()) return Owner().Destroy();
    _shared->instance = this;
    Owner().KeepAcrossLoads();
}

void AdvertisingAdapter::BeforeFirstFrame() {
    // A later copy must not subscribe, or SDK events would be handled twice.
    if (Instance().Get() == this) StartRoutine(ConnectWhenReady());
}

Routine AdvertisingAdapter::ConnectWhenReady() {
    co_await Until{[] { return MorvaneSDK::Morvane::IsInitialized(); }};
    MorvaneAdvertising::OnAdClosed.Add(this, &AdvertisingAdapter::RewardedVideoAdClosedEvent);
    MorvaneAdvertising::OnRewardedVideoAdRewarded.Add(this, &AdvertisingAdapter::RewardedVideoAdRewardedEvent);
    MorvaneAdvertising::OnAdClosed.Add(this, &AdvertisingAdapter::InterstitialAdClosedEvent);
    MorvaneAdvertising::OnAdShowFailed.Add(this, &AdvertisingAdapter::InterstitialAdShowFailedEvent);
    MorvaneAdvertising::OnAdOpened.Add(this, &AdvertisingAdapter::MorvaneAdvertising_OnAdOpened);
    // Comes after the subscriptions, so that the banner's opening is heard.
    MorvaneAdvertising::DisplayBanner(BANNER_PLACEMENT);
}

bool AdvertisingAdapter::MayShowInterstitial() {
    if (Saves::ForceRewardedAds.Value() != 0) return false;
    // A gym battle has no settings manager, and comes long after the first levels.
    const auto settings = ShimraManager::GameSettingsManager::Instance();
    // With an `AdsWatchLevel` of 3, two completed levels are too few and three are enough.
    if (settings && Saves::LevelComplete.Value() < settings->GameSettings()->AdsWatchLevel()) return false;
    return Time::Wall() > TimeNextInterstitialAllowed();
}

bool AdvertisingAdapter::ShowInterstitial(const std::string& placement) {
    if (!MayShowInterstitial() || !MorvaneAdvertising::IsAdAvailable(AdType::Interstitial, placement)) return false;
    // Set before the SDK is called, so that a failure reported during that call still counts.
    _awaitsInterstitial = true;
    // The SDK has no event for an ad that opens and then breaks off: only this result tells of it.
    const auto ended = [this](AdActionResultType result) {
        if (result != AdActionResultType::Success && result != AdActionResultType::Skip) FailInterstitial();
    };
    MorvaneAdvertising::ShowInterstitialVideo(placement, WhileAlive(*this, ended));
    return true;
}

void AdvertisingAdapter::StartInterstitialTimer() {
    _shared->timeNextInterstitialAllowed = AddSeconds(Time::Wall(), InterTimer());
}

void AdvertisingAdapter::InterstitialAdClosedEvent(AdType adType) {
    if (adType != AdType::Interstitial) return;
    // Cleared so that a late failure result can't report this ad a second time.
    _awaitsInterstitial = false;
    // The wait counts from the close, so time spent watching doesn't shorten it.
    StartInterstitialTimer();
    InterstitialAdClosed();
}

void AdvertisingAdapter::InterstitialAdShowFailedEvent(AdType adType) {
    if (adType == AdType::Interstitial) FailInterstitial();
}

void AdvertisingAdapter::FailInterstitial() {
    // A failure may arrive through the event and through the result callback. The first clears the
    // flag, and the second then stays silent.
    if (std::exchange(_awaitsInterstitial, false)) InterstitialAdShowFail("");
}

void AdvertisingAdapter::ShowRewardedVideo(std::function<void()> callback, const std::string& placementName) {
    if (Saves::ForceRewardedAds.Value() != 0) {
        // Pays without a video: no rewarded event is raised, and a callback already pending is
        // left in place.
        if (callback) callback();
        return;
    }
    // A reward left over from an earlier video must not pay for this one.
    _successRewardedVideo = false;
    _actionCallback = std::move(callback);
    MorvaneAdvertising::ShowRewardVideo(placementName);
}

bool AdvertisingAdapter::IsRewardedVideoAvailable(const std::string& placement) const {
    return MorvaneAdvertising::IsAdAvailable(AdType::RewardedVideo, placement);
}

void AdvertisingAdapter::ResetCallback() {
    _actionCallback = {};
    _successRewardedVideo = false;
}

void AdvertisingAdapter::RewardedVideoAdRewardedEvent() {
    // Only notes the reward; the callback waits for the close.
    _successRewardedVideo = true;
    RewardedVideoAdReward();
}

void AdvertisingAdapter::RewardedVideoAdClosedEvent(AdType adType) {
    // The close event is shared with interstitials, which have their own handler.
    if (adType != AdType::RewardedVideo) return;
    // Taken first, since whoever hears of the close may ask for the next video.
    const auto callback = std::exchange(_actionCallback, {});
    // Reads and resets the flag together, so one reward pays once. A video closed early skips the
    // callback.
    if (std::exchange(_successRewardedVideo, false)) {
        if (_rewardedResetsInterstitial) StartInterstitialTimer();
        if (callback) Notify(callback);
    }
    OnRewardedAdClosed();
}

void AdvertisingAdapter::MorvaneAdvertising_OnAdOpened(AdType adType) {
    if (adType != AdType::Banner) return;
    // Set before the event, so a listener that asks `BannerDisplaying` gets true.
    _shared->bannerDisplaying = true;
    BannerDisplayed();
}
