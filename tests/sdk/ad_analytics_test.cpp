/*
 * Checks which analytics events the ad services send, with their exact fields and order. Reports
 * are built by AdOf and passed to the services, or arise from a video shown through
 * MorvaneAdvertising, and the journal records what each analytics receiver was given. Sent()
 * empties that journal, so every check covers only what happened since the one before.
 */
#include "sdk/ads/morvane_advertising.h"
#include "sdk/analytics/ad_reports.h"
#include "sdk/analytics/module/analytics_game_service.h"
#include "sdk/analytics_test.h"

using namespace engine;
using namespace MorvaneSDK;
using namespace testing;

namespace {

class AdAnalyticsTest : public AnalyticsTest {
protected:
    /// Starts without any ad of the mediation's, so that the counters are fresh.
    void StartWithoutAds() {
        // The modules are removed before the start, because an ad loaded at launch would already
        // have moved the numbers that the tests expect to begin afresh.
        Morvane::Settings()._advertisingSettings._supportedAdModules.clear();
        StartWithEmptyJournal();
    }

    // The same sample values fill either kind of report; cross promotion passes its own type,
    // which has these fields too.
    template <class Report = MediationAdActionParams>
    static Report AdOf(AdType type) {
        Report ad;
        ad.adType = type;
        ad.mediationName = "AppLovin";
        ad.placement = "p";
        ad.creativeId = "c";
        ad.errorCode = 204;
        ad.errorMessage = "no";
        return ad;
    }

    /// What AppMetrica has received since the last call, without its name.
    std::vector<std::string> Sent(std::string_view beginning = "") {
        std::vector<std::string> events = journal.Peek(beginning, "AppMetrica");
        for (std::string& event : events) event.erase(0, event.find(' ') + 1);
        // Empties the whole journal, including events that the beginning left out and those of
        // other receivers. Peeks at them must therefore come before Sent().
        journal.Take();
        return events;
    }

    static IAnalyticsMediationAdsService& Ads() { return *Resolve<IAnalyticsMediationAdsService>(); }
};

TEST_F(AdAnalyticsTest, AWatchedVideoReportsEveryStepAndASkippedOneIsNotFull) {
    StartWithEmptyJournal();
    MorvaneAdvertising::ShowRewardVideo("gift_box");
    RunFor(7);
    EXPECT_THAT(journal.Peek("complete_show"),
                ElementsAre(R"(AppMetrica complete_show_rewarded {"place":"gift_box"})"));
    EXPECT_THAT(journal.Peek("af_ad_revenue"), SizeIs(1));
    EXPECT_THAT(journal.Peek("", "Firebase"),
                ElementsAre(HasSubstr(" ad_impression "), HasSubstr(" custom_ad_impression ")));
    // The number belongs to one ad from need to close. The request for the next ad, sent right
    // after the close, already carries 2.
    EXPECT_THAT(
        Sent("ad_reward"),
        ElementsAre(StartsWith("ad_reward_needed "),
                    StartsWith(R"(ad_reward_try_show {"med":"AppLovin","num":1,"placement":"gift_box")"),
                    StartsWith("ad_reward_show "), StartsWith("ad_reward_ilrd "), StartsWith("ad_reward_full "),
                    StartsWith(R"(ad_reward_close {"med":"AppLovin","num":1,)"),
                    R"(ad_reward_request {"med":"AppLovin","num":2,"retry":0})", StartsWith("ad_reward_response ")));

    Mediation().outcomes[platform::AdFormat::Rewarded] = platform::AdOutcome::Skipped;
    MorvaneAdvertising::ShowRewardVideo("gift_box");
    RunFor(7);
    // A skipped video still closes, but it must report neither a full view nor complete_show.
    EXPECT_THAT(Sent(), AllOf(Contains(StartsWith("ad_reward_close")), Not(Contains(StartsWith("ad_reward_full"))),
                              Not(Contains(StartsWith("complete_show")))));
}

TEST_F(AdAnalyticsTest, AFullScreenAdKeepsItsCountersUntilItClosesAndABannerUntilItLoads) {
    StartWithoutAds();
    for (const AdType type : {AdType::Interstitial, AdType::Banner}) {
        auto ad = AdOf(type);
        ad.impressionParameters = {{"revenue", 0.5}};
        Ads().SendAdLoadFailed(ad);
        Ads().SendAdLoaded(ad);
        Ads().SendAdShowFailed(ad);
        Ads().SendAdImpressionReceived(ad);
        Ads().SendAdClicked(ad);
        // An interstitial on both turns, whichever type the loop is at. It adds no line to the
        // list expected from AppMetrica.
        Ads().SendAdFullyWatched(AdOf(AdType::Interstitial));
        Ads().SendAdClosed(ad);
        Ads().SendAdRequested(ad);
    }
    // "retry" counts failed loads: 0 in the first error, 1 in the response after it, and 0 again
    // in the next request. An interstitial keeps number 1 up to its close. A banner moves on once
    // loaded, so its click carries 2, though its revenue event still has 1. The banner's failed
    // show sends nothing.
    EXPECT_THAT(
        Sent(),
        ElementsAre(R"(ad_inter_response_error {"med":"AppLovin","num":1,"retry":0,"errcode":204,"errtext":"no"})",
                    R"(ad_inter_response {"med":"AppLovin","num":1,"retry":1,"ad_network":"","creative_id":"c"})",
                    R"(ad_inter_show_error {"med":"AppLovin","num":1,"placement":"p","errcode":204,"errtext":"no",)"
                    R"("creative_id":"c"})",
                    R"(ad_inter_ilrd {"med":"AppLovin","revenue":0.5,"num":1,"creative_id":"c"})",
                    R"(ad_inter_click {"med":"AppLovin","num":1,"placement":"p","creative_id":"c"})",
                    R"(ad_inter_close {"med":"AppLovin","num":1,"placement":"p","creative_id":"c"})",
                    R"(ad_inter_request {"med":"AppLovin","num":2,"retry":0})",
                    R"(ad_banner_response_error {"med":"AppLovin","num":1,"retry":0,"errcode":204,"errtext":"no"})",
                    R"(ad_banner_response {"med":"AppLovin","num":1,"retry":1,"ad_network":"","creative_id":"c"})",
                    R"(ad_banner_ilrd {"med":"AppLovin","revenue":0.5,"num":1,"creative_id":"c"})",
                    R"(ad_banner_click {"med":"AppLovin","num":2,"placement":"p","creative_id":"c"})",
                    R"(ad_banner_visible {"visible":"off","placement":"p"})",
                    R"(ad_banner_request {"med":"AppLovin"})"));
}

TEST_F(AdAnalyticsTest, ANeedIsRepeatedOnlyWhenItIsNews) {
    StartWithoutAds();
    auto video = AdOf(AdType::RewardedVideo);
    // Moves the clock on from the previous call, sends one need and tells whether anything came
    // out. Reading Sent() also clears the journal for the next call.
    const auto isSentAfter = [this](double seconds, const MediationAdActionParams& ad) {
        clock.Advance(seconds);
        Ads().SendAdNeeded(ad);
        return !Sent().empty();
    };
    EXPECT_TRUE(isSentAfter(0, video));
    EXPECT_FALSE(isSentAfter(30, video));
    // The wait runs from the last need that was sent, not from the one held back: 30 is too soon,
    // 30 + 31 = 61 is enough.
    EXPECT_TRUE(isSentAfter(31, video));
    CommonEvents::NotifyLevelStart(1, "");
    // Drops the events of the level start itself, which would otherwise make the next check pass
    // without a need being sent.
    journal.Take();
    EXPECT_TRUE(isSentAfter(0, video));
    video.placement = "other";
    EXPECT_TRUE(isSentAfter(0, video));
    // A changed result is news as well, so this need goes out with no time passed and the
    // placement unchanged.
    video.actionResultType = AdActionResultType::NotAvailable;
    Ads().SendAdNeeded(video);
    EXPECT_THAT(Sent(),
                ElementsAre(R"(ad_reward_needed {"med":"AppLovin","num":1,"ad_in_cache":0,"placement":"other"})"));

    EXPECT_TRUE(isSentAfter(0, AdOf(AdType::Interstitial)));
    // Interstitials have a shorter wait: 14 is held back, 14 + 2 = 16 is sent.
    EXPECT_FALSE(isSentAfter(14, AdOf(AdType::Interstitial)));
    EXPECT_TRUE(isSentAfter(2, AdOf(AdType::Interstitial)));
}

TEST_F(AdAnalyticsTest, FullViewsAreCountedAcrossLaunchesAndEveryFifthIsAMilestone) {
    // Two launches give 18 + 12 = 30 views of each kind. A count begun anew at each launch would
    // never pass 18, so the events for 20 and 25 prove that it is carried over.
    for (const int views : {18, 12}) {
        Launch();
        StartAnalytics();
        for (int view = 0; view < views; ++view) {
            Ads().SendAdFullyWatched(AdOf(AdType::RewardedVideo));
            Ads().SendAdFullyWatched(AdOf(AdType::Interstitial));
        }
    }
    EXPECT_THAT(journal.Peek("af_ad_reward", "AppsFlyer"), AllOf(SizeIs(4), Contains("AppsFlyer af_ad_reward20 {}")));
    EXPECT_THAT(journal.Peek("af_ad_interstitial", "Firebase"),
                AllOf(SizeIs(5), Contains("Firebase af_ad_interstitial25 {}")));
}

TEST_F(AdAnalyticsTest, PreBidsAndCrossPromotionKeepTheirForms) {
    StartWithoutAds();
    // A type of None is written as "unknown" in the event's name, the time goes out as text, and
    // the extra parameters follow at the end.
    Ads().SendCustomAdapterAdRequestFail({"m", "a", AdType::None, 0.25f, 3, "no", {{"slot", 1}}});
    auto& promos = *Resolve<IAnalyticsCrossPromoAdsService>();
    auto video = AdOf<CrossPromoAdActionParams>(AdType::InGameAds);
    video.sourceType = "local";
    promos.SendAdLoadingTimeout(video);
    promos.SendAdShow(video);
    promos.SendAdClicked(video);
    // Closing an in-game promotion sends nothing, while closing a banner below sends
    // ad_banner_hide_cp with no fields.
    promos.SendAdClosed(video);
    const auto banner = AdOf<CrossPromoAdActionParams>(AdType::Banner);
    promos.SendAdPlayError(banner);
    promos.SendAdClicked(banner);
    promos.SendAdClosed(banner);
    EXPECT_THAT(
        Sent(),
        ElementsAre(R"(custom_ad_unknown_response_error {"med":"m","adapter":"a","errcode":3,"errtext":"no",)"
                    R"("time":"0.25","slot":1})",
                    R"(ad_ingameads_timeout_cp {"num":1,"creative_id":"c","source":"local","retry":0,"timeout":0})",
                    R"(ad_ingameads_show_cp {"num":2,"creative_id":"c","source":"local"})",
                    R"(ad_ingameads_click {"num":2,"creative_id":"c","placement":"p"})",
                    R"(ad_banner_show_error_cp {"num":0,"creative_id":"c","source":"","error":"no"})",
                    R"(ad_banner_click {"med":"AppLovin","num":0,"creative_id":"c","placement":"p"})",
                    "ad_banner_hide_cp {}"));
}

TEST_F(AdAnalyticsTest, AnOfflineTapOnAPromotionOpensAnAddressThatItsTextsCannotBend) {
    StartWithoutAds();
    Device().isOnline = false;
    auto ad = AdOf<CrossPromoAdActionParams>(AdType::Banner);
    // The slash must arrive as %2F, so that the id stays one part of the path. In the campaign &
    // and = are escaped too, or the name would add a parameter of its own, and é becomes its two
    // UTF-8 bytes, %C3%A9.
    ad.platformAppId = "../a.b";
    ad.campaignName = "x&y=é";
    Resolve<ICrossPromoClickProcessor>()->OnClick(ad);
    EXPECT_THAT(journal.Take("af_cross_promotion"), SizeIs(1));
    EXPECT_THAT(Device().Calls(), Contains("OpenUrl(local://click/..%2Fa.b?af_adset=&af_ad=&af_ad_id=c&"
                                           "af_campaign=x%26y%3D%C3%A9&af_siteid=Shimra)"));
}

}  // namespace
