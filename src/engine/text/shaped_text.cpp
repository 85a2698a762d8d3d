/*
 * Turns marked-up text into a flat list of glyphs and breaks that list into lines. The constructor
 * cuts the text into runs of one style and one face, and `AddRun` shapes each run and notes on
 * every glyph where a line may begin or must end. `Wrap` needs only those flags and the advances,
 * so it can be repeated for other widths without shaping again.
 */
#include "engine/text/shaped_text.h"

#include <algorithm>

#include "engine/text/line_breaks.h"

namespace engine {
namespace {

/// Keeps a text on its line in a box that was measured from that very line.
constexpr float WIDTH_TOLERANCE = 1e-3f;

bool IsJoiner(char32_t character) {
    return character >= U'\u200B' && character <= U'\u200D';
}

/// Null for what no typeface draws: sprites and line ends.
const FontFace* FaceFor(char32_t character, const FontFace* previous, std::span<const FontFace> faces) {
    if (character == MarkedUpText::PICTURE || character == U'\n' || faces.empty()) return nullptr;
    // Keeps a joiner in the run of the character before it, even if that face lacks it. A change
    // of face would cut the run, and letters are not joined across runs.
    if (previous && IsJoiner(character)) return previous;
    for (const FontFace& face : faces) {
        if (face.typeface->Has(character)) return &face;
    }
    // No face has the character, so the first one stands in; its glyph 0 is then counted as
    // missing.
    return &faces.front();
}

}  // namespace

ShapedText::ShapedText(std::string_view markup, std::span<const FontFace> faces) {
    MarkedUpText text = MarkedUpText::Parse(markup);
    const size_t count = text.characters.size();
    for (size_t first = 0, end = 0; first < count; first = end) {
        const FontFace* face = FaceFor(text.characters[first], nullptr, faces);
        end = first + 1;
        // Without a face the run stays one character long, which `AddRun` relies on when it makes
        // a single glyph for a sprite or line end.
        while (face && end < count && text.styles[end] == text.styles[first] &&
               FaceFor(text.characters[end], face, faces) == face) {
            ++end;
        }
        AddRun(text, first, end, face);
    }
    _sprites = std::move(text.sprites);
}

void ShapedText::AddRun(const MarkedUpText& text, size_t first, size_t end, const FontFace* face) {
    const CharacterStyle& style = text.styles[first];
    const float scale = style.scale * (face ? face->scale : 1);
    const std::vector<ShapedGlyph> run =
        face ? face->typeface->Shape(text.characters, first, end - first)
             : std::vector<ShapedGlyph>{
                   {.character = static_cast<std::uint32_t>(first), .advance = style.sprite >= 0 ? SPRITE_SIZE : 0}};

    // Looks at the whole text, not just the run: one mark anywhere turns off the Thai guess
    // everywhere.
    const bool hasWordMarks = std::ranges::count(text.characters, WORD_MARK) > 0;
    for (size_t i = 0; i < run.size(); ++i) {
        const size_t index = run[i].character;
        const char32_t character = text.characters[index];
        // Glyphs of one cluster share a character index. Only the first may begin a line, or a
        // letter could lose its mark to the next line.
        const bool startsCluster = i == 0 || run[i - 1].character != index;
        // Thickened letters need more room, but a mark must stay over its letter.
        const float widening = face && run[i].advance > 0 ? 2 * face->weight : 0;
        if (face && run[i].id == 0) ++_missingCharacters;
        // With a weight of 0.02, an advance of 0.5 grows to 0.54 and the glyph moves right by
        // 0.02, which splits the extra room evenly. The scale comes last, so it applies to the
        // widening too.
        _glyphs.push_back({.face = face ? *face : FontFace{},
                           .id = run[i].id,
                           .style = style,
                           .offset = (run[i].offset + glm::vec2(widening / 2, 0)) * scale,
                           .advance = (run[i].advance + widening) * scale,
                           .blank = IsBlank(character),
                           .endsLine = character == U'\n',
                           .startsCluster = startsCluster,
                           .startsWord = startsCluster && index > 0 &&
                                         CanBreakBetween(text.characters[index - 1], character, hasWordMarks)});
    }
}

std::vector<ShapedText::Line> ShapedText::Wrap(float width) const {
    std::vector<Line> lines;
    // `next` goes in by value and comes back by reference. Each call moves it on by at least one
    // glyph, so the loop ends. A line end that closes the text adds no empty line.
    for (size_t next = 0; next < _glyphs.size();) lines.push_back(LineFrom(next, width + WIDTH_TOLERANCE, next));
    return lines;
}

ShapedText::Line ShapedText::LineFrom(size_t first, float width, size_t& next) const {
    struct Break {
        Line line;
        size_t next = 0;
    };
    Line line{.first = first, .end = first};
    std::optional<Break> atWord;
    std::optional<Break> atCluster;
    float pen = 0;
    for (size_t i = first; i < _glyphs.size(); ++i) {
        const Glyph& glyph = _glyphs[i];
        if (glyph.endsLine) {
            next = i + 1;
            return line;
        }
        // Remembers the line as it was before this glyph. It must already hold something visible,
        // so a break never yields an empty line.
        if (line.end > first && glyph.startsWord) atWord = {line, i};
        if (line.end > first && glyph.startsCluster) atCluster = {line, i};
        pen += glyph.advance;
        // Blanks move the pen but not the line's end or width, so they never force a break; they
        // count once something visible follows.
        if (glyph.blank) continue;
        // A break between words is preferred to one between clusters. If the first cluster alone
        // is too wide there is no break to go back to, and it stays on the line.
        if (pen > width && atCluster) {
            Break chosen = atWord.value_or(*atCluster);
            chosen.line.splitsWord = !atWord;
            next = chosen.next;
            return chosen.line;
        }
        line.end = i + 1;
        line.width = pen;
    }
    next = _glyphs.size();
    return line;
}

}  // namespace engine
