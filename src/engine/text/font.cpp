/*
 * Connects fonts to their typefaces and flattens their fallbacks into one ordered list of faces.
 * `Loaded` needs `_file` to be filled in, and fonts that name the same file share one `Typeface`.
 * `Faces` follows the fallbacks anew at each call, while `SetFallbacks` raises the common version
 * by which texts notice the change.
 */
#include "engine/text/font.h"

#include <map>

#include "engine/engine.h"
#include "engine/text/localization.h"
#include "engine/text/shaped_text.h"

namespace engine {
namespace {
PerRun<std::map<std::filesystem::path, Typeface>> typefaces;
PerRun<int> version;
}  // namespace

void TextStyle::Describe(Fields<TextStyle>& fields) {
    fields.Add("tint", &TextStyle::tint)
        .Add("outline", &TextStyle::outline)
        .Add("outlineColor", &TextStyle::outlineColor)
        .Add("shadow", &TextStyle::shadow);
}

void Font::Describe(Fields<Font>& fields) {
    fields.Add("file", &Font::_file)
        .Add("weight", &Font::_weight)
        .Add("scale", &Font::_scale)
        .Add("fallbacks", &Font::_fallbacks)
        .Add("style", &Font::_style);
}

int Font::Version() {
    return *version;
}

void Font::SetFallbacks(std::vector<Ref<Font>> fallbacks) {
    _fallbacks = std::move(fallbacks);
    ++*version;
}

std::vector<FontFace> Font::Faces() const {
    std::vector<const Font*> chain;
    Collect(chain);
    std::vector<FontFace> faces;
    for (const Font* font : chain) {
        if (font->_typeface) faces.push_back({font->_typeface, font->_weight, font->_scale});
    }
    return faces;
}

void Font::Loaded() {
    if (_file.empty()) return;
    const auto path = Assets::FindFile(fmt::format("{}/{}", FOLDER, _file));
    if (!path) throw ContentError(fmt::format("there is no font file '{}'", _file));
    // The typeface is built only when the path is new. Map nodes stay where they are as others are
    // added, so the pointer stays good while the map keeps its entry.
    _typeface = &typefaces->try_emplace(*path, *path).first->second;
}

// Goes depth first: fallbacks B and C, where B falls back on D, give this font, B, D, C. A font
// met again keeps its first place, which also ends cycles.
void Font::Collect(std::vector<const Font*>& chain) const {
    if (std::ranges::find(chain, this) != chain.end()) return;
    chain.push_back(this);
    for (const Ref<Font>& fallback : _fallbacks) {
        if (fallback) fallback->Collect(chain);
    }
}

void InstallText(Application& application) {
    application.Register<Font, TextStyle, LanguageSettings>();
}

}  // namespace engine
