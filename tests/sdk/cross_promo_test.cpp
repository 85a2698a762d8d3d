/*
 * Checks the SDK's own cross-promotion ads: which creative is shown, for how long, and what
 * happens to broken ones. A test may write its own list of creatives, then calls Start, which
 * launches the SDK and notes the ids shown from then on. Banners are asked for through
 * MorvaneAdvertising, while videos play in a panel spawned into the scene. The notes belong to the
 * fixture and so gather over several launches.
 */
#include "sdk/ads/morvane_advertising.h"
#include "sdk/core/localization_manager.h"
#include "sdk/crosspromo/cross_promo_service.h"
#include "sdk/crosspromo/in_game_ads_view.h"
#include "sdk/sdk_test.h"

using namespace engine;
using namespace MorvaneSDK;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

std::string Creative(const std::string& id, const std::string& type, const std::string& path,
                     const std::string& app = "other.game") {
    // The doubled braces come out of fmt as single ones. The arguments go in unescaped, so they
    // must hold no quotes or backslashes.
    return fmt::format(R"({{"CreativeId": "{}", "AndroidAppId": "{}", "ArtInfoModels": [{{"ContentType": "{}",
        "ContentPath": "{}", "DownloadButtonPath": "atlas://crosspromo/download"}}]}})",
                       id, app, type, path);
}

class CrossPromoTest : public SdkTest {
protected:
    // Call it before Start, so that the launch finds this list.
    void List(const std::string& kind, const std::vector<std::string>& creatives) {
        WriteAsset("texts/local_crosspromo_data.json",
                   fmt::format(R"({{"{}": [{}]}})", kind, fmt::join(creatives, ",")));
    }

    /// Starts the SDK, and notes the id of each creative shown from then on.
    void Start() {
        StartSdk();
        const auto note = [this](const AdActionParams& ad) { shown.push_back(ad.creativeId); };
        Service().OnAdImpression.Add(note);
        Service().OnAdDataRefreshed.Add(note);
    }

    Ref<InGameAdsViewController> SpawnPanel() {
        return Spawn("{components: [Canvas], children: [{template: ui/sdk/in_game_ad}]}")
            ->GetInChildren<InGameAdsViewController>();
    }

    static CrossPromoService& Service() { return *Resolve<CrossPromoService>(); }

    std::vector<std::string> shown;
    std::vector<AdActionResultType> results;  ///< Here, since quitting closes an ad too.
};

TEST_F(CrossPromoTest, EachLaunchStartsWithTheNextCreative) {
    // The place in the list survives a launch, and after the third creative it begins again with
    // the first.
    for (int launch = 0; launch < 4; ++launch) {
        Launch();
        Start();
        MorvaneAdvertising::DisplayBanner("main_screen");
        RunFor(2);
    }
    EXPECT_THAT(shown, ElementsAre("101", "102", "103", "101"));
}

TEST_F(CrossPromoTest, TheBannerRefreshesAfterAMinuteInTheForegroundAndTakesClicks) {
    // Without this the mediation's banner would take over after fifteen seconds in view.
    Mediation().outcomes[platform::AdFormat::Banner] = platform::AdOutcome::NoFill;
    Start();
    MorvaneAdvertising::DisplayBanner("main_screen");
    RunFor(10);
    SpendInBackground(50);
    // 10 + 49 seconds in the foreground make 59, one short of a refresh; the 50 in the background
    // do not count. The next 62 reach 121, past the refreshes at 60 and 120.
    RunFor(49);
    EXPECT_THAT(shown, ElementsAre("101"));
    RunFor(62);
    EXPECT_THAT(shown, ElementsAre("101", "102", "103"));

    int clicks = 0;
    MorvaneAdvertising::OnAdClicked.Add([&] { ++clicks; });
    ASSERT_TRUE(TapOn(Shown("CrossPromoAdViewCanvas", "Banner")));
    EXPECT_EQ(clicks, 1);
}

TEST_F(CrossPromoTest, BrokenCreativesAndAdsForThisGameArePassedOver) {
    // The first advertises this very game and is dropped without an error, the second names a
    // missing resource and logs two errors, the third is shown, and the fourth does not get its
    // turn within five seconds.
    List("CrossPromoBanner", {Creative("self", "IMAGE", "file://app_icon", Device().App().identifier),
                              Creative("lost", "IMAGE", "file://nowhere"), Creative("good", "IMAGE", "file://app_icon"),
                              Creative("later", "IMAGE", "file://app_icon")});
    Start();
    MorvaneAdvertising::DisplayBanner("main_screen");
    RunFor(5);
    EXPECT_THAT(shown, ElementsAre("good"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Resource not found"), HasSubstr("CreativeId: lost")));
}

TEST_F(CrossPromoTest, AnInvalidCreativeThatStaysQueuedIsTriedEveryTwoSeconds) {
    List("CrossPromoBanner", {Creative("web", "IMAGE", "https://art")});
    Start();
    RunFor(5);
    // Tries at about 0, 2 and 4 seconds make three.
    EXPECT_EQ(CountLogged("ad config is not valid"), 3);
    TakeErrors();
}

TEST_F(CrossPromoTest, AnUnreadableListIsLoggedAndTheGameStarts) {
    WriteAsset("texts/local_crosspromo_data.json", R"({"CrossPromoBanner": [{"ArtInfoModels": [7]}]})");
    Start();
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
    EXPECT_FALSE(MorvaneAdvertising::IsAdAvailable(AdType::Banner, "main_screen"));
}

TEST_F(CrossPromoTest, AVideoCountsAsWatchedPastFourFifths) {
    Start();
    const auto panel = SpawnPanel();
    Service().OnAdClosed.Add([&](const AdActionParams& ad) { results.push_back(ad.actionResultType); });
    for (const double seconds : {2.5, 4.3, 5.5}) {
        ASSERT_TRUE(RunUntil([&] { return panel->IsPlaying(); }));
        RunFor(seconds);
        // Switching the panel off closes the ad and settles its result, switching it on starts the
        // next video. 2.5 seconds fall short of four fifths, 4.3 are past them.
        panel->Owner().SetActive(false);
        panel->Owner().SetActive(true);
    }
    using enum AdActionResultType;
    EXPECT_THAT(results, ElementsAre(Skip, Success, Success));
}

TEST_F(CrossPromoTest, AVideoThatFailsIsReportedAndTheNextOnePlays) {
    List("CrossPromoInGameAds", {Creative("web", "VIDEO", "https://a%20b"), Creative("good", "VIDEO", "file://promo")});
    Start();
    std::string error;
    // A failure arrives through the opened event with error code -1, and its message gives the
    // address decoded, with a space for %20.
    Service().OnAdOpened.Add([&](const AdActionParams& ad) {
        if (ad.errorCode == -1) error = ad.errorMessage;
    });
    const auto panel = SpawnPanel();
    ASSERT_TRUE(RunUntil([&] { return panel->IsPlaying(); }));
    EXPECT_THAT(error, HasSubstr("https://a b"));
    EXPECT_THAT(shown, ElementsAre("good"));
}

TEST_F(CrossPromoTest, AStuckVideoIsGivenLongerEachTime) {
    List("CrossPromoInGameAds", {Creative("stuck", "VIDEO", "opens nothing")});
    Start();
    std::vector<std::pair<int, int>> timeouts;
    Service().OnAdLoadingTimeout.Add([&](const AdActionParams& ad) {
        const auto& report = dynamic_cast<const CrossPromoAdActionParams&>(ad);
        timeouts.emplace_back(report.retry, report.timeout);
    });
    SpawnPanel();
    // 3 + 5 + 7 + 10 + 10 make 35 seconds, so the fifth timeout just fits; from the fourth on the
    // wait stays at 10.
    RunFor(36);
    EXPECT_EQ(timeouts, (decltype(timeouts){{1, 3}, {2, 5}, {3, 7}, {4, 10}, {5, 10}}));
}

TEST_F(CrossPromoTest, TextsFollowTheDeviceAndFallBackToEnglish) {
    Device().locale = "pt-BR";
    LocalizationManager texts;
    // pt-BR finds pt, the first entry of a repeated key wins, and a blank text counts as missing.
    // The unknown xx and the text beyond the list of languages do no harm.
    texts.AddTranslations(LocalizationJsonParser::Parse(R"({"Languages": ["en", "pt", "xx"], "Entries": [
        {"Key": "play", "Texts": ["Play", "Jogar", "?", "beyond the list"]},
        {"Key": "play", "Texts": ["Second", "Segundo"]},
        {"Key": "ad", "Texts": ["Ad", " "]}]})"));
    EXPECT_EQ(texts.Translate("play"), "Jogar");
    EXPECT_EQ(texts.Translate("ad"), "Ad");
}

}  // namespace
