#pragma once

#include <array>
#include <optional>

#include "engine/render/draw_list.h"
#include "engine/ui/rect.h"

namespace engine {

/// What an object inherits from those above it when its canvas is drawn.
struct Brush {
    Color tint;
    Mat4 warp;  ///< Moves the picture, in world space, without moving the objects.
    std::optional<ClipRect> clip;
    bool inWorld = false;

    DrawStyle StyleFor(const Texture* texture) const { return {.texture = texture, .clip = clip, .inWorld = inWorld}; }
};

/// A component that changes how its object and all below it are drawn.
class IBrushEffect {
public:
    virtual void Apply(Brush& brush) const = 0;

protected:
    ~IBrushEffect() = default;
};

/// Something that a canvas draws in a rect.
class Graphic : public Widget {
public:
    static void Describe(Fields<Graphic>& fields) {
        fields.Add("color", &Graphic::_color).Add("blocks", &Graphic::_blocks);
    }

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    /// Whether it keeps the pointer from what lies behind, however transparent it is. Controls always do.
    bool BlocksPointer() const { return _blocks; }
    void SetBlocksPointer(bool blocks) { _blocks = blocks; }

    virtual void Paint(DrawList& list, const Brush& brush) const = 0;

protected:
    void Created() override { GetRect(); }

private:
    Color _color;
    bool _blocks = false;
};

/// The texture coordinates of a whole picture, from the bottom left to the top right.
inline constexpr Area WHOLE_PICTURE{{0, 1}, {1, 0}};

inline std::array<DrawVertex, 4> QuadOf(const Area& area, const Area& uv, const Vec4& color = Vec4(1)) {
    return {{{{area.min, 0}, uv.min, color},
             {{area.min.x, area.max.y, 0}, {uv.min.x, uv.max.y}, color},
             {{area.max, 0}, uv.max, color},
             {{area.max.x, area.min.y, 0}, {uv.max.x, uv.min.y}, color}}};
}

/// The largest area of that shape in the middle of `area`.
inline Area FitInside(const Area& area, Vec2 shape) {
    const Vec2 room = area.Size() / shape;
    const Vec2 half = shape * std::min(room.x, room.y) / 2.0f;
    return {area.Center() - half, area.Center() + half};
}

}  // namespace engine
