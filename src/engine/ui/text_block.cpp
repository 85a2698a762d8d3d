/*
 * Lays shaped text out in a frame and draws it as textured quads. Fit picks the font size and
 * wraps the lines, Paint turns them into quads on first use and draws those, and a changed frame
 * drops them again. Fit has to run before Paint, which relies on the frame, size and lines it
 * stores. Measures are in ems, with y pointing up, until they are multiplied by the font size.
 */
#include "engine/ui/text_block.h"

#include <limits>

#include "engine/engine.h"
#include "engine/text/distance_field.h"
#include "engine/text/glyph_atlas.h"

namespace engine {
namespace {

// In ems.
constexpr float LINE_HEIGHT = 1.15f;
/// From the baseline to the middle of a line, which is the middle of a capital.
constexpr float LINE_MIDDLE = 0.37f;
// Both are offsets from the baseline, negative being below it, so the line is 0.08 em thick.
constexpr float UNDERLINE_TOP = -0.14f;
constexpr float UNDERLINE_BOTTOM = -0.22f;
/// Any wider, and an outline would show the edge of its quad.
constexpr float WIDEST_OUTLINE = DistanceField::REACH * 0.8f;

// Each step halves the range of sizes. Seven leave 1/128 of it: between 10 and 42, the result is
// within 0.25 of the limit.
constexpr int FITTING_STEPS = 7;
// A little slack, so that rounding doesn't reject text whose frame is exactly its own size.
constexpr float FITTING_TOLERANCE = 1.001f;

// A name that reads as a number is an index into `sprites`, anything else is the name of an asset.
// An index out of range gives null, which AddGlyph skips.
Ref<Sprite> SpriteNamed(const std::string& name, const SpriteSet& sprites) {
    const std::optional<int> index = ParseInt(name);
    if (!index) return Assets::TryLoad<Sprite>(name);
    return *index >= 0 && *index < std::ssize(sprites) ? sprites[*index] : nullptr;
}

}  // namespace

// Members are initialized in the order of their declaration, so `_shaped` has to stay below
// `_text` and `_font`: it reads the members, as the parameters are moved from by then.
TextBlock::TextBlock(std::string text, Ref<Font> font)
    : _text(std::move(text)),
      _font(std::move(font)),
      _fontVersion(Font::Version()),
      _shaped(_text, (_font ? _font : Font::Default())->Faces()) {}

// False once the font version has moved on, even for the same text and font, since the shaping was
// done with the older one.
bool TextBlock::Shows(const std::string& text, const Ref<Font>& font) const {
    return _text == text && _font == font && _fontVersion == Font::Version();
}

// An unchanged frame returns early and keeps the quads; any other frame wraps the lines anew and
// discards the quads.
void TextBlock::Fit(const Frame& frame) {
    const bool isSame = _isFitted && _frame == frame;
    _frame = frame;
    _isFitted = true;
    if (isSame) return;
    _fontSize = frame.size;
    if (!FitsAt(frame.size)) {
        _fontSize = frame.minSize;
        float tooLarge = frame.size;
        // Throughout the search `tooLarge` is a size that failed, and `_fontSize` is one that fits
        // or the minimum. From 8 to 40 it tries 24, then 32 if that fits or 16 if not. The minimum
        // itself is not tested, so text may still overflow at it.
        for (int step = 0; step < FITTING_STEPS; ++step) {
            const float middle = (_fontSize + tooLarge) / 2;
            (FitsAt(middle) ? _fontSize : tooLarge) = middle;
        }
    }
    _lines = WrapAt(_fontSize);
    _quads.reset();
}

// Wrapping works in ems: an area 200 wide at size 20 breaks lines at 10 ems. Without wrapping, or
// when the width or size is zero, the limit is infinite, which also avoids dividing by zero.
TextBlock::Lines TextBlock::WrapAt(float fontSize) const {
    const float width = _frame.area.Size().x;
    return _shaped.Wrap(_frame.wrap && width > 0 && fontSize > 0 ? width / fontSize
                                                                 : std::numeric_limits<float>::infinity());
}

// The first line takes LINE_HEIGHT and each further one adds the spacing: three lines at 1.2 are
// 1.15 + 2.4 = 3.55 ems high. Empty lines must return early, as there is no widest line and the
// unsigned `size() - 1` would wrap around.
Vec2 TextBlock::EmsOf(const Lines& lines) const {
    if (lines.empty()) return {};
    return {std::ranges::max(lines, {}, &ShapedText::Line::width).width,
            LINE_HEIGHT + _frame.lineSpacing * static_cast<float>(lines.size() - 1)};
}

// A side of the area that is zero or less sets no limit in that direction.
bool TextBlock::IsInsideFrame(Vec2 size) const {
    const Vec2 room = _frame.area.Size() * FITTING_TOLERANCE;
    return (room.x <= 0 || size.x <= room.x) && (room.y <= 0 || size.y <= room.y);
}

// Splitting a word counts as not fitting, so the text shrinks before a word is broken.
bool TextBlock::FitsAt(float fontSize) const {
    const Lines lines = WrapAt(fontSize);
    return IsInsideFrame(EmsOf(lines) * fontSize) && std::ranges::none_of(lines, &ShapedText::Line::splitsWord);
}

Area TextBlock::LinesArea() const {
    const Area& area = _frame.area;
    const Vec2 size = EmsOf(_lines) * _fontSize;
    // The alignment shares out the room left over. At 0.5, a text 60 wide in an area of 100 starts
    // 20 in; one 140 wide starts 20 before the area and sticks out evenly.
    const Vec2 min = area.min + (area.Size() - size) * PointOf(_frame.align);
    return {min, min + size};
}

Area TextBlock::PaintedArea(const TextStyle* style) const {
    const Area lines = LinesArea();
    if (!style || lines.Size() == Vec2()) return lines;
    // The same limit as in Paint, so that the area matches what is drawn.
    const float outline = std::min(style->outline, WIDEST_OUTLINE) * _fontSize;
    const Area around{lines.min - outline, lines.max + outline};
    // The shadow is a copy of the outline, moved.
    const Vec2 shadow = style->shadow * _fontSize;
    // Covers both the outline and its moved copy. A shadow of (0.1, -0.1) at size 20 adds 2 on the
    // right and 2 at the bottom.
    return {glm::min(around.min, around.min + shadow), glm::max(around.max, around.max + shadow)};
}

void TextBlock::BuildQuads(const SpriteSet& sprites) {
    std::vector<Quad>& quads = _quads.emplace();
    const Area& area = _frame.area;
    const Vec2 align = PointOf(_frame.align);
    const float height = EmsOf(_lines).y * _fontSize;
    // The upper edge of the lines, the same as in LinesArea.
    const float top = area.min.y + (area.Size().y - height) * align.y + height;
    // The first baseline lies half a line plus LINE_MIDDLE below the top, 0.945 em, which puts the
    // middle of the capitals in the middle of the line.
    Vec2 pen(0, top - (LINE_HEIGHT / 2 + LINE_MIDDLE) * _fontSize);
    for (const ShapedText::Line& line : _lines) {
        pen.x = area.min.x + (area.Size().x - line.width * _fontSize) * align.x;
        for (size_t i = line.first; i < line.end; ++i) {
            AddGlyph(_shaped.Glyphs()[i], pen, sprites, quads);
            pen.x += _shaped.Glyphs()[i].advance * _fontSize;
        }
        pen.y -= _frame.lineSpacing * _fontSize;
    }
}

// Adds up to two quads for a glyph: its sprite or letter, and its underline. BuildQuads moves the
// pen whether or not something was added, so a missing picture leaves a gap of its width.
void TextBlock::AddGlyph(const ShapedText::Glyph& glyph, Vec2 pen, const SpriteSet& sprites,
                         std::vector<Quad>& quads) const {
    const auto placed = [&](Vec2 min, Vec2 max) { return Area{pen + min * _fontSize, pen + max * _fontSize}; };
    if (glyph.style.sprite >= 0) {
        const Ref<Sprite> sprite = SpriteNamed(_shaped.Sprites()[glyph.style.sprite], sprites);
        // A square as wide as the advance, centred on the middle of the line: for an advance of 1
        // it reaches from -0.13 to 0.87 em.
        const Area square =
            placed({0, LINE_MIDDLE - glyph.advance / 2}, {glyph.advance, LINE_MIDDLE + glyph.advance / 2});
        if (sprite)
            quads.push_back({Quad::Kind::Picture, sprite.Get(), FitInside(square, sprite->Size()), WHOLE_PICTURE});
    } else if (glyph.face.typeface && !glyph.blank) {
        const GlyphAtlas::Entry& entry = GlyphAtlas::Shared().Find(glyph.face, glyph.id);
        const float scale = glyph.style.scale * glyph.face.scale;
        const Area area = placed(glyph.offset + entry.quad.min * scale, glyph.offset + entry.quad.max * scale);
        if (entry.page) quads.push_back({Quad::Kind::Letter, entry.page, area, entry.uv, glyph.style.color});
    }
    // Outside the branches above, so that blanks and sprites are underlined too and the line runs
    // on between words.
    if (glyph.style.underlined) {
        quads.push_back({Quad::Kind::Underline, nullptr, placed({0, UNDERLINE_BOTTOM}, {glyph.advance, UNDERLINE_TOP}),
                         WHOLE_PICTURE, glyph.style.color});
    }
}

void TextBlock::Paint(DrawList& list, const Brush& brush, const Mat4& toWorld, Color color, const TextStyle* style,
                      const SpriteSet& sprites) {
    if (!_quads) BuildQuads(sprites);
    const Mat4 matrix = brush.warp * toWorld;
    // Only the alpha of `color` goes into the tint. Its red, green and blue go into `plain`, so
    // letters with their own colour and pictures fade with the text without being recoloured.
    const Vec4 tint = brush.tint.ToVec4() * Vec4(1, 1, 1, color.a);
    // Draws the quads of one kind. The order of the calls is the order of the layers.
    const auto paint = [&](Quad::Kind kind, float dilate, Vec2 offset, const auto& colorOf) {
        for (const Quad& quad : *_quads) {
            if (quad.kind != kind) continue;
            DrawStyle drawStyle = brush.StyleFor(quad.texture);
            if (kind == Quad::Kind::Letter) drawStyle.shader = DrawShader::DistanceField;
            auto corners = QuadOf({quad.area.min + offset, quad.area.max + offset}, quad.uv, colorOf(quad));
            for (DrawVertex& corner : corners) corner.dilate = dilate;
            list.AddQuads(drawStyle, corners, matrix, tint);
        }
    };

    // All outlines go below all faces, or each would bite into the letter before it. They fade ahead of the faces,
    // through which they would otherwise show.
    if (style && (style->outline > 0 || style->shadow != Vec2())) {
        // The clamp to 0.8 of REACH keeps this at 0.4 or below.
        const float dilate = 0.5f * std::min(style->outline, WIDEST_OUTLINE) / DistanceField::REACH;
        const auto outline = [&](const Quad&) { return style->outlineColor.ToVec4() * Vec4(1, 1, 1, tint.a * tint.a); };
        if (style->shadow != Vec2()) paint(Quad::Kind::Letter, dilate, style->shadow * _fontSize, outline);
        if (style->outline > 0) paint(Quad::Kind::Letter, dilate, {}, outline);
    }
    // Opaque, because the tint already carries the alpha of `color`.
    const Vec4 plain = (color.WithAlpha(1) * (style ? style->tint : WHITE)).ToVec4();
    const auto face = [&](const Quad& quad) { return quad.color.value_or(plain); };
    paint(Quad::Kind::Letter, 0, {}, face);
    paint(Quad::Kind::Underline, 0, {}, face);
    paint(Quad::Kind::Picture, 0, {}, [](const Quad&) { return Vec4(1); });
}

}  // namespace engine
