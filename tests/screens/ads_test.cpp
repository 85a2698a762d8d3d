/*
 * Plays interstitials and rewarded videos through the adapter against a simulated mediation, and
 * checks when an ad may show, which events come in which order and what is paid. The outcomes map
 * decides how the next ad of a format ends; tests clear or set it before they ask for the ad.
 * Forced rewards in the saves replace the video with an immediate payment. Later tests drive the
 * reward buttons on a small spawned screen and read the currencies. Wall time is shifted by hand
 * to get past the gap between interstitials without playing it out.
 */
#include "engine/ui/button.h"
#include "screens/ads/reward_buttons.h"
#include "screens/ads/rewarded_ads_ability_control.h"
#include "support/screens_test.h"

using namespace engine;
using platform::AdFormat;
using platform::AdOutcome;
using testing::ElementsAre;

namespace {

class AdsTest : public ScreensTest {
protected:
    void OpenWithAdsLoaded(int levelsComplete = 4) {
        OpenLevelAfter(levelsComplete);
        RunFor(0.5);
    }

    /// A rewarded button, lit, that has this component too.
    Ref<Object> SpawnButton(const std::string& component) {
        // The inactive Continue is a sibling of the offer, so a component under test can reach it
        // as ../Continue. The component text is pasted into a YAML list and has to be a valid item
        // of it.
        const auto screen = Spawn(R"(
components: [{Canvas: {order: 5}}]
children:
  - {name: Continue, active: false}
  - name: Offer
    template: ui/parts/rewarded_button
    with: {placement: shop_coins}
    components: [)" + component + "]");
        Step(2);
        return screen->Find("Offer");
    }
};

TEST_F(AdsTest, InterstitialsWaitForTheThirdLevelAndHalfAMinuteAfterTheLastOne) {
    OpenWithAdsLoaded(1);
    Saves::LevelComplete.SetValue(2);
    EXPECT_TRUE(AdvertisingAdapter::BannerDisplaying());
    EXPECT_FALSE(Adapter().ShowInterstitial("int_win"));

    Saves::LevelComplete.SetValue(3);
    // Subscribes before the ad is shown, so its close can't be missed.
    const auto closes = Count(Adapter().InterstitialAdClosed);
    ASSERT_TRUE(Adapter().ShowInterstitial("int_win"));
    ASSERT_TRUE(RunUntil([&] { return *closes == 1; }));

    GameEvents::OnRestartGame();
    RunFor(1);
    EXPECT_EQ(Scenes::FindAll<AdvertisingAdapter>().size(), 1U);
    // Moves the wall clock without running frames: 28 s still falls short of the half minute, and
    // 2 more complete it. The gap has to live through the reload in between.
    clock.ShiftWall(28);
    EXPECT_FALSE(Adapter().ShowInterstitial("int_win")) << "the gap outlasts the level";
    clock.ShiftWall(2);
    EXPECT_TRUE(Adapter().ShowInterstitial("int_win"));
}

TEST_F(AdsTest, AFailedInterstitialIsReportedOnceAndStartsNoGap) {
    OpenWithAdsLoaded();
    Mediation().outcomes[AdFormat::Interstitial] = AdOutcome::DisplayFailed;
    const auto failures = Count(Adapter().InterstitialAdShowFail);
    // Starting the ad succeeds; the failure arrives later, through the event. The time of the next
    // allowed interstitial must then still lie in the past, so a failed ad costs no waiting.
    ASSERT_TRUE(Adapter().ShowInterstitial("int_win"));
    RunFor(1);
    EXPECT_EQ(*failures, 1);
    EXPECT_LT(AdvertisingAdapter::TimeNextInterstitialAllowed(), Time::Wall());
}

TEST_F(AdsTest, OnlyAWatchedVideoPaysAndItDoesSoBetweenRewardAndClose) {
    OpenWithAdsLoaded();
    std::vector<std::string> heard;
    Adapter().RewardedVideoAdReward.Add([&] { heard.emplace_back("reward"); });
    Adapter().OnRewardedAdClosed.Add([&] { heard.emplace_back("close"); });
    const auto pay = [&] { heard.emplace_back("pay"); };

    // A skipped video reports its close and nothing else. The exchanges below empty the list, so
    // the next part starts from a clean record.
    Mediation().outcomes[AdFormat::Rewarded] = AdOutcome::Skipped;
    Adapter().ShowRewardedVideo(pay, "shop_coins");
    RunFor(2);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("close"));

    Mediation().outcomes.clear();
    Adapter().ShowRewardedVideo(pay, "shop_coins");
    RunFor(WHOLE_VIDEO);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("reward", "pay", "close"));
    EXPECT_FALSE(Adapter().ShowInterstitial("int_win")) << "she has just watched an ad";

    // Takes the watched video's gap out of the way, so the refusal at the end comes from the
    // forced reward, which starts a gap of its own.
    clock.ShiftWall(60);
    Saves::ForceRewardedAds.SetValue(2);
    Adapter().ShowRewardedVideo(pay, "shop_coins");
    // No frame has run since the call: a forced reward pays inside it and raises neither the
    // reward nor the close event.
    EXPECT_THAT(heard, ElementsAre("pay"));
    // The skipped and the watched video count as shown, the forced one doesn't.
    EXPECT_EQ(CountShown("shop_coins"), 2);
    EXPECT_FALSE(Adapter().ShowInterstitial("int_win"));
}

TEST_F(AdsTest, AButtonWhoseBlockEndsDuringTheVideoLightsUpAgain) {
    OpenWithAdsLoaded();
    const auto offer = SpawnButton("");
    const auto button = offer->Get<Button>();
    ASSERT_TRUE(button->IsInteractable());

    // Frames so slow that the video comes and goes between two regular polls.
    const auto crawl = [this](int frames) {
        // Frames of 0.1 s, so five of them are already half a second.
        for (int i = 0; i < frames; ++i) StepOnce(0.1);
    };
    Mediation().outcomes[AdFormat::Rewarded] = AdOutcome::Skipped;
    offer->Get<RewardedAdsAbilityControl>()->OnClick();
    crawl(5);
    Adapter().ShowRewardedVideo({}, "shop_coins");
    crawl(7);
    EXPECT_FALSE(button->IsInteractable());
    EXPECT_TRUE(offer->Find("Waiting")->IsActive());

    crawl(20);
    // An ad is ready again by now, so a button that stayed dark would be stuck in its own block
    // and not waiting for a video.
    ASSERT_TRUE(Adapter().IsRewardedVideoAvailable("shop_coins"));
    EXPECT_TRUE(RunUntil([&] { return button->IsInteractable(); }, 3));
    EXPECT_TRUE(offer->Find("Play")->IsActive());
    EXPECT_FALSE(offer->Find("Waiting")->IsActive());
}

TEST_F(AdsTest, TheBattleButtonPaysItsKindOnce) {
    struct Kind {
        const char* flags;
        const char* placement;
        int coins;
        int hammers;
    };
    OpenWithAdsLoaded();
    // The flags choose both placement and currency. Without coins the 40 go to HardCurrency; with
    // _isDiamond they go to SoftCurrency, and _isCoins then only changes the placement. The
    // placements differ, so the count of 1 below holds for each case by itself.
    for (const Kind& kind :
         {Kind{"_isCoins: false", "boss_get_hammers", 0, 40}, Kind{"_isDiamond: true", "meta_get_coins", 40, 0},
          Kind{"_isDiamond: true, _isCoins: true", "boss_get_coins", 40, 0}}) {
        SCOPED_TRACE(kind.flags);
        Saves::SoftCurrency.SetValue(0);
        Saves::HardCurrency.SetValue(0);
        const auto offer = SpawnButton(fmt::format(
            "{{AddRewardedHammersButton: {{_continueText: ../Continue, _continueButton: ../Continue, {}}}}}",
            kind.flags));
        offer->Get<AddRewardedHammersButton>()->SetRewardedHammers(40);
        offer->Get<AddRewardedHammersButton>()->OnClick();
        RunFor(WHOLE_VIDEO);
        EXPECT_EQ(CountShown(kind.placement), 1);
        EXPECT_EQ(Saves::SoftCurrency.Value(), kind.coins);
        EXPECT_EQ(Saves::HardCurrency.Value(), kind.hammers);
        // Once paid, the offer hides itself and brings up the Continue button.
        EXPECT_FALSE(offer->IsActive());
        EXPECT_TRUE(offer->Find("../Continue")->IsActive());
    }
}

TEST_F(AdsTest, TheDollarButtonPaysOncePerEnablingEvenWhenItHasGone) {
    OpenWithAdsLoaded();
    Saves::DollarCurrency.SetValue(0);
    Saves::DollarCurrencyFull.SetValue(0);
    const auto offer = SpawnButton("{AddRewardedDolllarsButton: {_buttonText: [./Label], _getLocalized: common.get}}");
    const auto dollars = offer->Get<AddRewardedDolllarsButton>();
    dollars->SetRewardedHammersForButton(150000);
    EXPECT_EQ(offer->GetInChildren<Text>()->GetText(), "Get 150k");

    // A forced reward makes the payment immediate, so the second click meets a button that has
    // already paid.
    Saves::ForceRewardedAds.SetValue(1);
    dollars->OnClick();
    dollars->OnClick();
    EXPECT_EQ(Saves::DollarCurrency.Value(), 150000);
    EXPECT_FALSE(offer->IsActive());

    Saves::ForceRewardedAds.SetValue(0);
    // Enabling the button again allows one more payment. This one goes through a real video, and
    // the button is destroyed before the video ends; the sum must still double to 300000.
    offer->SetActive(true);
    dollars->OnClick();
    offer->Destroy();
    RunFor(WHOLE_VIDEO);
    EXPECT_EQ(Saves::DollarCurrency.Value(), 300000);
    EXPECT_EQ(Saves::DollarCurrencyFull.Value(), 300000);
}

}  // namespace
