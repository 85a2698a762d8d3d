/*
 * Plays whole ad sessions against a simulated mediation and checks what the game hears, what is on
 * screen and when ads load again. A test sets how the network or bidder behaves before StartSdk,
 * because loading begins there, then asks for an ad through MorvaneAdvertising and lets time run.
 * Events of full-screen ads and result callbacks land in one shared list, so their order relative
 * to each other is checked too.
 */
#include "platform/desktop/desktop_ad_networks.h"
#include "sdk/ads/advertising_manager.h"
#include "sdk/ads/morvane_advertising.h"
#include "sdk/consent/morvane_privacy_policy.h"
#include "sdk/sdk_test.h"

using namespace engine;
using namespace MorvaneSDK;
using platform::AdFormat;
using platform::AdOutcome;
using testing::ElementsAre;

namespace {

class AdvertisingTest : public SdkTest {
protected:
    /// Notes what the game hears of full-screen ads in `heard`.
    void Listen() {
        heard.clear();
        const auto note = [this](const char* what) {
            return [this, what](AdType type) {
                if (type != AdType::Banner) heard.emplace_back(what);
            };
        };
        MorvaneAdvertising::OnAdTryShow.Add(note("try"));
        MorvaneAdvertising::OnAdOpened.Add(note("opened"));
        MorvaneAdvertising::OnAdShowFailed.Add(note("failed"));
        MorvaneAdvertising::OnAdClosed.Add(note("closed"));
        MorvaneAdvertising::OnRewardedVideoAdRewarded.Add([this] { heard.emplace_back("reward"); });
    }

    // The result joins the same list as the events, which shows which came first: a failed display
    // gives Error and then failed.
    AdCallback NoteResult() {
        return [this](AdActionResultType result) { heard.push_back(EnumName(result)); };
    }

    /// Which banners are on screen.
    static std::string Banners() {
        // With both on screen this gives promomediation, so a match with one name also proves the
        // other banner absent.
        return std::string(Shown("CrossPromoAdViewCanvas", "Banner") ? "promo" : "") +
               (Mediation().IsBannerOnScreen() ? "mediation" : "");
    }

    std::vector<std::string> heard;
};

// A reward may trail the closing of the video. After 0.3 seconds it still arrives in time for
// Success; after 0.6 the result has already been given as Skip, and the reward event is raised all
// the same.
TEST_F(AdvertisingTest, ARewardedVideoEndsInOneResultWhateverTheNetworkDoes) {
    const struct {
        AdOutcome outcome;
        float rewardDelay;
        std::vector<std::string> expected;
    } cases[] = {
        {AdOutcome::Filled, 0, {"try", "opened", "reward", "closed", "Success"}},
        {AdOutcome::Skipped, 0, {"try", "opened", "closed", "Skip"}},
        {AdOutcome::LateReward, 0.3f, {"try", "opened", "reward", "closed", "Success"}},
        {AdOutcome::LateReward, 0.6f, {"try", "opened", "closed", "Skip", "reward"}},
        {AdOutcome::DisplayFailed, 0, {"try", "Error", "failed"}},
        {AdOutcome::NoFill, 0, {"NotAvailable"}},
    };
    for (const auto& [outcome, rewardDelay, expected] : cases) {
        Launch();
        Mediation().outcomes[AdFormat::Rewarded] = outcome;
        Mediation().lateRewardDelay = rewardDelay;
        StartSdk();
        Listen();
        MorvaneAdvertising::ShowRewardVideo("gift", NoteResult());
        RunFor(7);
        EXPECT_EQ(heard, expected);
        EXPECT_EQ(MorvaneAdvertising::IsAdAvailable(AdType::RewardedVideo, "gift"), outcome != AdOutcome::NoFill);
    }
}

TEST_F(AdvertisingTest, SkippingByHandEarnsNothingEvenAfterAWatchedVideo) {
    StartSdk();
    MorvaneAdvertising::ShowRewardVideo("gift");
    RunFor(6);
    Listen();
    MorvaneAdvertising::ShowRewardVideo("gift", NoteResult());
    SpendInBackground(60);
    ASSERT_TRUE(TapWhenShown("HouseAd", "**/Skip"));
    RunFor(6);
    EXPECT_THAT(heard, ElementsAre("try", "opened", "closed", "Skip"));
}

TEST_F(AdvertisingTest, AnInterstitialCoversTheGameAndKeepsOtherAdsAway) {
    StartSdk();
    const auto button = Spawn("{components: [Canvas], children: [{template: ui/kit/button}]}")->Find("Button");
    MorvaneAdvertising::DisplayBanner("main_screen");
    Listen();
    MorvaneAdvertising::ShowInterstitialVideo("win", NoteResult());
    // Refused before the interstitial has even opened, and without a try event of its own.
    MorvaneAdvertising::ShowRewardVideo("gift", NoteResult());
    RunFor(1);
    EXPECT_FALSE(TapOn(button));
    EXPECT_EQ(Banners(), "");

    RunFor(1.2);
    EXPECT_THAT(heard, ElementsAre("try", "NotAvailable", "opened", "closed", "Success"));
    EXPECT_EQ(MorvaneAdvertising::InterstitialPlacement(), "win");
    EXPECT_EQ(Banners(), "promo");
    EXPECT_TRUE(TapOn(button));
}

TEST_F(AdvertisingTest, ALoadedAdIsRefusedWhileOffline) {
    StartSdk();
    Device().isOnline = false;
    MorvaneAdvertising::ShowInterstitialVideo("win", NoteResult());
    EXPECT_THAT(heard, ElementsAre("NoInternet"));
}

TEST_F(AdvertisingTest, FailedLoadsBackOffAndASuccessStartsOver) {
    std::vector<double> failures;
    Mediation().Callbacks(AdFormat::Interstitial).OnLoadFailed.Add([&] { failures.push_back(Time::PreciseReal()); });
    // Gives the whole seconds between successive failures. For count gaps it needs count + 1
    // failures, hence the strict comparison; the cast cuts 2.03 down to 2.
    const auto delays = [&](int count) {
        EXPECT_TRUE(RunUntil([&] { return std::ssize(failures) > count; }, 300));
        std::vector<int> seconds;
        seconds.reserve(count);
        for (int i = 0; i < count; ++i) seconds.push_back(static_cast<int>(failures.at(i + 1) - failures.at(i)));
        failures.clear();
        return seconds;
    };
    Mediation().outcomes[AdFormat::Interstitial] = AdOutcome::NoFill;
    StartSdk();
    // The wait doubles from 2 to 64 seconds and stays there. The eighth failure comes about 190
    // seconds after the first, inside the 300 allowed.
    EXPECT_THAT(delays(7), ElementsAre(2, 4, 8, 16, 32, 64, 64));

    Mediation().outcomes.clear();
    RunFor(65);
    MorvaneAdvertising::ShowInterstitialVideo("win");
    // Set only after the show, so that the loaded ad is used up and the load that replaces it
    // fails.
    Mediation().outcomes[AdFormat::Interstitial] = AdOutcome::NoFill;
    EXPECT_THAT(delays(2), ElementsAre(2, 4));
}

TEST_F(AdvertisingTest, ASilentBidderOnlyDelaysTheLoad) {
    platform::Get<platform::DesktopAdBidder>().staysSilent = true;
    StartSdk();
    // Each unanswered request has to run out first: one wait is over within 16 seconds, two within
    // 31.
    RunFor(16);
    EXPECT_TRUE(MorvaneAdvertising::IsAdAvailable(AdType::RewardedVideo, "gift"));
    EXPECT_FALSE(MorvaneAdvertising::IsAdAvailable(AdType::Interstitial, "win")) << "it asks twice for this one";
    RunFor(15);
    EXPECT_TRUE(MorvaneAdvertising::IsAdAvailable(AdType::Interstitial, "win"));
}

TEST_F(AdvertisingTest, AMediationThatFailsToStartLeavesTheGameWithoutItsAds) {
    Mediation().failsToStart = true;
    StartSdk();
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("with status Failed")));
    EXPECT_EQ(Mediation().CountCalls("Load"), 0);
}

// Only time in view counts: 10 seconds before the hide and 4.8 after it make 14.8 and keep the
// first banner, 0.4 more make 15.2 and bring the mediation's. The minute in the background and the
// 20 hidden seconds add nothing.
TEST_F(AdvertisingTest, TheFirstBannerGivesWayAfterFifteenSecondsInView) {
    StartSdk();
    MorvaneAdvertising::DisplayBanner("main_screen");
    RunFor(10);
    SpendInBackground(60);
    Step();
    MorvaneAdvertising::HideBanner();
    RunFor(20);
    EXPECT_EQ(Banners(), "");

    MorvaneAdvertising::DisplayBanner("main_screen");
    RunFor(4.8);
    EXPECT_EQ(Banners(), "promo");
    RunFor(0.4);
    EXPECT_EQ(Banners(), "mediation");
    EXPECT_THAT(Mediation().Calls(), testing::Contains("SetBannerPlacement(banner-unit, main_screen)"));
}

TEST_F(AdvertisingTest, TheFirstBannerStaysWhileTheMediationLoadsItsOwn) {
    GiveConsent();
    BeginStartUp();
    ASSERT_TRUE(RunUntil(Morvane::IsInitialized));
    MorvaneAdvertising::DisplayBanner("main_screen");
    // False means the condition never came true, so the banner stayed for all 3 seconds.
    EXPECT_FALSE(RunUntil([] { return Banners() != "promo"; }, 3));
}

TEST_F(AdvertisingTest, ALockOrAHideReachesAFirstBannerThatHasNoSuccessor) {
    for (const bool locks : {true, false}) {
        Launch();
        Mediation().outcomes[AdFormat::Banner] = AdOutcome::NoFill;
        StartSdk();
        MorvaneAdvertising::DisplayBanner("main_screen");
        RunFor(70);
        ASSERT_EQ(Banners(), "promo");
        locks ? MorvaneAdvertising::LockAd(AdType::Banner, "test") : MorvaneAdvertising::HideBanner(NoteResult());
        EXPECT_EQ(Banners(), "");
    }
    // One entry for two rounds: only the hide takes a callback, and the list outlives Launch
    // because it belongs to the fixture.
    EXPECT_THAT(heard, ElementsAre("Success"));
}

TEST_F(AdvertisingTest, LocksAreCountedAndTheBannerReturnsByItself) {
    StartSdk();
    MorvaneAdvertising::DisplayBanner("main_screen");
    RunFor(16);
    MorvanePrivacyPolicy::ShowPrivacyPolicy();
    MorvaneAdvertising::LockAd(AdType::Banner, "DisplayWebView");
    EXPECT_FALSE(MorvaneAdvertising::IsAdAvailable(AdType::Interstitial, "win"));

    ASSERT_TRUE(TapWhenShown("PageViewer", "**/Done"));
    EXPECT_TRUE(MorvaneAdvertising::IsAdAvailable(AdType::Interstitial, "win"));
    // The page is closed but the lock taken by hand is still held, so the banner stays away while
    // interstitials are free again.
    EXPECT_EQ(Banners(), "");
    // No DisplayBanner follows: the earlier request is remembered and served once the last lock
    // goes.
    Resolve<IAdvertisingManager>()->UnlockAd(AdType::Banner, "DisplayWebView");
    EXPECT_EQ(Banners(), "mediation");
}

}  // namespace
