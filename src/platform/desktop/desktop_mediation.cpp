/*
 * Plays the part of an ad network with local house ads, and outcomes scripts how each format
 * fares. Load queues Fill, which puts an ad in the format's slot or reports a failure. Show takes
 * that ad out again and hands it to Play, a coroutine that raises the callbacks from display to
 * close. Banners run apart from this: CreateBanner starts one endless cycle of fills, while
 * ShowBanner and HideBanner only switch the overlay that the cycle waits for.
 */
#include "platform/desktop/desktop_mediation.h"

#include "platform/desktop/overlay.h"

namespace platform {

using namespace engine;

namespace {

constexpr int NO_FILL = 204;
constexpr int DISPLAY_FAILED = -4205;
constexpr float SCRIPTED_SKIP_DELAY = 0.5f;

AdInfo NewAd(AdFormat format, const std::string& adUnitId, int number) {
    // Indexed by the format's numeric value, so the names must stand in the order of the
    // enumerators.
    constexpr const char* FORMAT_NAMES[] = {"BANNER", "INTER", "REWARDED"};
    // House ads earn nothing.
    return {.adUnitId = adUnitId,
            .adFormat = FORMAT_NAMES[static_cast<int>(format)],
            .networkName = "House",
            .networkPlacement = "house",
            .creativeId = fmt::format("house_{}", number)};
}

}  // namespace

void DesktopMediation::Initialize(const Options& options, const std::vector<std::string>& adUnitIds) {
    Record("Initialize", options.hasUserConsent, options.isAgeRestrictedUser, options.doNotSell, adUnitIds);
    Later([this] { OnSdkInitialized(!failsToStart); });
}

void DesktopMediation::SetLocalExtraParameter(const std::string& adUnitId, const std::string& key, const std::string&) {
    Record("SetLocalExtraParameter", adUnitId, key);
}

void DesktopMediation::Load(AdFormat format, const std::string& adUnitId) {
    Record("Load", EnumName(format), adUnitId);
    Later([=, this] { Fill(format, adUnitId); });
}

bool DesktopMediation::Fill(AdFormat format, const std::string& adUnitId) {
    Slot& slot = _slots[format];
    // A scripted NoFill goes before a network error. Looking up a format that was never set adds
    // it as Filled, the enumerator with value zero. A failed load leaves an ad that was loaded
    // earlier in its slot.
    if (const auto error = outcomes[format] == AdOutcome::NoFill ? ClientError{NO_FILL, "No fill"} : NetworkError()) {
        slot.callbacks.OnLoadFailed(*error);
        return false;
    }
    const AdInfo ad = NewAd(format, adUnitId, ++_creativesServed);
    // Stored before the callback, so that a listener which calls IsReady or Show at once finds the
    // ad.
    slot.loaded = ad;
    slot.callbacks.OnLoaded(ad);
    return true;
}

bool DesktopMediation::IsReady(AdFormat format, const std::string& adUnitId) const {
    const auto slot = _slots.find(format);
    if (slot == _slots.end()) return false;
    const auto& loaded = slot->second.loaded;
    // A format holds one ad at a time, so loading a second unit makes the first one not ready.
    return loaded && loaded->adUnitId == adUnitId;
}

void DesktopMediation::Show(AdFormat format, const std::string& adUnitId, const std::string& placement) {
    Record("Show", EnumName(format), adUnitId, placement);
    // Emptying the slot here makes IsReady false at once and lets one load serve one show. With
    // nothing loaded, Play still runs and reports the failure.
    StartDetachedTask(Play(format, std::exchange(_slots[format].loaded, std::nullopt), placement));
}

Routine DesktopMediation::Play(AdFormat format, std::optional<AdInfo> loaded, std::string placement) {
    // The reference must survive the waits below. It does, since adding to a map doesn't move its
    // other elements.
    AdCallbacks& callbacks = Callbacks(format);
    const AdOutcome outcome = outcomes[format];
    const bool isRewarded = format == AdFormat::Rewarded;
    AdInfo ad = loaded.value_or(AdInfo());
    ad.placement = placement;

    // The screen goes up at once, so that no tap reaches the game in between.
    const bool canShow = loaded && outcome != AdOutcome::DisplayFailed && !_fullScreenAd;
    // A show requested while another ad is up gets no screen and ends in OnDisplayFailed. No line
    // resets _fullScreenAd, so the next show depends on the Ref testing false once its screen is
    // destroyed.
    const Ref<HouseAd> screen = canShow ? OpenOverlay<HouseAd>("house_ad") : nullptr;
    if (screen) {
        _fullScreenAd = screen;
        screen->Begin(isRewarded ? REWARDED_LENGTH : INTERSTITIAL_LENGTH, isRewarded, _creativesServed);
        screen->OnClicked.Add([&callbacks, ad] { callbacks.OnClicked(ad); });
    }
    // Failure waits for the next frame just as success does, so listeners hear of both in the same
    // way.
    co_await NextFrame{};
    if (!screen) {
        callbacks.OnDisplayFailed(ad, {DISPLAY_FAILED, "The ad could not be displayed"});
        co_return;
    }

    // A listener that fails must not leave the ad on screen for ever.
    Guarded([&] { callbacks.OnDisplayed(ad); });
    // Guarded apart from OnDisplayed, so a failure there doesn't lose the revenue report.
    Guarded([&] { callbacks.OnRevenuePaid(ad); });
    if (isRewarded && outcome == AdOutcome::Skipped) {
        co_await RealSeconds{SCRIPTED_SKIP_DELAY};
        screen->Skip();
    }
    while (!screen->IsOver()) co_await NextFrame{};

    const bool isEarned = isRewarded && !screen->WasSkipped();
    // The screen goes before the reward and close callbacks, so that a listener can show the next
    // ad from either. WasSkipped has to be read before this.
    screen->Owner().DestroyNow();
    if (isEarned && outcome != AdOutcome::LateReward) Guarded([&] { callbacks.OnRewardReceived(ad); });
    callbacks.OnHidden(ad);
    if (isEarned && outcome == AdOutcome::LateReward) {
        co_await RealSeconds{lateRewardDelay};
        callbacks.OnRewardReceived(ad);
    }
}

void DesktopMediation::CreateBanner(const std::string& adUnitId, BannerPosition position) {
    Record("CreateBanner", adUnitId, EnumName(position));
    _bannerPosition = position;
    // A second call only changes the position. The running cycle keeps the ad unit it was started
    // with.
    if (!_bannerCycle.IsRunning()) _bannerCycle = StartDetachedTask(RunBanner(adUnitId));
}

// Each round fills, retrying every RETRY_DELAY seconds, then waits until the banner is visible.
// The refresh time runs on while the banner is hidden, but the next fill waits until it is visible
// again.
Routine DesktopMediation::RunBanner(std::string adUnitId) {
    co_await NextFrame{};
    for (int creative = 0;; ++creative) {
        while (!Fill(AdFormat::Banner, adUnitId)) co_await RealSeconds{RETRY_DELAY};
        while (!IsBannerOnScreen()) co_await NextFrame{};
        _banner->ShowCreative(creative);
        // Paid once for each creative that is shown, not for each fill.
        Callbacks(AdFormat::Banner).OnRevenuePaid(BannerInfo());
        co_await RealSeconds{BANNER_REFRESH};
        while (!IsBannerOnScreen()) co_await NextFrame{};
    }
}

AdInfo DesktopMediation::BannerInfo() {
    AdInfo ad = _slots[AdFormat::Banner].loaded.value_or(AdInfo());
    ad.placement = _bannerPlacement;
    return ad;
}

void DesktopMediation::SetBannerPlacement(const std::string& adUnitId, const std::string& placement) {
    Record("SetBannerPlacement", adUnitId, placement);
    _bannerPlacement = placement;
}

void DesktopMediation::SetBannerBackgroundColor(const std::string& adUnitId, const Color& color) {
    Record("SetBannerBackgroundColor", adUnitId);
    _bannerColor = color;
}

void DesktopMediation::ShowBanner(const std::string& adUnitId) {
    Record("ShowBanner", adUnitId);
    if (!_banner) {
        _banner = OpenOverlay<HouseBanner>("house_banner");
        // The empty Ref makes the next ShowBanner try again.
        if (!_banner) return;
        _banner->OnClicked.Add([this] { Callbacks(AdFormat::Banner).OnClicked(BannerInfo()); });
    }
    // Position and colour reach the overlay only here, so a change made while the banner is up
    // waits for the next ShowBanner.
    _banner->Place(_bannerPosition, _bannerColor);
    _banner->Owner().SetActive(true);
}

void DesktopMediation::HideBanner(const std::string& adUnitId) {
    Record("HideBanner", adUnitId);
    if (_banner) _banner->Owner().SetActive(false);
}

}  // namespace platform
