/*
 * Builds the surface of each basic shape from its recipe. The table at the end ties a shape's key
 * to its options and its builder. Builders lay out rows of points, which Grid joins into triangles
 * and Finish shades. Round shapes share Revolve, reached through Ball or RevolveProfile or, for a
 * loft, directly; boxes, extrusions and tubes lay out their own rows. The functions after the
 * table read point lists and outlines and refine them, for the builders here and for callers
 * elsewhere.
 */
#include "baker/shapes/solids.h"

#include <algorithm>

#include <fmt/format.h>

#include "baker/shapes/surfaces.h"

namespace baker {
namespace {

using Rows = std::vector<std::vector<vec3>>;

constexpr float CREASE = 55;
constexpr float NO_CREASE = 180;
/// Bevels up to this size are one chamfer, which smooth normals make look round.
constexpr float SMALL_BEVEL = 0.045f;

// Hands the measures back, so a check can wrap the reading of a value. One component at or below
// zero is enough to fail.
template <class Vector>
Vector Positive(const Recipe& recipe, Vector measures) {
    if (glm::any(glm::lessThanEqual(measures, Vector(0))))
        recipe.Fail(fmt::format("'{}' must be above zero", recipe.Key()));
    return measures;
}

/// The bevel of a shape whose smallest measure is `thickness`.
float Bevel(const Recipe& part, float thickness) {
    // By default 18% of the thickness, up to SMALL_BEVEL: 0.1 gives 0.018 and 1 gives 0.045. A
    // given bevel stops at half the thickness, where those from opposite sides meet.
    return glm::clamp(part["bevel"].Float(std::min(thickness * 0.18f, SMALL_BEVEL)), 0.0f, thickness / 2);
}

int BevelSteps(float bevel, const Style& style) {
    // Asks for at least 1, since Box and Extrude divide by the number of steps.
    return style.Count({}, bevel <= SMALL_BEVEL ? 1 : bevel < 0.15f ? 2 : 3, 1);
}

/// Small things get by with fewer sides.
int DefaultSides(float radius) {
    return radius < 0.04f ? 6 : radius < 0.1f ? 10 : radius < 0.3f ? 14 : radius < 0.8f ? 20 : 28;
}

// With `faceted`, 1 replaces the shape's own crease angle.
Surface Finish(const Surface& bare, const Recipe& part, float crease) {
    return Shaded(bare, part["faceted"].Bool(false) ? 1 : crease);
}

/// Darkens a grid's columns by the part's `shade`, each as far as `depth` (0 to 1) says for its number.
template <class Depth>
Surface Grooved(const Rows& rows, bool wraps, const Recipe& part, Depth depth) {
    Surface grid = Grid(rows, wraps);
    const float shade = part["shade"].Float(0);
    for (size_t i = 0; i < grid.vertices.size(); ++i) {
        // The column comes from the vertex number, so Grid must keep one vertex per point, row by
        // row: in rows of 8, vertex 19 is in column 3.
        grid.vertices[i].color = glm::mix(vec3(1), DEEPEST_SHADE, shade * depth(static_cast<int>(i % rows[0].size())));
    }
    return grid;
}

/// Turns rings of {x radius, y, z radius, z offset}, listed from the bottom up, about the y axis.
Surface Revolve(const Polyline& rings, const Recipe& part, const Style& style, float crease) {
    float widest = 0;
    for (const vec4 ring : rings) widest = std::max({widest, ring.x, ring.z});
    vec3 ripple = part["ripple"].Vec3(vec3(0));
    // `ripple` holds the number of waves, how far they swell outwards and how far they lift. By
    // default each wave gets at least four sides, so 8 waves ask for 32; below 16 sides the ripple
    // is dropped.
    const int sides = style.Count(part["sides"], std::max(DefaultSides(widest), static_cast<int>(ripple.x) * 4), 3);
    if (sides < 2 * ripple.x) ripple = vec3(0);  // Too few sides to show it.
    const float arc = glm::radians(part["arc"].Float(360));
    const bool wraps = !part["arc"];
    // An arc is centred on the +z direction: 90 degrees with 4 sides runs from -45 to 45 and needs
    // five columns. A full turn starts at +z and has no repeated last column, because Grid joins
    // it to the first. Giving `arc`, even as 360, selects the open form.
    const auto angleOf = [&](int side) { return arc * side / sides - (wraps ? 0 : arc / 2); };

    Rows rows;
    for (const vec4 ring : rings) {
        rows.emplace_back();
        for (int side = 0; side < sides + !wraps; ++side) {
            const float angle = angleOf(side);
            // The wave shrinks with the ring's radius, so a ring on the axis stays a single point.
            // At the widest ring the swell adds exactly `ripple.y`: radius 2 with 0.1 reaches 2.1,
            // while a ring of radius 1 reaches 1.025.
            const float wave = std::cos(ripple.x * angle) * ring.x / widest;
            const float swell = 1 + wave * ripple.y / widest;
            rows.back().emplace_back(ring.x * swell * std::sin(angle), ring.y + wave * ripple.z,
                                     ring.z * swell * std::cos(angle) + ring.w);
        }
    }
    // 0 on the crests and 1 in the troughs. Without a ripple it is 0 everywhere, so `shade` has no
    // effect.
    const auto trough = [&](int side) { return (1 - std::cos(ripple.x * angleOf(side))) / 2; };
    return Finish(Grooved(rows, wraps, part, trough), part, crease);
}

Surface RevolveProfile(Polyline profile, const Recipe& part, const Style& style, float crease) {
    // Twice the signed area between the profile and the axis. It is negative when the outer side
    // runs downwards, as from (1, 1) to (1, -1), which gives -4; the profile is then reversed, or
    // its faces would point inwards.
    float area = 0;
    for (size_t i = 0; i + 1 < profile.size(); ++i)
        area += (profile[i].x + profile[i + 1].x) * (profile[i + 1].y - profile[i].y);
    if (area < 0) std::ranges::reverse(profile);
    // Points left of the axis are pulled onto it, and the one radius serves both x and z.
    for (vec4& point : profile) point = {std::max(point.x, 0.0f), point.y, std::max(point.x, 0.0f), 0};
    return Revolve(profile, part, style, crease);
}

Surface Box(const Recipe& part, const Style& style) {
    const vec3 size = Positive(part["box"], part["box"].Vec3());
    const float bevel = Bevel(part, std::min({size.x, size.y, size.z}));
    const int steps = BevelSteps(bevel, style);
    // The corners of this inner box are the centres of the eight pieces of sphere.
    const vec3 core = size / 2.0f - bevel;
    const vec2 taper = part["taper"].Vec2(vec2(1));
    constexpr std::array<vec2, 4> QUADRANTS{{{1, 1}, {1, -1}, {-1, -1}, {-1, 1}}};

    // A sphere cut into eighths, which are pulled apart to the corners.
    Rows rows;
    for (int row = 0; row < 2 * (steps + 1); ++row) {
        const bool upper = row > steps;
        // The equator comes twice, once for each half, and the walls span the gap between. With
        // one step the four rows are at -90, 0, 0 and 90 degrees. The columns repeat each
        // quarter's border in the same way.
        const float latitude = PI / 2 * (static_cast<float>(row - upper) / steps - 1);
        rows.emplace_back();
        for (int column = 0; column < 4 * (steps + 1); ++column) {
            const int quadrant = column / (steps + 1);
            const float longitude = PI / 2 * static_cast<float>(column - quadrant) / steps;
            const vec3 outwards(std::cos(latitude) * std::sin(longitude), std::sin(latitude),
                                std::cos(latitude) * std::cos(longitude));
            const vec3 point =
                core * vec3(QUADRANTS[quadrant].x, upper ? 1 : -1, QUADRANTS[quadrant].y) + outwards * bevel;
            // 0 at the bottom and 1 at the top, so the bottom keeps its size and a taper of 0.5
            // halves the top.
            const vec2 narrowing = glm::mix(vec2(1), taper, point.y / size.y + 0.5f);
            rows.back().push_back(point * vec3(narrowing.x, 1, narrowing.y));
        }
    }
    Surface box = Grid(rows, true);
    // In the first and last rows all points of a quarter coincide, so every `side`-th vertex is a
    // corner of the flat face. One step gives side 2 and 32 vertices, and the top corners are 24,
    // 26, 28 and 30.
    const uint32_t side = steps + 1, top = box.vertices.size() - 4 * side;
    box.triangles.insert(box.triangles.end(), {{0, 2 * side, side},
                                               {0, 3 * side, 2 * side},
                                               {top, top + side, top + 2 * side},
                                               {top, top + 2 * side, top + 3 * side}});
    return Finish(box, part, CREASE);
}

/// A ball, pulled apart at its equator by `stretch`.
Surface Ball(vec3 radii, float stretch, const Recipe& part, const Style& style) {
    const int sides = part["sides"].Int(DefaultSides(std::max(radii.x, radii.z)));
    // The default is even, so that one ring falls on the equator: 14 sides give 6 steps.
    const int steps = style.Count(part["rings"], std::max(2, (sides + 1) / 4) * 2, 2);
    Polyline rings;
    for (int i = 0; i <= steps; ++i) {
        const float angle = PI * i / steps;
        // The sine of a rounded pi is not quite 0, which would leave a tiny hole at the top.
        const float width = i == steps ? 0 : std::sin(angle);
        const vec4 ring(radii.x * width, -radii.y * std::cos(angle), radii.z * width, 0);
        // The equator ring passes both tests and is added twice, `stretch` apart, which makes the
        // straight wall of a capsule.
        if (2 * i <= steps) rings.push_back(ring - vec4(0, stretch / 2, 0, 0));
        if (2 * i >= steps) rings.push_back(ring + vec4(0, stretch / 2, 0, 0));
    }
    return Revolve(rings, part, style, NO_CREASE);
}

Surface Sphere(const Recipe& part, const Style& style) {
    return Ball(Positive(part["sphere"], part["sphere"].Vec3()), 0, part, style);
}

Surface Capsule(const Recipe& part, const Style& style) {
    const vec2 size = Positive(part["capsule"], part["capsule"].Vec2());
    // The measures are the radius and the full height: [0.5, 2] leaves a wall of 1. A height below
    // twice the radius still gives a whole ball.
    return Ball(vec3(size.x), std::max(0.0f, size.y - 2 * size.x), part, style);
}

Surface Drum(vec2 size, float topRadius, const Recipe& part, const Style& style) {
    const float half = size.y / 2, bevel = Bevel(part, std::min(size.x * 2, size.y));
    const float hole = part["hole"].Float(0);
    // Runs out along the bottom, up the side and back along the top. A cone ends at its tip and
    // has no top.
    Polyline profile{{hole, -half, 0, 0}, {size.x, -half, 0, 0}, {topRadius, half, 0, 0}};
    if (topRadius > 0) profile.emplace_back(hole, half, 0, 0);
    profile = RoundCorners(profile, bevel, BevelSteps(bevel, style), hole > 0);
    // Repeating the first point closes the loop, which makes the inner wall of the hole.
    if (hole > 0) profile.push_back(profile.front());
    return RevolveProfile(profile, part, style, topRadius > 0 ? 65 : 80);
}

Surface Cylinder(const Recipe& part, const Style& style) {
    const vec2 size = Positive(part["cylinder"], part["cylinder"].Vec2());
    return Drum(size, part["top"].Float(size.x), part, style);
}

Surface Cone(const Recipe& part, const Style& style) {
    return Drum(Positive(part["cone"], part["cone"].Vec2()), 0, part, style);
}

Surface Torus(const Recipe& part, const Style& style) {
    const vec2 radii = Positive(part["torus"], part["torus"].Vec2());
    Polyline profile = Oval(vec2(radii.y), style.Count(part["rings"], std::min(DefaultSides(radii.y), 8), 3));
    // Moves the tube's cross-section out from the axis: [1, 0.25] spans 0.75 to 1.25. The first
    // point is repeated because Revolve does not join the last ring to the first.
    for (vec4& point : profile) point.x += radii.x;
    profile.push_back(profile.front());
    return RevolveProfile(profile, part, style, NO_CREASE);
}

Surface Lathe(const Recipe& part, const Style& style) {
    const Polyline profile = Refined(ReadPoints(part["lathe"], 2), part, style, false);
    return RevolveProfile(profile, part, style, part["smooth"] ? NO_CREASE : CREASE);
}

Surface Loft(const Recipe& part, const Style& style) {
    Polyline rings;
    for (const Recipe& ring : part["loft"].Items()) {
        const std::vector<float> numbers = ring.Floats();
        if (numbers.size() != 4) ring.Fail("a ring is [y, x radius, z radius, z offset]");
        rings.emplace_back(numbers[1], numbers[0], numbers[2], numbers[3]);
    }
    if (rings.size() < 2) part["loft"].Fail("a loft needs at least 2 rings");
    // Only the end rings are compared, to turn a list given from the top down. Loft skips
    // RevolveProfile, which would discard the z radii and offsets.
    if (rings.front().y > rings.back().y) std::ranges::reverse(rings);
    return Revolve(Refined(rings, part, style, false), part, style, NO_CREASE);
}

Surface Extrude(const Recipe& part, const Style& style) {
    const Outline outline = ReadOutline(part, "extrude", style);
    // The depth is doubled into a vec2 because Positive compares vectors.
    const float depth = Positive(part["depth"], vec2(part["depth"].Float())).x;
    const float bevel = Bevel(part, depth);
    const int steps = BevelSteps(bevel, style);
    const auto count = static_cast<uint32_t>(outline.size());

    Rows rows(2 * (steps + 1));
    for (uint32_t i = 0; i < count; ++i) {
        // Neighbouring points must differ, since an edge of length zero has no direction to
        // normalize.
        const vec2 in = glm::normalize(outline[i] - outline[(i + count - 1) % count]);
        const vec2 out = glm::normalize(outline[(i + 1) % count] - outline[i]);
        // Moves a corner so that both its edges shift by one bevel, to the left of their
        // direction. Edges along (1, 0) and then (0, 1) give (-1, 1). The lower bound of 0.35
        // keeps sharp corners from shooting far away.
        const vec2 mitre = vec2(-in.y - out.y, in.x + out.x) / std::max(1 + glm::dot(in, out), 0.35f);
        for (int step = 0; step <= steps; ++step) {
            const float angle = PI / 2 * step / steps;
            // The first step is the rim of the flat face, inset by the whole bevel at full depth;
            // the last is the outline itself, one bevel further back. Between them runs a quarter
            // circle.
            const vec2 point = outline[i] + mitre * bevel * (1 - std::sin(angle));
            const float z = depth / 2 - bevel * (1 - std::cos(angle));
            rows[step].emplace_back(point, -z);
            rows[rows.size() - 1 - step].emplace_back(point, z);
        }
    }
    Surface slab = Grid(rows, true);
    const uint32_t front = slab.vertices.size() - count;
    std::vector<Triangle> face = Triangulate(Outline(rows[0].begin(), rows[0].end()));
    // The bevel can make a narrow outline cross itself. The full outline has the same points in
    // the same order, so its triangles fit the rims too.
    if (face.empty()) face = Triangulate(outline);
    if (face.empty()) part.Fail("the outline crosses itself");
    // The back face takes the opposite winding, so that it looks the other way.
    for (const auto [a, b, c] : face)
        slab.triangles.insert(slab.triangles.end(), {{a, c, b}, {front + a, front + b, front + c}});
    return Finish(slab, part, CREASE);
}

/// A tube's centre line, with its radius in w.
Polyline TubeLine(const Recipe& part, const Style& style, bool closed) {
    Polyline line = ReadPoints(part["tube"], 2);
    const Recipe radius = part["radius"];
    const std::vector<float> radii = radius.IsList() ? radius.Floats() : std::vector{radius.Float()};
    if (radii.empty()) radius.Fail("'radius' is empty");
    for (size_t i = 0; i < line.size(); ++i) {
        vec3 point = line[i];
        // Polar points are two angles in degrees and a distance from the origin. ReadPoints fills
        // in 0 for a missing third number, which would put the point at the origin.
        if (part["polar"].Bool(false)) point = Euler({-point.y, point.x, 0}) * vec3(0, 0, point.z);
        // Radii are spread by point number, not by length along the line. There are at least two
        // points, so the divisor is not zero. They must be in w before Refined adds points.
        line[i] = {point, Along(radii, static_cast<float>(i) / static_cast<float>(line.size() - 1))};
    }
    return Refined(line, part, style, closed);
}

Surface Tube(const Recipe& part, const Style& style) {
    const bool closed = part["closed"].Bool(false), polar = part["polar"].Bool(false);
    const Polyline line = TubeLine(part, style, closed);
    const int count = static_cast<int>(line.size());
    const int sides = style.Count(part["sides"], std::min(DefaultSides(std::ranges::max(line, {}, &vec4::w).w), 10), 3);
    const float flatness = part["flat"].Float(1);
    // Gives the neighbours of end points: of 5 points, -1 means the last when closed and the first
    // when open.
    const auto at = [&](int i) { return vec3(line[closed ? (i + count) % count : glm::clamp(i, 0, count - 1)]); };

    Rows rows;
    vec3 face = part["facing"].Vec3({0, 0, 1});
    for (int i = 0; i < count; ++i) {
        // Adds the directions into and out of the point, so a ring at a bend stands midway between
        // them. At an open end one difference is zero and the other decides alone.
        const vec3 along = Direction(Direction(at(i + 1) - at(i), vec3(0)) + Direction(at(i) - at(i - 1), vec3(0)));
        if (polar) face = at(i);
        const vec3 across = Direction(glm::cross(along, face), Direction(glm::cross(along, vec3(1, 0, 0))));
        // The face of the last ring, less its part along the new direction, is carried on, so the
        // tube does not twist suddenly. A polar tube starts afresh from the outward direction at
        // each point.
        face = glm::cross(across, along);
        const float radius = std::max(line[i].w, 0.0f);
        const auto addRing = [&](float width, float advance) {
            rows.emplace_back();
            for (const vec4 spoke : Oval({width, width * flatness}, sides)) {
                rows.back().push_back(
                    at(i) + (across * spoke.x + face * spoke.y + along * advance * std::min(flatness, 1.0f)) * radius);
            }
        };
        // A ring of no width beyond the end closes the tube in a blunt tip: at radius 0.1 it
        // reaches 0.07 further.
        if (i == 0 && !closed) addRing(0, -0.7f);
        addRing(1, 0);
        if (i == count - 1 && !closed) addRing(0, 0.7f);
    }
    // Grid's wrapping joins columns, not rows, so the first ring is repeated to close the loop.
    if (closed) rows.push_back(rows.front());
    // Deepest a quarter and three quarters of the way round: with 8 sides, columns 2 and 6 get 1,
    // and 0 and 4 get 0.
    const auto edge = [sides](int side) { return std::pow(std::sin(TAU * side / sides), 2.0f); };
    return Finish(Grooved(rows, true, part, edge), part, NO_CREASE);
}

// Each name must be the key its builder reads. CheckKeys accepts only the options listed here, so
// an option newly read by a builder must be added to its row. `star` and `oval` share Extrude
// because ReadOutline looks for those keys itself.
constexpr Solid SOLIDS[] = {
    {"box", "bevel taper", Box},
    {"sphere", "sides rings arc ripple shade", Sphere},
    {"capsule", "sides rings", Capsule},
    {"cylinder", "top hole bevel sides arc ripple shade", Cylinder},
    {"cone", "bevel sides arc ripple shade", Cone},
    {"torus", "sides rings arc ripple shade", Torus},
    {"lathe", "smooth round sides arc ripple shade", Lathe},
    {"loft", "smooth sides arc ripple shade", Loft},
    {"extrude", "depth bevel smooth round", Extrude},
    {"star", "depth bevel smooth round", Extrude},
    {"oval", "depth bevel sides", Extrude},
    {"tube", "radius smooth round closed flat facing polar sides shade", Tube},
};

}  // namespace

std::span<const Solid> Solids() {
    return SOLIDS;
}

// A missing third number becomes 0, and w stays 0 for TubeLine to fill with a radius.
Polyline ReadPoints(const Recipe& points, size_t least) {
    Polyline line;
    for (const Recipe& point : points.Items()) {
        const std::vector<float> numbers = point.Floats();
        if (numbers.size() != 2 && numbers.size() != 3) point.Fail("a point is two or three numbers");
        line.emplace_back(numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : 0, 0);
    }
    if (line.size() < least) points.Fail(fmt::format("'{}' needs at least {} points", points.Key(), least));
    return line;
}

// `smooth` wins over `round`. Rounded corners get one step more than a bevel of the same size.
Polyline Refined(const Polyline& points, const Recipe& part, const Style& style, bool closed) {
    if (part["smooth"]) return Spline(points, style.Count(part["smooth"], 1, 1), closed);
    const float radius = part["round"].Float(0);
    return RoundCorners(points, radius, BevelSteps(radius, style) + 1, closed);
}

Outline ReadOutline(const Recipe& part, std::string_view pointsKey, const Style& style) {
    Polyline points;
    if (const Recipe oval = part["oval"]) {
        const vec2 radii = Positive(oval, oval.Vec2());
        points = Oval(radii, style.Count(part["sides"], DefaultSides(std::max(radii.x, radii.y)) + 4, 5));
    } else if (const Recipe star = part["star"]) {
        const vec3 measures = Positive(star, star.Vec3());
        // The number of points is cut to a whole number and is at least 2, so 5.9 makes a star of
        // 5.
        points = Star(std::max(2, static_cast<int>(measures.x)), measures.y, measures.z);
    } else {
        points = ReadPoints(part[pointsKey], 3);
    }
    const Outline outline = ToOutline(Refined(points, part, style, true));
    // Checked again after refining, as ToOutline may return fewer points than were read.
    if (outline.size() < 3) part.Fail("the outline has no area");
    return outline;
}

}  // namespace baker
