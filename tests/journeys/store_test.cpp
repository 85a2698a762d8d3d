/*
 * Works the start screen, the store, the settings and the rating window by tapping objects by
 * name, as a player would, and reads the outcome from the saves, the visible texts, the log and
 * the journal. TapAndWait does the tapping, while Shown and TextAt look only at what is active
 * under the canvas. Several tests launch again in the middle to see what the saves carry over.
 */
#include <fstream>

#include "engine/ui/text.h"
#include "foundation/audio/audio_manager.h"
#include "player/skins/character_skin_controller.h"
#include "screens/store/store_controller.h"
#include "sdk/audio/audio_player_service.h"
#include "support/journal_reader.h"
#include "support/play_test.h"

using namespace engine;
using bot::Bot;

namespace {

class MenuJourney : public PlayTest {
protected:
    // Tries for up to 3 seconds, since a button may not take a tap until its screen has settled,
    // and then lets the game run on so the effect can be seen. A tap that never succeeds fails the
    // test without that wait.
    void TapAndWait(std::string_view name, double seconds = 0.6) {
        ASSERT_TRUE(RunUntil([&] { return bot.TapNamed(name); }, 3)) << name;
        RunFor(seconds);
    }

    // Gives null both for a path that doesn't exist and for an object that is hidden itself or by
    // a parent.
    static Ref<Object> Shown(std::string_view path) {
        const Ref<Object> found = Scenes::FindNamed("Canvas")->Find(path);
        return found && found->IsActiveInHierarchy() ? found : nullptr;
    }

    // For texts that must be on screen: the path has to lead to a shown object with a Text.
    static std::string TextAt(std::string_view path) { return Shown(path)->Get<Text>()->GetText(); }
};

TEST_F(MenuJourney, TheStoreSellsTheCheapestSkinAndLeavesAWorkingStartScreen) {
    Saves::SoftCurrency.SetValue(1500);
    OpenLevelAfter(0);
    RunFor(1);
    EXPECT_TRUE(Shown("Start/Store/Badge"));
    TapAndWait("Store");
    EXPECT_THAT(JournalReader().Peek("screen_show"), testing::Contains(testing::HasSubstr("store")));
    EXPECT_EQ(TextAt("**/Unlock/Price"), "600");

    TapAndWait("Unlock", 0.1);
    // The second tap comes while the first purchase is still running and must not buy again: 1500
    // falls to 900, not to 300.
    TapAndWait("Unlock", 0.1);
    EXPECT_EQ(Saves::SoftCurrency.Value(), 1500) << "the light is still running";
    RunFor(1.3);
    RunFor(1);
    EXPECT_EQ(Saves::SoftCurrency.Value(), 900);
    EXPECT_EQ(Girl().ToSkinController().CurrentSkinId(), "Tennis");
    EXPECT_EQ(TextAt("**/Unlock/Price"), "1000");
    // The next skin costs 1000 and 900 are left, so the button takes no tap. The badge on the
    // start screen is gone for the same reason.
    EXPECT_FALSE(bot.TapNamed("Unlock"));

    TapAndWait("Back");
    EXPECT_FALSE(Shown("Start/Store/Badge"));
    EXPECT_TRUE(bot.StartRun());
}

TEST_F(MenuJourney, DraggingTurnsTheStoresPagesButNeverPastTheLast) {
    OpenLevelAfter(0);
    TapAndWait("Store");
    const auto snap = Scenes::Find<Modules::Store::StoreScrollSnap>();
    const Vec2 middle = Rect::Of(snap->Owner()).ScreenCenter();
    // A drag of 30 is too short to turn the page, one of 400 turns it. The repeated drags push
    // against either end, where the page has to stay: 1 after the second -400, 0 after the second
    // 400.
    for (const auto& [drag, page] : {std::pair{-30, 0}, {-400, 1}, {-400, 1}, {400, 0}, {400, 0}}) {
        Press(middle);
        DragTo(middle + Vec2(drag, 0), 20);
        Release();
        RunFor(0.3);
        EXPECT_EQ(snap->CurrentIndex(), page) << drag;
        // The price belongs to the page in view, so it shows that the store follows the scroll and
        // not just the index.
        EXPECT_EQ(TextAt("**/Unlock/Price"), page == 0 ? "600" : "3500");
    }
    // Turning pages selects nothing.
    EXPECT_EQ(Saves::SelectedStoreItem.Value(), "Default");

    // Closed in the middle of a glide, it still takes the finger next time.
    TapAndWait("Next", 0);
    TapAndWait("Back");
    TapAndWait("Store");
    // A cell under this point means that the reopened store has its pages back in reach of the
    // finger.
    EXPECT_EQ(TapTargetAt(middle + Vec2(0, 100))->Name(), "Cell");

    TapAndWait("FreeCoins", 6);
    EXPECT_EQ(Saves::SoftCurrency.Value(), 150);
}

TEST_F(MenuJourney, UpgradesAreBoughtForCoinsAndOnceALevelForAVideo) {
    Saves::SoftCurrency.SetValue(220);
    OpenLevelAfter(0);
    EXPECT_EQ(TextAt("**/Walls/Reach"), "X1.8");
    TapAndWait("Walls");
    // The upgrade costs exactly the 220 she has, which leaves nothing for PushForce below.
    EXPECT_EQ(Saves::SoftCurrency.Value(), 0);
    EXPECT_EQ(TextAt("**/Walls/Reach"), "X2.4");
    EXPECT_FALSE(bot.TapNamed("PushForce"));

    TapAndWait("Video", 6);
    // The second level came from coins and the third from the video, which is then not offered
    // again on this level.
    EXPECT_EQ(Saves::LevelUpgradeWalls.Value(), 3);
    EXPECT_FALSE(bot.TapNamed("Video"));
    EXPECT_TRUE(Bot::Shows(PanelId::StartPanel));
}

TEST_F(MenuJourney, AnObjectCanWaitForALevel) {
    const Ref<Object> late = Spawn("components: [{ProgressLevelDisabler: {_numLevelEnable: 2}}]");
    Step();
    for (const int complete : {0, 1, 2}) {
        Saves::LevelComplete.SetValue(complete);
        // No step lies between the save and the check, so the object has to answer the change
        // itself at once. It is inactive at 0 and 1 and must still hear of the 2.
        EXPECT_EQ(late->IsActive(), complete == 2);
    }
}

TEST_F(MenuJourney, SettingsSurviveARelaunch) {
    OpenLevelAfter(0);
    for (const char* name : {"Settings", "Music", "Vibration"}) TapAndWait(name);
    Launch();
    OpenLevelAfter(0);
    TapAndWait("Settings");
    EXPECT_TRUE(AudioManager::AudioPlayer().Music().AudioMute().IsMuted());
    // Sound was left alone and has to stay on, which shows that the switches are stored
    // separately.
    EXPECT_TRUE(Shown("**/Music/Look/Off") && Shown("**/Vibration/Look/Off") && Shown("**/Sound/Look/On"));
    TapAndWait("Close");
    EXPECT_TRUE(bot.StartRun());
}

TEST_F(MenuJourney, TheSettingsOpenThePolicyPagesAndKeepTheLanguageAndTheSilence) {
    OpenLevelAfter(0);
    TapAndWait("Settings");
    for (const char* page : {"Privacy", "Terms"}) {
        TapAndWait(page, 1);
        // While a page is open, the settings beneath it can't be closed.
        EXPECT_FALSE(bot.TapNamed("Close")) << page;
        TapAndWait("Done", 1);
    }
    for (const char* name : {"Sound", "LanguageButton", "Picker", "Deutsch", "Close"}) TapAndWait(name);
    // Read after the pick and before the launch, so the comparison below sets a text changed
    // during play against one made at launch.
    const std::string level = TextAt("**/Walls/Level");

    Launch();
    OpenLevelAfter(0);
    EXPECT_EQ(Localization::CurrentLanguage(), "German");
    EXPECT_EQ(TextAt("**/Walls/Level"), level) << "the cards change their language at once";
    EXPECT_TRUE(AudioManager::AudioPlayer().OneShot().AudioMute().IsMuted());
}

/// The privacy and terms buttons of the settings and of the privacy window, each a pair of one text size, in every
/// language picked while the game runs. The window is closed at each pick and opened after it.
TEST_F(MenuJourney, ALanguagePickedInTheSettingsFitsThePolicyButtonsAtOnce) {
    OpenLevelAfter(0);
    const Ref<Object> popup = Spawn("template: ui/sdk/privacy_popup");
    const Ref<Object> window = popup->Find("SafeArea/Portrait");
    // Its texts are given at launch; here they follow the language, as those of the settings do.
    for (const auto& [link, term] : {std::pair{"PrivacyLink", "privacy.policy"}, {"TermsLink", "privacy.terms"}}) {
        window->Find(fmt::format("Panel/{}", link))->Get<Text>()->SetTerm(LocalizedString(term));
    }
    RunFor(0.5);
    const auto sizes = [&] {
        std::vector<float> found;
        for (const char* path : {"**/Privacy/Label", "**/Terms/Label"}) {
            found.push_back(Shown(path)->Get<Text>()->FontSize());
        }
        for (const char* link : {"Panel/PrivacyLink", "Panel/TermsLink"}) {
            found.push_back(window->Find(link)->Get<Text>()->FontSize());
        }
        return found;
    };
    // Hidden while the settings are tapped, shown again for measuring. The two steps let the texts
    // lay themselves out before their sizes are read.
    popup->SetActive(false);
    TapAndWait("Settings");
    popup->SetActive(true);
    Step(2);
    const std::vector<float> atLaunch = sizes();
    popup->SetActive(false);
    TapAndWait("LanguageButton");

    // Empty when both labels have one font size and neither spills. Otherwise it holds what is
    // wrong in words, so that a failure shows the two sizes or the text at fault.
    const auto faults = [](const Object& left, const Object& right) {
        std::vector<std::string> found;
        const Text& one = *left.GetInChildren<Text>();
        const Text& other = *right.GetInChildren<Text>();
        if (one.FontSize() != other.FontSize()) found.push_back(fmt::format("{} {}", one.FontSize(), other.FontSize()));
        for (const Text* text : {&one, &other}) {
            if (text->Overflows()) found.push_back(text->GetText() + " spills");
        }
        return found;
    };
    const std::vector<Language>& languages = Localization::Languages();
    // Starts at the second language and wraps round to the first: with three languages the picks
    // are 1, 2, 0. Every pick is thus a real change, and the last returns to the language of the
    // launch.
    for (size_t i = 1; i <= languages.size(); ++i) {
        const Language& language = languages[i % languages.size()];
        SCOPED_TRACE(language.name);
        TapAndWait("Picker");
        TapAndWait(language.nativeName);
        ASSERT_EQ(Localization::CurrentLanguage(), language.name);
        EXPECT_THAT(faults(*Shown("**/Privacy"), *Shown("**/Terms")), testing::IsEmpty());
        const bool wraps = language.name == "French" || language.name == "Thai";
        EXPECT_EQ(Shown("**/Terms/Label")->Get<Text>()->IsWrapping(), wraps) << "as after a launch in it";
        popup->SetActive(true);
        Step(2);
        EXPECT_THAT(faults(*window->Find("Panel/PrivacyLink"), *window->Find("Panel/TermsLink")), testing::IsEmpty());
        // The last pick is English again: the sizes of the other languages have left nothing behind.
        if (i == languages.size()) EXPECT_EQ(sizes(), atLaunch);
        popup->SetActive(false);
    }
}

TEST_F(MenuJourney, OnlyAHighRatingOpensTheStorePageOrItsReviewSheetAndItIsAskedForOnce) {
    // Each case gives the star, the button it leads to, the fetched flow, and how many store pages
    // and review sheets should open.
    for (const auto& [star, button, flow, pagesOpened, sheets] : {std::tuple{"Star2", "Low", "nativeRateUs_off", 0, 0},
                                                                  {"Star5", "High", "nativeRateUs_off", 1, 0},
                                                                  {"Star5", "High", "nativeRateUs_on", 0, 1}}) {
        SCOPED_TRACE(fmt::format("{} {}", star, flow));
        // As it is from the launch after the one that fetched it.
        std::ofstream(options.dataDir / "remote-config.json") << fmt::format(R"({{"nativeRateUs": "{}"}})", flow);
        Launch();
        GiveConsent();
        Saves::ValueRateUsType.SetValue(flow);
        // Cleared for each case, because a rating given in the case before would keep the window
        // from coming up again.
        Saves::RateUs.SetValue(0);
        Saves::LevelComplete.SetValue(3);
        // The log runs on through all cases, so only the difference counts.
        const int pagesBefore = CountLogged("market://");
        const int sheetsBefore = CountLogged("review sheet");
        app::StartGame();
        ASSERT_TRUE(RunUntil([] { return Bot::Shows(PanelId::RateUs); }));
        // Neither button takes a tap before a star is chosen.
        EXPECT_FALSE(bot.TapNamed(button));
        TapAndWait(star);
        TapAndWait(button, 1);
        EXPECT_TRUE(Bot::Shows(PanelId::StartPanel));
        EXPECT_EQ(CountLogged("market://") - pagesBefore, pagesOpened);
        EXPECT_EQ(CountLogged("review sheet") - sheetsBefore, sheets);
    }
    // RateUs is not cleared this time: at the same three levels, the game must go on to the level
    // without asking.
    Launch();
    OpenLevelAfter(3);
}

}  // namespace
