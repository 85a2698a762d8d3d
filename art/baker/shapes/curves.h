#pragma once

#include <vector>

#include "baker/model/model.h"

namespace baker {

/// Points in space with a fourth value, such as a radius, that is blended along with them.
using Polyline = std::vector<vec4>;

/// A smooth line through the points, with `steps` pieces between each two.
Polyline Spline(const Polyline& points, int steps, bool closed);

/// The line with each corner replaced by a bend of `steps` pieces that starts up to `radius` before it.
Polyline RoundCorners(const Polyline& points, float radius, int steps, bool closed);

/// The value at `t` (0 to 1) of values spread evenly over that range.
float Along(const std::vector<float>& values, float t);

/// A closed flat figure, counter-clockwise with x right and y up.
using Outline = std::vector<vec2>;

/// Takes x and y, drops repeated points and reverses a clockwise line.
Outline ToOutline(const Polyline& points);
Polyline Oval(vec2 radii, int sides);
Polyline Star(int tips, float outerRadius, float innerRadius);

/// Triangles that fill the outline, which may be concave. Empty when it crosses itself so that none do.
std::vector<Triangle> Triangulate(const Outline& outline);

}  // namespace baker
