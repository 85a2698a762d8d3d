#pragma once

#include "engine/engine.h"
#include "engine/ui/text.h"

/// Lets the game's font fall back on the current language's own, ahead of the symbols.
class AddLocalizationResources : public engine::Component {
public:
    static void Describe(engine::Fields<AddLocalizationResources>& fields);

    /// Texts notice the new fallbacks, and lay themselves out again.
    void FixLocalization() const;

private:
    void Created() override { FixLocalization(); }
    void Enabled() override;
    void Disabled() override;
    void OnChangeLanguage(int /*indexLanguage*/) { FixLocalization(); }

    engine::Ref<engine::Font> _fontDynamic;
    engine::Ref<engine::Font> _fontLatin;  ///< For a language whose own font is missing.
    engine::Ref<engine::Font> _fontExtraSymbols;
};

/// Gives a text in the world its font and only then enables it, so that it is never seen in another.
class DynamicFontFromResources : public engine::Component {
public:
    static constexpr const char* FONT_PATH = "LocalizedFont";

    static void Describe(engine::Fields<DynamicFontFromResources>& fields);

private:
    void BeforeFirstFrame() override;

    engine::Ref<engine::Text> _textMeshPro;
};

/// Gives the text on its object another font when it appears in a script that its own doesn't suit. The old font
/// doesn't come back with a later change of language.
class FontSwapper : public engine::Component {
public:
    static constexpr const char* Japanese = "Japan";
    static constexpr const char* ChineseSimplified = "Chinese (Simplified)";
    static constexpr const char* Chinese = "Chinese (Traditional)";
    static constexpr const char* Korean = "Korean";
    static constexpr const char* Hindi = "Hindi";
    static constexpr const char* Thai = "Thai";

    static void Describe(engine::Fields<FontSwapper>& fields);

    void SwapFont() const;

private:
    void Enabled() override;

    engine::Ref<engine::Font> _font;
};
