/*
 * Turns a sprite, its fill and its corners into quads in the rect's own space, which Paint hands
 * on with the matrix and tint. Quads chooses between a round sweep, a sliced picture and a plain
 * one. The straight fills crop the picture together with its texture coordinates, so a partial
 * fill hides the rest instead of squeezing it.
 */
#include "engine/ui/image.h"

#include "engine/engine.h"

namespace engine {
namespace {

using Vertices = std::vector<DrawVertex>;

Vec2 UvAt(Vec2 point, const Area& area, const Area& uv) {
    return uv.min + uv.Size() * (point - area.min) / area.Size();
}

/// Adds as much of the quad as lies in `shown`.
void AddCropped(Vertices& quads, const Area& area, const Area& uv, const Area& shown) {
    const Area part{glm::max(area.min, shown.min), glm::min(area.max, shown.max)};
    // Also keeps UvAt from dividing by the size of an empty area, such as a middle slice without
    // any width.
    if (part.Size().x <= 0 || part.Size().y <= 0) return;
    std::ranges::copy(QuadOf(part, {UvAt(part.min, area, uv), UvAt(part.max, area, uv)}), std::back_inserter(quads));
}

void AddSliced(Vertices& quads, const Area& area, Vec2 corner, const Area& shown) {
    const Vec2 cuts[] = {area.min, area.min + corner, area.max - corner, area.max};
    // The centre stands twice, so the middle slices stretch a single line of the picture. With
    // corners of 20 on a width of 100, the cuts are 0, 20, 80 and 100.
    const Vec2 uvs[] = {WHOLE_PICTURE.min, WHOLE_PICTURE.Center(), WHOLE_PICTURE.Center(), WHOLE_PICTURE.max};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            AddCropped(quads, {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}},
                       {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}}, shown);
        }
    }
}

/// One quad for each quarter that the sweep has entered, with the quarter's corner as its tip once that is passed.
void AddSweep(Vertices& quads, const Area& area, float turns, float side) {
    const auto addPoint = [&](Vec2 fromCenter) {
        const Vec2 point = area.Center() + fromCenter * area.Size() / 2.0f;
        quads.push_back({{point, 0}, UvAt(point, area, WHOLE_PICTURE)});
    };
    for (float start = 0; start < turns; start += 0.25f) {
        addPoint({0, 0});
        for (const float step : {0.0f, 0.125f, 0.25f}) {
            // Stops at the end of the sweep. For 0.3 turns the second quad has its points at 0.25,
            // 0.3 and 0.3, so two of them coincide.
            const float angle = 2 * PI * std::min(start + step, turns);
            const Vec2 direction(side * std::sin(angle), std::cos(angle));
            // Dividing by the longer component pushes the point from the circle out to the edge of
            // the square; an eighth of a turn lands on the corner (1, 1).
            addPoint(direction / std::max(std::abs(direction.x), std::abs(direction.y)));
        }
    }
}

/// The share `amount` of `area` along `fill`, but no less than `least`.
Area Filled(Area area, FillDirection fill, float amount, Vec2 least = {}) {
    const Vec2 length = glm::max(area.Size() * amount, least);
    if (fill == FillDirection::Right) area.max.x = area.min.x + length.x;
    if (fill == FillDirection::Left) area.min.x = area.max.x - length.x;
    if (fill == FillDirection::Up) area.max.y = area.min.y + length.y;
    if (fill == FillDirection::Down) area.min.y = area.max.y - length.y;
    return area;
}

}  // namespace

void Image::Describe(Fields<Image>& fields) {
    fields.Base<Graphic>()
        .Add("sprite", &Image::_sprite)
        .Add("corner", &Image::_corner)
        .Add("stretch", &Image::_stretch)
        .Add("fill", &Image::_fill)
        .Add("fillAmount", &Image::_fillAmount)
        .Add("additive", &Image::_additive);
}

void Image::Paint(DrawList& list, const Brush& brush) const {
    if (_sprite && _corner <= 0 && !brush.inWorld) RequireDetail();
    DrawStyle style = brush.StyleFor(_sprite.Get());
    if (_additive) style.blend = Blend::Additive;
    list.AddQuads(style, Quads(), brush.warp * Owner().WorldMatrix(), (GetColor() * brush.tint).ToVec4());
}

void Image::RequireDetail() const {
    const Vec2 enlargement = GetRect().Size() / Vec2(_sprite->Size());
    // A sprite of size 100 in a rect of 200, on a device with twice Screen::WIDTH pixels across,
    // asks for a detail of 4.
    _sprite->RequireDetail(std::min(enlargement.x, enlargement.y) * static_cast<float>(Screen::DevicePixels().x) /
                           Screen::WIDTH);
}

Vertices Image::Quads() const {
    Vertices quads;
    Area area = GetRect().LocalArea();
    // The builders divide by the size of the area, so an empty rect ends here.
    if (area.Size().x <= 0 || area.Size().y <= 0) return quads;
    const Vec2 shape = _sprite ? Vec2(_sprite->Size()) : area.Size();
    const float amount = Clamp01(_fillAmount);
    if (_corner <= 0 && !_stretch) area = FitInside(area, shape);

    if (_fill == FillDirection::Clockwise || _fill == FillDirection::CounterClockwise) {
        AddSweep(quads, area, amount, _fill == FillDirection::Clockwise ? 1 : -1);
    } else if (_corner > 0) {
        // A sliced bar keeps its round end for as long as there is room for one.
        const Vec2 corner = glm::min(shape * _corner / shape.y, FitInside(area, shape).Size() / 2.0f);
        // A short bar is sliced at two corners' length and then cropped to its true one. At 200
        // long with corners 20 wide, an amount of 0.1 slices 40 and shows 20.
        AddSliced(quads, Filled(area, _fill, amount, 2.0f * corner), corner, Filled(area, _fill, amount));
    } else {
        AddCropped(quads, area, WHOLE_PICTURE, Filled(area, _fill, amount));
    }
    return quads;
}

}  // namespace engine
