/*
 * Checks how the current language is chosen and what it does to texts, fonts, wrapping and sizes.
 * Most tests spawn YAML rows on a canvas, let a few frames pass and then read the Text components
 * back. The language is set in three ways: through the picker or a key, from the device's locale,
 * or directly through Localization. Fonts are compared as loaded assets, so a match means the same
 * font object and not just an equal name.
 */
#include "engine/input/pointer.h"
#include "engine/ui/text.h"
#include "foundation/events/game_events.h"
#include "support/game_test.h"

using namespace engine;

namespace {

class LanguagesTest : public GameTest {
protected:
    // The rows are pasted under "children:", so they must be list items indented by two spaces.
    // Three frames pass before the canvas is returned, so that its components have run by the time
    // a test taps or reads them.
    Ref<Object> SpawnOnCanvas(const std::string& children) {
        const Ref<Object> canvas = Spawn("components: [Canvas]\nchildren:\n" + children);
        Step(3);
        return canvas;
    }

    static Ref<Font> FontNamed(const std::string& name) { return Assets::Load<Font>(name); }
};

TEST_F(LanguagesTest, APickSwitchesTheTextsAndTheFontAndThePanelStaysOpenAcrossLaunches) {
    const std::string panel = "  - {template: ui/settings/language_panel}\n  - {template: game/languages}";
    Ref<Object> canvas = SpawnOnCanvas(panel);
    std::vector<int> announced;
    GameEvents::OnChangeLanguage.Add([&](int index) { announced.push_back(index); });
    // The picker cannot be tapped until the language button has opened it.
    EXPECT_FALSE(TapOn(canvas->Find("**/Picker")));
    ASSERT_TRUE(TapOn(canvas->Find("**/LanguageButton")));
    ASSERT_TRUE(TapOn(canvas->Find("**/Picker")));
    RunFor(0.5);
    ASSERT_TRUE(TapOn(Scenes::FindNamed("ไทย")));
    RunFor(0.1);
    EXPECT_EQ(canvas->Find("**/LanguageButton/Label")->Get<Text>()->GetText(), "ภาษา");
    EXPECT_THAT(Font::Default()->Fallbacks(), testing::ElementsAre(FontNamed("thai"), FontNamed("symbols")));

    // Releasing the key moves on from Thai at index 8 to English at index 0, and the listener
    // hears both changes.
    Keyboard::Release('n');
    RunFor(0.1);
    EXPECT_EQ(Localization::CurrentLanguage(), "English");
    EXPECT_EQ(Font::Default()->Fallbacks().front(), FontNamed("latin"));
    EXPECT_THAT(announced, testing::ElementsAre(8, 0));

    Launch();
    canvas = SpawnOnCanvas(panel);
    // No button is tapped after the relaunch: the picker is open because its state was kept.
    EXPECT_TRUE(canvas->Find("**/Picker")->IsActive());
}

// The language part alone is enough for "de-AT", but Chinese needs its region to choose between
// the two scripts. Swedish is not among the game's languages and ends at English.
TEST_F(LanguagesTest, TheDevicesLocaleChoosesTheFirstLanguage) {
    for (const auto& [locale, language] : {std::pair{"de-AT", "German"},
                                           {"zh-CN", "Chinese (Simplified)"},
                                           {"zh-TW", "Chinese (Traditional)"},
                                           {"th", "Thai"},
                                           {"sv-SE", "English"}}) {
        Localization::SetDeviceLanguage(locale);
        EXPECT_EQ(Localization::CurrentLanguage(), language);
    }
}

TEST_F(LanguagesTest, EveryTermHasAllItsGlyphsInEveryLanguage) {
    const Ref<Text> text = SpawnOnCanvas("  - {components: [Rect, Text]}")->GetInChildren<Text>();
    Spawn("template: game/languages");
    for (const Language& language : Localization::Languages()) {
        Localization::SetLanguage(language.name);
        // The switch is announced by hand, so that listeners hear of the new language before the
        // glyphs of its terms are checked.
        GameEvents::OnChangeLanguage(Localization::CurrentIndex());
        for (const std::string& term : Localization::Terms()) {
            text->SetText(Localization::Translate(term));
            EXPECT_TRUE(text->HasAllGlyphs()) << term << " in " << language.name;
        }
    }
}

TEST_F(LanguagesTest, ThaiThatMarksItsWordsIsNotSplitInsideThem) {
    const Ref<Text> text =
        SpawnOnCanvas("  - components: [{Rect: {size: [90, 0]}}, {Text: {wrap: true, size: 60, minSize: 10}}]")
            ->GetInChildren<Text>();
    // The zero-width space marks the only place where the line may break. At size 60 in a box 90
    // wide, a break inside either word would give more than the two lines expected.
    text->SetText("อะไร\u200Bอะไร");
    EXPECT_EQ(text->LineCount(), 2);
}

TEST_F(LanguagesTest, LinkedTextsEndAtTheSmallerSize) {
    // Both orders are tried because only the left text carries the copying component, yet the
    // smaller size must win on either side. The doubled braces in the YAML below are escapes for
    // fmt, and the two single pairs take the sizes.
    for (const auto& [left, right] : {std::pair(40, 36), std::pair(36, 40)}) {
        const Ref<Object> canvas = SpawnOnCanvas(fmt::format(R"(
  - name: Left
    components:
      - Rect: {{size: [400, 100]}}
      - Text: {{text: a, size: {}}}
      - TextSizeCopy: {{_textThis: ., _textLinked: ../Right, _wrappingLanguages: [English]}}
  - {{name: Right, components: [{{Rect: {{size: [400, 100]}}}}, {{Text: {{text: b, size: {}}}}}]}})",
                                                             left, right));
        const auto texts = canvas->GetAllInChildren<Text>();
        for (const Ref<Text>& text : texts) {
            EXPECT_EQ(text->FontSize(), 36);
            EXPECT_TRUE(text->IsWrapping());
        }
        // The text that had the smaller size goes on sizing itself, while the other holds the size
        // it was given. With 40 and 36 that is the right one.
        EXPECT_EQ(texts[0]->IsAutoSizing(), left < right);
        EXPECT_EQ(texts[1]->IsAutoSizing(), right < left);
    }
}

TEST_F(LanguagesTest, TextsAreComposedAndGivenTheirFontsForTheCurrentLanguage) {
    const std::string labels = R"(
  - components: [Rect, Text, {TranslateAppend: {_textLocalized: common.ok, _textToAdd: "!", _textComponent: .}}]
  - components: [Rect, Text, {TranslateAppend: {_textLocalized: common.ok, _textToAdd: "+", _textComponent: ., _atStart: true}}]
  - components: [Rect, Text, {TranslateFormat: {_textFormat: common.level, _fillValues: ["7"], _textComponent: .}}]
  - components: [Rect, Text, {FontSwapper: {_font: cjk}}]
  - components: [Rect, {Text: {enabled: false}}, {DynamicFontFromResources: {_textMeshPro: .}}])";
    // Before the switch the FontSwapper row still has the default font. The rows are spawned anew
    // after it, so this covers the choice made at spawning and not a change on live texts.
    EXPECT_EQ(SpawnOnCanvas(labels)->GetAllInChildren<Text>()[3]->GetFont(), Font::Default());

    Localization::SetLanguage("Korean");
    const auto texts = SpawnOnCanvas(labels)->GetAllInChildren<Text>();
    EXPECT_EQ(texts[0]->GetText(), "확인!");
    EXPECT_EQ(texts[1]->GetText(), "+확인");
    EXPECT_EQ(texts[2]->GetText(), "레벨 7");
    EXPECT_EQ(texts[3]->GetFont(), FontNamed("cjk"));
    EXPECT_EQ(texts[4]->GetFont(), FontNamed("LocalizedFont"));
    // The last row is authored with its Text disabled, and it is enabled by the time its font is
    // in place.
    EXPECT_TRUE(texts[4]->IsEnabled());
}

}  // namespace
