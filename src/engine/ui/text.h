#pragma once

#include <memory>
#include <string>

#include "engine/text/font.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"

namespace engine {

class TextBlock;

/// The pictures that `<sprite=0>`, `<sprite=1>` and so on stand for.
using SpriteSet = std::vector<Ref<Sprite>>;

/// Shaped text in a rect, made smaller as far as it must be to fit. A side of no length sets no limit.
/// It understands `<sprite=icons/coin>`, `<color=#FFB020>`, `<size=60%>` and `<u>`.
class Text : public Graphic {
public:
    static void Describe(Fields<Text>& fields);
    Text();
    ~Text() override;

    const std::string& GetText() const;
    /// A text that has a term goes back to it when the language changes.
    void SetText(std::string text);
    void SetNumber(int number) { SetText(std::to_string(number)); }
    /// Shows a term, in whichever language is current, with `values` in its placeholders.
    void SetTerm(LocalizedString term, std::vector<std::string> values = {});

    Ref<Font> GetFont() const { return _font ? _font : Font::Default(); }
    /// Nothing means the default font.
    void SetFont(Ref<Font> font);
    const Ref<TextStyle>& Style() const { return _style; }
    void SetStyle(Ref<TextStyle> style) { _style = std::move(style); }
    void SetSprites(SpriteSet sprites);

    /// The size that it is shown at, after fitting.
    float FontSize() const;
    /// The size that it was given: with auto-sizing, the largest that it takes.
    float GivenSize() const { return _size; }
    /// With auto-sizing, the largest size.
    void SetFontSize(float size);
    bool IsAutoSizing() const { return _autoSize; }
    void SetAutoSizing(bool autoSize) { _autoSize = autoSize; }
    bool IsWrapping() const { return _wrap; }
    void SetWrapping(bool wrap) { _wrap = wrap; }

    /// The room that it takes at its full size, wrapped to its rect's width if it wraps.
    Vec2 PreferredSize() const;
    int LineCount() const;
    /// Whether it spills out of its rect even at its smallest.
    bool Overflows() const;
    /// The part of its rect that its lines take, in the rect's own space: what a neighbour must keep clear of.
    Area LinesArea() const;
    /// Its lines with the outline and the shadow painted around them, in the rect's own space: what an edge or a mask
    /// must leave room for.
    Area PaintedArea() const;
    /// Whether its font and the fallbacks have every character.
    bool HasAllGlyphs() const;

    void Paint(DrawList& list, const Brush& brush) const override;

private:
    TextBlock& Block() const;
    /// Its own, or else its font's.
    Ref<TextStyle> PaintStyle() const;

    mutable std::string _text;
    LocalizedString _term;
    std::vector<std::string> _values;
    Ref<Font> _font;
    Ref<TextStyle> _style;
    SpriteSet _sprites;
    float _size = 48;
    std::optional<float> _minSize;
    float _lineSpacing = 1.25f;
    Align _align = Align::Center;
    bool _autoSize = true;
    bool _wrap = false;

    mutable int _translatedInto = -1;  ///< The language in which `_text` was last set.
    mutable std::unique_ptr<TextBlock> _block;
};

}  // namespace engine
