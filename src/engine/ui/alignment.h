#pragma once

#include "engine/assets/codec.h"

namespace engine {

NAMED_ENUM(Align, BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight);

/// The point of the unit square that `align` names.
Vec2 PointOf(Align align);

/// The part of its parent that a rect holds on to, from (0, 0) at the bottom left to (1, 1).
/// Written as an `Align`, as Fill, Row, Column, TopEdge, BottomEdge, LeftEdge or RightEdge, or as two or four numbers.
struct Anchors {
    Vec2 min{0.5f};
    Vec2 max{0.5f};
};

/// Written as one number, as [across, up and down] or as [left, top, right, bottom].
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Area Shrink(const Area& area) const { return {area.min + Vec2(left, bottom), area.max - Vec2(right, top)}; }
    Vec2 Total() const { return {left + right, top + bottom}; }
    bool operator==(const Insets&) const = default;
};

template <>
struct Codec<Anchors> {
    static void Read(Anchors& value, const Data& data, const ReadContext& context);
};

template <>
struct Codec<Insets> {
    static void Read(Insets& value, const Data& data, const ReadContext& context);
};

}  // namespace engine
