#pragma once

#include <span>
#include <string_view>

#include "baker/shapes/curves.h"
#include "baker/shapes/style.h"

namespace baker {

/// A kind of shape, such as a box or a tube.
struct Solid {
    std::string_view name;     ///< The key that holds its measures.
    std::string_view options;  ///< The other keys that it reads, separated by spaces.
    Surface (*build)(const Recipe& part, const Style& style);
};

std::span<const Solid> Solids();

/// Reads at least `least` points of two or three numbers each.
Polyline ReadPoints(const Recipe& points, size_t least);

/// Applies a part's `smooth` (steps of a spline) and `round` (corner radius) to its line.
Polyline Refined(const Polyline& points, const Recipe& part, const Style& style, bool closed);

/// The flat figure that a part gives as `oval`, `star`, or as the points under `pointsKey`.
Outline ReadOutline(const Recipe& part, std::string_view pointsKey, const Style& style);

}  // namespace baker
