#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/text/markup.h"
#include "engine/text/typeface.h"

namespace engine {

/// A typeface as one font uses it.
struct FontFace {
    const Typeface* typeface = nullptr;
    float weight = 0;  ///< Ems added to each side of every stroke.
    float scale = 1;   ///< Evens out scripts that look small or large beside the others.
};

/// A text turned into glyphs. Everything is in ems, so it is shaped once and then wrapped at any size.
class ShapedText {
public:
    /// Side of the square that an inline sprite takes.
    static constexpr float SPRITE_SIZE = 1.2f;

    struct Glyph {
        FontFace face;  ///< Without a typeface for a sprite or a line end.
        std::uint32_t id = 0;
        CharacterStyle style;
        glm::vec2 offset{0};
        float advance = 0;
        bool blank = false;
        bool endsLine = false;
        bool startsCluster = false;
        bool startsWord = false;  ///< A line may begin here.
    };

    /// The glyphs from `first` up to `end`, without the blanks that follow them.
    struct Line {
        size_t first = 0;
        size_t end = 0;
        float width = 0;
        bool splitsWord = false;  ///< It ends inside a word that is wider than a whole line.
    };

    ShapedText() = default;
    /// Each character is set in the first of `faces` that has it.
    ShapedText(std::string_view markup, std::span<const FontFace> faces);

    /// Lines no wider than `width`; with an infinite width only line ends break the text.
    std::vector<Line> Wrap(float width) const;

    const std::vector<Glyph>& Glyphs() const { return _glyphs; }
    /// What the sprite tags name, in order.
    const std::vector<std::string>& Sprites() const { return _sprites; }
    /// How many characters none of the faces has.
    int MissingCharacters() const { return _missingCharacters; }

private:
    void AddRun(const MarkedUpText& text, size_t first, size_t end, const FontFace* face);
    Line LineFrom(size_t first, float width, size_t& next) const;

    std::vector<Glyph> _glyphs;
    std::vector<std::string> _sprites;
    int _missingCharacters = 0;
};

}  // namespace engine
