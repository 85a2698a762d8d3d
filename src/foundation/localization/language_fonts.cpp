/*
 * Chooses fonts to suit the current language. AddLocalizationResources finds a font through a
 * translated term and sets it as a fallback, on creation and again when OnChangeLanguage is
 * raised. The other two work on a single text: one loads a fixed font name before the first frame,
 * the other compares the language each time it is enabled.
 */
#include "foundation/localization/language_fonts.h"

#include "foundation/events/game_events.h"

using namespace engine;

namespace {

/// Its translation is the name of the language's font.
constexpr const char* FONT_TERM = "FONT_TMP";

/// Nothing when there is no such font.
Ref<Font> FindFont(const std::string& name) {
    return Assets::FindFile(fmt::format("{}/{}.yaml", Font::FOLDER, name)) ? Assets::Load<Font>(name) : nullptr;
}

}  // namespace

void AddLocalizationResources::Describe(Fields<AddLocalizationResources>& fields) {
    fields.Add("_fontDynamic", &AddLocalizationResources::_fontDynamic)
        .Add("_fontLatin", &AddLocalizationResources::_fontLatin)
        .Add("_fontExtraSymbols", &AddLocalizationResources::_fontExtraSymbols);
}

void AddLocalizationResources::FixLocalization() const {
    const Ref<Font> languageFont = FindFont(Localization::Translate(FONT_TERM));
    // The order is the order of preference: the language's font, or the Latin one in its place,
    // and then the symbols.
    _fontDynamic->SetFallbacks({languageFont ? languageFont : _fontLatin, _fontExtraSymbols});
}

void AddLocalizationResources::Enabled() {
    GameEvents::OnChangeLanguage.Add(this, &AddLocalizationResources::OnChangeLanguage);
}

void AddLocalizationResources::Disabled() {
    GameEvents::OnChangeLanguage.Remove(this, &AddLocalizationResources::OnChangeLanguage);
}

void DynamicFontFromResources::Describe(Fields<DynamicFontFromResources>& fields) {
    fields.Add("_textMeshPro", &DynamicFontFromResources::_textMeshPro);
}

void DynamicFontFromResources::BeforeFirstFrame() {
    _textMeshPro->SetFont(FindFont(FONT_PATH));
    _textMeshPro->SetEnabled(true);
}

void FontSwapper::Describe(Fields<FontSwapper>& fields) {
    fields.Add("_font", &FontSwapper::_font);
}

void FontSwapper::SwapFont() const {
    Get<Text>()->SetFont(_font);
}

void FontSwapper::Enabled() {
    // The names differ, so at most one matches and the font is swapped once; in other languages
    // the text keeps its own.
    for (const char* language : {Japanese, ChineseSimplified, Chinese, Korean, Hindi, Thai}) {
        if (Localization::CurrentLanguage() == language) SwapFont();
    }
}
