/*
 * Checks the path from a string to its drawn lines: shaping into glyphs, breaking, markup, sizing,
 * outlines and translation. The lower tests shape strings straight from the faces of the default
 * font, while the others spawn a Text from YAML and ask it for its size, lines or areas. Most
 * expected widths are measured by the same shaper, so they hold whatever the font's metrics are.
 */
#include "engine/ui/text.h"

#include "engine/text/shaped_text.h"
#include "support/engine_test.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class TextTest : public EngineTest {
protected:
    static ShapedText Shape(std::string_view text) { return {text, Font::Default()->Faces()}; }
    // The room of 1000 keeps these short strings on one line. The width is that at font size 1, so
    // multiply it by a font size to compare it with a rect.
    static float WidthOf(std::string_view text) { return Shape(text).Wrap(1000).at(0).width; }

    // Pass the fields with their own braces, since they become the whole YAML value of Text. The
    // doubled braces here are fmt escapes.
    Ref<Text> Label(const std::string& fields) {
        return Spawn(fmt::format("components: [{{Rect: {{size: [300, 200]}}}}, {{Text: {}}}]", fields))->Get<Text>();
    }
};

TEST_F(TextTest, HindiIsShapedNotSetLetterByLetter) {
    EXPECT_EQ(Shape("क्ष").Glyphs().size(), 1u) << "three characters make one conjunct";
    EXPECT_EQ(Shape("कि").Glyphs().back().id, Shape("क").Glyphs().front().id) << "the vowel goes before its consonant";
}

TEST_F(TextTest, LinesEndWhereTheScriptAllows) {
    struct Case {
        const char* text;
        const char* room;
        const char* firstLine;
    };
    for (const auto& [text, room, firstLine] : std::initializer_list<Case>{
             {"run and dance", "run and dan", "run and"},
             {"run\nand dance", "run and dance", "run"},
             {"Bien joué !", "Bien joué", "Bien"},
             {"多吃汉堡变强", "多吃汉堡", "多吃汉堡"},
             {"多吃汉堡，变强", "多吃汉堡", "多吃汉"},
             {"버거를 먹어요", "버거를 먹", "버거를"},
             {"ลากเพื่อวิ่ง", "ลากเพื่อ", "ลาก"},
             {"Einstellungen", "Einst", "Einst"},
         }) {
        // The slack of 0.05 lets the text in the room column fit despite rounding. Spaces at a
        // break don't count towards the width: "run and dan" has room for "run and " but the line
        // measures as "run and". "Bien joué" would fit too, yet the mark may not be parted from
        // it, so the line ends after "Bien".
        EXPECT_NEAR(Shape(text).Wrap(WidthOf(room) + 0.05f).at(0).width, WidthOf(firstLine), 0.03f) << text;
    }
    // With no room at all, a line still takes one character, so wrapping comes to an end.
    EXPECT_EQ(Shape("abc").Wrap(0).size(), 3u);
}

TEST_F(TextTest, TagsAreTakenOutAndAnythingElseStays) {
    const MarkedUpText text = MarkedUpText::Parse("<color=#FF0000>a</color><sprite=0><b>1<2\xFF\xE0");
    // A sprite leaves one U+FFFC as its place, an unknown tag stays as plain text, and each of the
    // two broken bytes becomes its own U+FFFD.
    EXPECT_EQ(text.characters, U"a\uFFFC<b>1<2\uFFFD\uFFFD");
    EXPECT_EQ(text.styles[0].color, Vec4(1, 0, 0, 1));
    // Styles are indexed by the characters left after parsing: 0 is the "a", 1 the sprite and 2
    // the "<" of the unknown tag, by which point the colour has ended.
    EXPECT_FALSE(text.styles[2].color);
    EXPECT_THAT(text.sprites, ElementsAre("0"));
}

TEST_F(TextTest, ShrinksJustEnoughAndKeepsWordsWhole) {
    const auto text = Label("{text: OK, size: 80, wrap: true}");
    EXPECT_EQ(text->FontSize(), 80);
    text->SetText("Einstellungen");
    // Wrapping is on, but a single word is shrunk to fit rather than broken.
    EXPECT_EQ(text->LineCount(), 1);
    EXPECT_NEAR(text->FontSize() * WidthOf("Einstellungen"), 300, 4);
    text->SetWrapping(false);
    text->SetAutoSizing(false);
    EXPECT_TRUE(text->Overflows());
}

// The rect is 300 by 200, centred on its object.
TEST_F(TextTest, ItsLinesLieWhereItsAlignmentPutsThem) {
    struct Case {
        const char* align;
        float left;
    };
    // The line is made 80 wide in a rect from -150 to 150, so it starts at -150, at -80 / 2 = -40
    // or at 150 - 80 = 70.
    for (const Case& each : {Case{"Left", -150}, Case{"Center", -40}, Case{"Right", 70}}) {
        const auto text = Label(fmt::format("{{text: Hello, size: 100, align: {}}}", each.align));
        text->SetFontSize(80 / WidthOf("Hello"));
        const Area lines = text->LinesArea();
        EXPECT_NEAR(lines.min.x, each.left, 0.5f) << each.align;
        EXPECT_NEAR(lines.Size().x, 80, 0.5f) << each.align;
        EXPECT_NEAR(lines.Center().y, 0, 0.5f) << each.align;
    }
    const auto shrunk = Label("{text: Einstellungen, size: 80}");
    EXPECT_NEAR(shrunk->LinesArea().Size().x, 300, 4) << "at the size that it fits at";
    EXPECT_EQ(Label("{text: ''}")->LinesArea().Size(), Vec2(0, 0));
}

TEST_F(TextTest, ItsPaintedAreaTakesInTheOutlineAndTheShadow) {
    WriteAsset("text_styles/thick.yaml", "{outline: 0.1, shadow: [0.05, -0.2]}");
    WriteAsset("text_styles/beyond.yaml", "{outline: 0.9}");
    const auto plain = Label("{text: Hello, size: 50}");
    const Area lines = plain->LinesArea();
    EXPECT_EQ(plain->PaintedArea(), lines);
    const Area painted = Label("{text: Hello, size: 50, style: thick}")->PaintedArea();
    // Style lengths are fractions of the font size: at 50 the outline is 5 and the shadow moves by
    // (2.5, -10). The shadow is outlined too, so the bottom grows by 10 + 5 and the right by 2.5 +
    // 5, while the left and top grow by the outline's 5.
    EXPECT_THAT(painted.min, IsNear(lines.min - Vec2(5, 15), 0.01f)) << "the shadow goes down further than the outline";
    EXPECT_THAT(painted.max, IsNear(lines.max + Vec2(7.5f, 5), 0.01f)) << "and right";
    const Area widest = Label("{text: Hello, size: 50, style: beyond}")->PaintedArea();
    EXPECT_NEAR(lines.min.x - widest.min.x, 0.2f * 50, 0.01f) << "no outline is painted wider than that";
    EXPECT_EQ(Label("{text: '', style: thick}")->PaintedArea().Size(), Vec2(0, 0));
}

TEST_F(TextTest, FollowsTheFallbacksOfItsFont) {
    const auto text = Label("{text: ไทย}");
    EXPECT_TRUE(text->HasAllGlyphs());
    // The label already exists and its text isn't set again, so it has to notice the change in its
    // font by itself.
    Font::Default()->SetFallbacks({});
    EXPECT_FALSE(text->HasAllGlyphs());
}

TEST_F(TextTest, ATermSurvivesBeingRewrittenAndFollowsTheLanguageWhileInactive) {
    const auto text = Label("{term: common.level, values: ['7']}");
    text->SetText("");
    EXPECT_EQ(text->GetText(), "");
    // Switched off before the language changes, so the new text can't depend on the label being
    // active.
    text->Owner().SetActive(false);
    Localization::SetLanguage("French");
    EXPECT_EQ(text->GetText(), "Niveau 7");
    EXPECT_EQ(LocalizedString("common.level").Format(8), "Niveau 8");
}

TEST_F(TextTest, MistakesInTermsNameTheirFileAndLine) {
    WriteAsset("locale/wrong.yaml", "fine: Same\nhalf: {en: Half}\ncommon.ok: Again");
    WriteAsset("templates/wrong.yaml", "components:\n  - Text: {term: nonsense}");
    EXPECT_FALSE(Assets::TryLoad<Template>("wrong"));
    // Exactly these three errors are expected, so the first line of the locale file, one string in
    // place of a list of languages, is accepted.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("locale/wrong.yaml:2"), HasSubstr("locale/wrong.yaml:3"),
                                          HasSubstr("templates/wrong.yaml:2: unknown term 'nonsense'")));
}

TEST_F(TextTest, EveryTranslationCanBeDrawnAndKeepsItsPlaceholders) {
    for (const std::string& term : Localization::Terms()) {
        std::set<std::pair<bool, bool>> placeholders;
        for (const Language& language : Localization::Languages()) {
            Localization::SetLanguage(language.name);
            const std::string text = Localization::Translate(term);
            EXPECT_EQ(Shape(text).MissingCharacters(), 0) << term << " in " << language.name;
            // Each language adds which placeholders it uses, and equal pairs merge. If one
            // translation lost its {1}, the set would hold (true, true) and (true, false) and the
            // size would be 2.
            placeholders.emplace(text.find("{0}") != text.npos, text.find("{1}") != text.npos);
        }
        EXPECT_EQ(placeholders.size(), 1u) << term;
    }
}

}  // namespace
