#pragma once

#include "engine/text/shaped_text.h"
#include "engine/ui/text.h"

namespace engine {

/// One string in one font, laid out. It is shaped once, wrapped when its frame changes, and given quads when drawn.
class TextBlock {
public:
    struct Frame {
        Area area;
        float size = 0;
        float minSize = 0;
        float lineSpacing = 0;
        Align align = Align::Center;
        bool wrap = false;

        bool operator==(const Frame&) const = default;
    };

    /// No font means the default one.
    TextBlock(std::string text, Ref<Font> font);
    bool Shows(const std::string& text, const Ref<Font>& font) const;
    /// Finds the largest size at which the text fits `frame`.
    void Fit(const Frame& frame);

    float FontSize() const { return _fontSize; }
    int LineCount() const { return static_cast<int>(_lines.size()); }
    Vec2 SizeAt(float fontSize) const { return EmsOf(WrapAt(fontSize)) * fontSize; }
    bool Overflows() const { return !IsInsideFrame(SizeAt(_fontSize)); }
    /// Where its lines lie in the frame's area, placed by its alignment.
    Area LinesArea() const;
    /// Its lines, and what `style` paints around them.
    Area PaintedArea(const TextStyle* style) const;
    bool HasAllGlyphs() const { return _shaped.MissingCharacters() == 0; }

    void Paint(DrawList& list, const Brush& brush, const Mat4& toWorld, Color color, const TextStyle* style,
               const SpriteSet& sprites);

private:
    using Lines = std::vector<ShapedText::Line>;
    struct Quad {
        enum class Kind { Letter, Underline, Picture } kind;
        const Texture* texture;
        Area area;
        Area uv;
        std::optional<Vec4> color;
    };

    Lines WrapAt(float fontSize) const;
    Vec2 EmsOf(const Lines& lines) const;
    bool IsInsideFrame(Vec2 size) const;
    bool FitsAt(float fontSize) const;
    void BuildQuads(const SpriteSet& sprites);
    void AddGlyph(const ShapedText::Glyph& glyph, Vec2 pen, const SpriteSet& sprites, std::vector<Quad>& quads) const;

    std::string _text;
    Ref<Font> _font;
    int _fontVersion;
    ShapedText _shaped;
    Frame _frame;
    bool _isFitted = false;  ///< To a frame: `_frame` and the lines are good.
    float _fontSize = 0;
    Lines _lines;
    std::optional<std::vector<Quad>> _quads;
};

}  // namespace engine
