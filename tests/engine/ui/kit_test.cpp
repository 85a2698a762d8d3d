/*
 * Opens whole sheets of the interface and checks that their texts have the glyphs they need and
 * fit their rects. One test works the language picker by taps, as a player would, and then
 * launches again to see that the choice was kept. The other checks line counts on a sheet of
 * languages. Pictures are written on request and decide nothing.
 */
#include <cstdlib>

#include "engine/render/graphics.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

class KitTest : public EngineTest {
protected:
    /// Set SHIMRA_SHOTS to a folder to look at the sheets.
    void Show(const std::string& name) {
        if (const char* folder = std::getenv("SHIMRA_SHOTS")) Screenshot(fmt::format("{}/{}.png", folder, name));
    }

    static void ExpectLegible(const Object& sheet) {
        for (const Ref<Text>& text : sheet.GetAllInChildren<Text>()) {
            EXPECT_TRUE(text->HasAllGlyphs()) << text->GetText();
            EXPECT_FALSE(text->Overflows()) << text->GetText();
        }
    }
};

TEST_F(KitTest, PickingEachLanguageTranslatesTheScreenAndIsRemembered) {
    const auto sheet = Spawn("template: ui/kit_sheet");
    const auto heading = sheet->Find("**/Ribbon")->GetInChildren<Text>();
    RunFor(1);
    Show("kit");
    for (const Language& language : Localization::Languages()) {
        ASSERT_TRUE(TapOn(sheet->Find("**/LanguagePicker")));
        // This tap must leave the list open, as the language is picked from it next.
        EXPECT_FALSE(TapOn(sheet->Find("Store"))) << "the open list covers the screen";
        ExpectLegible(*sheet);
        Show("kit_list");
        ASSERT_TRUE(TapOn(sheet->Find("DropdownList/Panel/" + language.nativeName)));
        EXPECT_EQ(Localization::CurrentLanguage(), language.name);
        EXPECT_FALSE(sheet->Find("DropdownList"));
        ExpectLegible(*sheet);
    }
    // The loop leaves the last language picked, so Thai has to stay last in Languages() for this
    // and for the check after Launch. The heading was found before the loop, so it is the same
    // object, translated in place.
    EXPECT_EQ(heading->GetText(), "การตั้งค่า");
    Instantiate(Assets::Load<Template>("effects/ui_confetti"), {sheet});
    RunFor(0.7);
    Show("kit_confetti");

    Launch();
    EXPECT_EQ(Localization::CurrentLanguage(), "Thai");
}

TEST_F(KitTest, EveryScriptIsCoveredAndWraps) {
    const auto sheet = Spawn("template: ui/language_sheet");
    Step();
    Show("languages");
    ExpectLegible(*sheet);
    for (const Ref<Text>& text : sheet->GetAllInChildren<Text>()) {
        // A text that wraps must break exactly once, so its wording on the sheet has to suit its
        // width.
        EXPECT_EQ(text->LineCount(), text->IsWrapping() ? 2 : 1) << text->GetText();
    }
}

}  // namespace
