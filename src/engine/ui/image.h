#pragma once

#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace engine {

/// Any texture serves as a sprite: a picture from images/, a camera's target, a video frame.
using Sprite = Texture;

/// The way in which an image grows with its fill amount. The round ones start at the top.
NAMED_ENUM(FillDirection, Right, Left, Up, Down, Clockwise, CounterClockwise);

/// A tinted sprite in a rect, or a plain colour without one.
class Image : public Graphic {
public:
    static void Describe(Fields<Image>& fields);

    const Ref<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(Ref<Sprite> sprite) { _sprite = std::move(sprite); }
    float FillAmount() const { return _fillAmount; }
    /// Clamped to 0..1.
    void SetFillAmount(float amount) { _fillAmount = std::isnan(amount) ? 0 : Clamp01(amount); }

    void Paint(DrawList& list, const Brush& brush) const override;

private:
    /// Keeps a drawing sharp that is shown larger than it was authored.
    void RequireDetail() const;
    std::vector<DrawVertex> Quads() const;

    Ref<Sprite> _sprite;
    /// Above zero the sprite is sliced through its middle: its quarters become corners this high, the rest stretches.
    float _corner = 0;
    bool _stretch = false;  ///< Otherwise a sprite that isn't sliced keeps its shape.
    FillDirection _fill = FillDirection::Right;
    float _fillAmount = 1;
    bool _additive = false;
};

}  // namespace engine
