/*
 * Holds a text with its settings and leaves shaping, measuring and painting to a TextBlock that is
 * kept between calls. Whatever needs the block gets it from Block, which brings the translation up
 * to date, replaces a block made for another text or font, and fits it to the present rect and
 * settings. Setters therefore just store their values, and several also invalidate the layouts.
 */
#include "engine/ui/text.h"

#include "engine/engine.h"
#include "engine/ui/layout.h"
#include "engine/ui/text_block.h"

namespace engine {
namespace {
/// Of the full size, unless the text names its least.
constexpr float SMALLEST_SHARE = 0.4f;
}  // namespace

void Text::Describe(Fields<Text>& fields) {
    fields.Base<Graphic>()
        .Add("text", &Text::_text)
        .Add("term", &Text::_term)
        .Add("values", &Text::_values)
        .Add("font", &Text::_font)
        .Add("style", &Text::_style)
        .Add("sprites", &Text::_sprites)
        .Add("size", &Text::_size)
        .Add("minSize", &Text::_minSize)
        .Add("lineSpacing", &Text::_lineSpacing)
        .Add("align", &Text::_align)
        .Add("autoSize", &Text::_autoSize)
        .Add("wrap", &Text::_wrap);
}

// Defined here because the unique_ptr needs the complete TextBlock, which the header only
// declares.
Text::Text() = default;
Text::~Text() = default;

const std::string& Text::GetText() const {
    // Translation waits until the text is read, and happens once for each change of language.
    if (_term.IsSet() && _translatedInto != Localization::CurrentIndex()) {
        _translatedInto = Localization::CurrentIndex();
        _text = FillPlaceholders(_term.ToString(), _values);
    }
    return _text;
}

void Text::SetText(std::string text) {
    // GetText also settles a pending translation. Without that, the next read would overwrite the
    // new text with the term.
    if (GetText() == text) return;
    _text = std::move(text);
    Layout::Invalidate();
}

void Text::SetTerm(LocalizedString term, std::vector<std::string> values) {
    _term = std::move(term);
    _values = std::move(values);
    // Forces a new translation even though the language is the same, as the term or its values may
    // differ.
    _translatedInto = -1;
    _text.clear();
    Layout::Invalidate();
}

void Text::SetFont(Ref<Font> font) {
    _font = std::move(font);
    Layout::Invalidate();
}

void Text::SetSprites(SpriteSet sprites) {
    _sprites = std::move(sprites);
    // Block compares just the text and the font, so it would not notice new sprites.
    _block.reset();
}

float Text::FontSize() const {
    return Block().FontSize();
}

void Text::SetFontSize(float size) {
    _size = size;
    Layout::Invalidate();
}

Vec2 Text::PreferredSize() const {
    return Block().SizeAt(_size);
}
int Text::LineCount() const {
    return Block().LineCount();
}
bool Text::Overflows() const {
    return Block().Overflows();
}
Area Text::LinesArea() const {
    return Block().LinesArea();
}
Area Text::PaintedArea() const {
    return Block().PaintedArea(PaintStyle().Get());
}
bool Text::HasAllGlyphs() const {
    return Block().HasAllGlyphs();
}

void Text::Paint(DrawList& list, const Brush& brush) const {
    if (GetText().empty()) return;
    Block().Paint(list, brush, Owner().WorldMatrix(), GetColor(), PaintStyle().Get(), _sprites);
}

Ref<TextStyle> Text::PaintStyle() const {
    // Null when neither a style nor a font has been set.
    return _style || !_font ? _style : _font->Style();
}

TextBlock& Text::Block() const {
    const std::string& text = GetText();
    if (!_block || !_block->Shows(text, _font)) _block = std::make_unique<TextBlock>(text, _font);
    // Fitted on each call, since the rect can change without telling the text. With auto-sizing, a
    // size of 48 may shrink to 19.2 unless `_minSize` is given, and a least size above the full
    // one is cut down to it.
    _block->Fit({.area = GetRect().LocalArea(),
                 .size = _size,
                 .minSize = _autoSize ? std::min(_size, _minSize.value_or(_size * SMALLEST_SHARE)) : _size,
                 .lineSpacing = _lineSpacing,
                 .align = _align,
                 .wrap = _wrap});
    return *_block;
}

}  // namespace engine
