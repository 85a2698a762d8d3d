#pragma once

#include <string>
#include <vector>

#include "engine/assets/fields.h"

namespace engine {

class Application;
class Typeface;
struct FontFace;

/// How letters are painted. Lengths are in ems, so one style serves every size.
struct TextStyle : Asset {
    static constexpr const char* FOLDER = "text_styles";
    static void Describe(Fields<TextStyle>& fields);

    Color tint;  ///< Multiplies the text's colour.
    float outline = 0;
    Color outlineColor = BLACK;
    Vec2 shadow;  ///< Offset of a second copy of the outline.
};

/// A typeface and the fonts that are asked, in order, for the characters that it lacks.
class Font : public Asset {
public:
    static constexpr const char* FOLDER = "fonts";
    static void Describe(Fields<Font>& fields);

    /// The font of every text that names none.
    static Ref<Font> Default() { return Assets::Load<Font>("default"); }
    /// Grows whenever any font's fallbacks change; texts then lay themselves out again.
    static int Version();

    const std::vector<Ref<Font>>& Fallbacks() const { return _fallbacks; }
    void SetFallbacks(std::vector<Ref<Font>> fallbacks);
    /// For texts that name no style of their own. Optional.
    const Ref<TextStyle>& Style() const { return _style; }
    /// Its own face, then those of its fallbacks and theirs.
    std::vector<FontFace> Faces() const;

private:
    void Loaded() override;
    void Collect(std::vector<const Font*>& chain) const;

    std::string _file;  ///< Empty for a font that only gathers others.
    float _weight = 0;
    float _scale = 1;
    std::vector<Ref<Font>> _fallbacks;
    Ref<TextStyle> _style;
    const Typeface* _typeface = nullptr;
};

void InstallText(Application& application);

}  // namespace engine
