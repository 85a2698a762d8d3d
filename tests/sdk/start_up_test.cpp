/*
 * Plays through the SDK's start-up as a player meets it: the privacy popup, then the consent form,
 * then the modules. The tests set preferences, settings or simulated failures first, call
 * BeginStartUp, and tap their way on by object name. They then check what was started, stored or
 * shown. Launch begins a new run in which stored answers still hold, which is how a returning
 * player is tested.
 */
#include "engine/ui/text.h"
#include "platform/desktop/analytics_journal.h"
#include "platform/desktop/desktop_web_view.h"
#include "sdk/consent/consent_manager.h"
#include "sdk/consent/morvane_privacy_policy.h"
#include "sdk/core/modules_initializer.h"
#include "sdk/sdk_test.h"
#include "sdk/web/web_presenter.h"

using namespace engine;
using namespace MorvaneSDK;
using testing::HasSubstr;

namespace {

class StartUpTest : public SdkTest {
protected:
    static platform::DesktopConsent& Consent() { return platform::Get<platform::DesktopConsent>(); }

    std::string PopupDescription() {
        EXPECT_TRUE(RunUntil([] { return static_cast<bool>(Shown("Description")); }));
        return Shown("Description")->Get<Text>()->GetText();
    }
};

TEST_F(StartUpTest, AFirstLaunchAsksBeforeAnythingStartsAndARelaunchDoesNot) {
    int initialisations = 0;
    Morvane::OnInitialized.Add([&] { ++initialisations; });
    BeginStartUp();
    EXPECT_THAT(PopupDescription(), HasSubstr("select your privacy choices"));

    ASSERT_TRUE(TapWhenShown("Portrait", "**/TermsLink"));
    EXPECT_EQ(Shown("PageViewer", "**/Title")->Get<Text>()->GetText(), "Terms of Use");
    EXPECT_FALSE(TapOn(Shown("Accept"))) << "the page covers the popup";
    ASSERT_TRUE(TapWhenShown("PageViewer", "**/Done"));
    ASSERT_TRUE(TapWhenShown("Portrait", "**/Accept"));

    // The popup is accepted but the form is still open. Until that is answered too, no ad call may
    // be made and no analytics journal may exist, and two seconds give a premature start time to
    // show.
    RunFor(2);
    EXPECT_EQ(initialisations, 0);
    EXPECT_THAT(Mediation().Calls(), testing::IsEmpty());
    EXPECT_FALSE(exists(options.dataDir / platform::AnalyticsJournal::FILE_NAME));
    ASSERT_TRUE(TapWhenShown("ConsentForm", "**/Refuse"));
    RunFor(2);
    EXPECT_EQ(initialisations, 1);
    // The handler refers to a local counter. It has to be gone once the event has fired, so that
    // the relaunch below does not count again.
    EXPECT_FALSE(Morvane::OnInitialized.HasHandlers());

    Launch();
    BeginStartUp();
    // Nothing is tapped in this run, so it can only start in time if the stored answers are
    // enough.
    EXPECT_TRUE(RunUntil(Morvane::IsInitialized, 0.5));
    EXPECT_EQ(platform::DesktopConsent::Choice(), false);
    // One answered form moves the number on to 2. A form that fails leaves it at 1, as
    // AFormThatFailsDoesNotHoldTheGameUpOrCount checks.
    EXPECT_EQ(AdMobConsentManager::FormNumber(), 2);
}

TEST_F(StartUpTest, AnOfflineLaunchStartsAndTheFormFollowsOnceOnline) {
    Device().isOnline = false;
    BeginStartUp();
    EXPECT_THAT(PopupDescription(), testing::Not(HasSubstr("privacy choices")));
    ASSERT_TRUE(TapWhenShown("Portrait", "**/Accept"));
    ASSERT_TRUE(RunUntil(Morvane::IsInitialized));
    RunFor(1);
    // Each also holds for an empty list, so this allows failed fetches without requiring one.
    EXPECT_THAT(TakeErrors(), testing::Each(HasSubstr("Fetching failed")));

    Launch();
    BeginStartUp();
    EXPECT_THAT(PopupDescription(), testing::StartsWith("To be consistent with data protection laws"));
}

TEST_F(StartUpTest, AFormThatFailsDoesNotHoldTheGameUpOrCount) {
    for (const auto failure : {&platform::DesktopConsent::loadError, &platform::DesktopConsent::showError}) {
        Launch();
        // With both flags set the popup counts as accepted, and only the failing form stands
        // between the launch and the start. No tap is needed.
        Preferences::SetInt("MorvaneGDPR", 1);
        Preferences::SetInt("MorvaneTcfGDPR", 1);
        Consent().*failure = platform::ClientError{3, "broken"};
        BeginStartUp();
        EXPECT_TRUE(RunUntil(Morvane::IsInitialized));
        EXPECT_EQ(AdMobConsentManager::FormNumber(), 1);
    }
}

TEST_F(StartUpTest, ThePopupFollowsTheScreenAsItTurns) {
    BeginStartUp();
    RunFor(1);
    EXPECT_TRUE(Shown("Portrait") && !Shown("Landscape"));
    // Wider than high, so the open popup has to change to its landscape layout, whose own Accept
    // button must store the same answer.
    Screen::SetDevicePixels({960, 540});
    ASSERT_TRUE(TapWhenShown("Landscape", "**/Accept"));
    EXPECT_EQ(Preferences::GetInt("MorvaneTcfGDPR"), 1);
}

TEST_F(StartUpTest, TheUpdateFormShowsOnceAndCanBeTriedAgainAfterAFailure) {
    StartSdk();
    int closings = 0;
    MorvanePrivacyPolicy::OnConsentFormClosed.Add([&] { ++closings; });
    Consent().loadError = platform::ClientError{3, "broken"};
    MorvanePrivacyPolicy::ShowUpdateConsentForm();
    Step(5);
    EXPECT_FALSE(Shown("ConsentForm"));

    Consent().loadError.reset();
    MorvanePrivacyPolicy::ShowUpdateConsentForm();
    // The second request comes while the first is still being served and must add nothing: one
    // form and one closing are counted below. The failed attempt before counts towards neither.
    MorvanePrivacyPolicy::ShowUpdateConsentForm();
    Step(5);
    EXPECT_TRUE(Shown("GrantedNote"));
    ASSERT_TRUE(TapWhenShown("ConsentForm", "**/Refuse"));
    Step(5);
    EXPECT_EQ(Consent().CountCalls("ShowPrivacyOptionsForm"), 1);
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(platform::DesktopConsent::Choice(), false);
}

TEST_F(StartUpTest, OnePageIsOpenAtATimeAndAMissingOneCanStillBeClosed) {
    StartSdk();
    Morvane::WebPresenter()->Show("local://../../settings/project");
    // The failed page is still open, so this request is ignored and the number of loads stays at
    // 1. Only after Done can a page open again.
    MorvanePrivacyPolicy::ShowTermsOfUse();
    EXPECT_EQ(platform::Get<platform::DesktopWebViews>().CountCalls("Load"), 1);
    EXPECT_TRUE(Shown("PageViewer", "**/Failure"));
    ASSERT_TRUE(TapWhenShown("PageViewer", "**/Done"));
    EXPECT_FALSE(Shown("PageViewer"));

    MorvanePrivacyPolicy::ShowTermsOfUse();
    EXPECT_TRUE(Shown("PageViewer"));
}

TEST_F(StartUpTest, WithEverythingSwitchedOffItStartsAtOnce) {
    // Written before Launch, so that the new run starts with these settings.
    WriteAsset("settings/Morvane/MorvaneSDKSettings.yaml", R"(
type: Settings
_privacyPolicySettings: {_androidTermsLink: "local://terms"}
_coreSettings: {_isPrivacyPolicyEnabled: false, _isAnalyticsEnabled: false, _useInAppWebPresenter: false})");
    Launch();
    BeginStartUp();
    Step();
    EXPECT_TRUE(Morvane::IsInitialized());
    EXPECT_FALSE(Morvane::ModulesInitializer()->IsModuleInitialized(ModuleType::Advertising));
    EXPECT_FALSE(MorvanePrivacyPolicy::IsConsentFormAvailable());
    Morvane::WebPresenter()->Show("somewhere");
    EXPECT_THAT(Device().Calls(), testing::ElementsAre("OpenUrl(somewhere)"));
}

}  // namespace
