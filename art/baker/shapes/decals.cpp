/*
 * Lays flat painted figures onto a curved mesh. LayAll gathers the decals; for each, Figure draws
 * the shape in the plane of x and y, and Lay uses Hit to drop its points onto the mesh. Figures
 * are in the frame of their chosen side until Hit returns a point in the mesh's own space.
 * AddDecals lifts and adds the results last, so that decals land on the mesh and not on one
 * another.
 */
#include "baker/shapes/decals.h"

#include <algorithm>
#include <optional>

#include "baker/shapes/paint.h"
#include "baker/shapes/solids.h"
#include "baker/shapes/surfaces.h"

namespace baker {
namespace {

/// How far the lowest decal clears the surface, and each further layer the one below.
constexpr float CLEARANCE = 0.001f;
/// Sag is measured only at the middles of edges.
constexpr float SAG_MARGIN = 1.3f;

float Cross(vec2 a, vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// The turn that takes a figure drawn on the front (+z) to the side that a decal names.
quat Side(const Recipe& side) {
    static const std::map<std::string, vec3> SIDES{{"front", {0, 0, 0}},   {"back", {0, 180, 0}},
                                                   {"right", {0, 90, 0}},  {"left", {0, -90, 0}},
                                                   {"top", {-90, 180, 0}}, {"bottom", {90, 0, 0}}};
    const auto found = SIDES.find(side.Text("front"));
    if (found == SIDES.end()) side.Fail("'side' is front, back, left, right, top or bottom");
    return Euler(found->second);
}

/// A ribbon along a line, whose width may vary.
Surface Stroke(const Recipe& decal, const Style& style) {
    Polyline line = ReadPoints(decal["line"], 2);
    const std::vector<float> widths =
        decal["width"].IsList() ? decal["width"].Floats() : std::vector{decal["width"].Float()};
    if (widths.empty()) decal["width"].Fail("'width' is empty");
    // The width travels in w. Widths of 0.1 and 0.3 over three points give 0.1, 0.2 and 0.3: they
    // are spread by point number, not by length.
    for (size_t i = 0; i < line.size(); ++i)
        line[i].w = Along(widths, static_cast<float>(i) / static_cast<float>(line.size() - 1));
    line = Refined(line, decal, style, false);

    std::vector<std::vector<vec3>> rows;
    for (size_t i = 0; i < line.size(); ++i) {
        const vec3 along = Direction(line[std::min(i + 1, line.size() - 1)] - line[i == 0 ? 0 : i - 1]);
        // A quarter turn clockwise: a line going up has this half of its width on the right.
        const vec3 half = vec3(along.y, -along.x, 0) * line[i].w / 2.0f;
        rows.push_back({vec3(line[i]) - half, vec3(line[i]) + half});
    }
    return Grid(rows, false);
}

/// A filled figure: a fan about its middle where that covers it, as a fan follows a curved surface best.
Surface Patch(const Recipe& decal, const Style& style) {
    const Outline outline = ReadOutline(decal, "outline", style);
    const auto count = static_cast<uint32_t>(outline.size());
    Surface patch;
    vec2 middle(0);
    for (const vec2 point : outline) {
        patch.vertices.push_back({.position = {point, 0}});
        middle += point / static_cast<float>(count);
    }
    for (uint32_t i = 0; i < count; ++i) {
        // An edge that does not run counter-clockwise around the middle would fold the fan over,
        // so the triangles so far are replaced. The middle, index `count`, is added after the
        // loop, so no stray vertex is left behind here.
        if (Cross(outline[i] - middle, outline[(i + 1) % count] - middle) <= 0) {
            patch.triangles = Triangulate(outline);
            return patch;
        }
        patch.triangles.push_back({i, (i + 1) % count, count});
    }
    patch.vertices.push_back({.position = {middle, 0}});
    return patch;
}

/// The point of the mesh that is furthest along +z at `spot`, once the mesh is turned back by `side`.
std::optional<Vertex> Hit(const Mesh& mesh, quat side, vec2 spot) {
    const mat3 toFront = glm::mat3_cast(glm::inverse(side));
    std::optional<Vertex> hit;
    float nearest = std::numeric_limits<float>::lowest();
    for (const Surface& surface : mesh.surfaces) {
        for (const auto [i, j, k] : surface.triangles) {
            const vec3 a = toFront * surface.vertices[i].position, b = toFront * surface.vertices[j].position,
                       c = toFront * surface.vertices[k].position;
            const float area = Cross(b - a, c - a);
            // Triangles that face away or stand edge-on are skipped, so a hit is on the outer side
            // and the area can be divided by.
            if (area <= 0) continue;
            const float u = Cross(spot - vec2(a), c - a) / area, v = Cross(b - a, spot - vec2(a)) / area;
            const float z = a.z + u * (b.z - a.z) + v * (c.z - a.z);
            // A spot just outside still counts, so one on the seam between two triangles is not
            // missed.
            if (std::min({u, v, 1 - u - v}) < -1e-4f || z <= nearest) continue;
            nearest = z;
            // With u = 0.2 and v = 0.3, the first mix stands at 0.6 along the far edge and the
            // second goes halfway to it, which leaves the corners shares of 0.5, 0.2 and 0.3. At
            // the first corner u + v is 0, hence the test.
            const Vertex onEdge = Mix(surface.vertices[j], surface.vertices[k], u + v > 0 ? v / (u + v) : 0);
            hit = Mix(surface.vertices[i], onEdge, u + v);
        }
    }
    return hit;
}

Mesh Figure(const Recipe& decal, const Style& style) {
    Mesh figure;
    figure.Add(decal["line"] ? Stroke(decal, style) : Patch(decal, style));
    const vec3 color = style.palette.Read(decal["color"]);
    ForEachVertex(figure, [color](Vertex& vertex) { vertex.color = color; });
    // Fading comes before the placement, so it works in the figure's own coordinates.
    Fade(figure, decal["fade"], style);
    Transform(figure, Placement({decal["at"].Vec2(vec2(0)), 0}, Euler({0, 0, decal["turn"].Float(0)}),
                                {decal["scale"].Vec2(vec2(1)), 1}));
    // Mirrored after the placement, so about the middle of the side: a figure at x = 0.3 gets its
    // twin at -0.3.
    if (decal["mirror"].Bool(false)) {
        Mesh other = figure;
        Transform(other, Placement(vec3(0), NO_TURN, {-1, 1, 1}));
        figure.Add(other);
    }
    return figure;
}

/// A decal lying exactly on its mesh.
struct Laid {
    Surface surface;
    float layer = 0;
    float sag = 0;  ///< How far its flat triangles dip under the curved mesh between their corners.
};

Laid Lay(const Mesh& base, const Recipe& decal, const Style& style) {
    const quat side = Side(decal["side"]);
    const Mesh figure = Figure(decal, style);
    if (figure.surfaces.empty()) decal.Fail("the outline crosses itself");
    const std::vector<Vertex>& flat = figure.surfaces[0].vertices;
    const auto onto = [&](const Vertex& vertex) {
        std::optional<Vertex> hit = Hit(base, side, vertex.position);
        if (!hit) decal.Fail("the decal reaches past the edge of its shape");
        // The hit carries the mesh's colour; the decal keeps the position and normal found there
        // but shows its own paint.
        hit->color = vertex.color;
        return *hit;
    };

    Laid laid{{decal["material"].Text(""), {}, figure.surfaces[0].triangles}, decal["layer"].Float(0)};
    for (const Vertex& vertex : flat) laid.surface.vertices.push_back(onto(vertex));
    for (const Triangle& triangle : laid.surface.triangles) {
        for (int i = 0; i < 3; ++i) {
            const uint32_t a = triangle[i], b = triangle[(i + 1) % 3];
            const Vertex over = onto(Mix(flat[a], flat[b], 0.5f));
            const vec3 middle = (laid.surface.vertices[a].position + laid.surface.vertices[b].position) / 2.0f;
            // On a round of radius 1, an edge that spans 60 degrees has its middle at 0.866, so
            // the sag is 0.134. Hollows give negative values, which never replace the starting 0.
            laid.sag = std::max(laid.sag, glm::dot(over.position - middle, over.normal));
        }
    }
    return laid;
}

void LayAll(std::vector<Laid>& all, const Mesh& base, const Recipe& decals, const Style& style) {
    for (const Recipe& decal : decals.Items()) {
        if (decal.IsScalar()) {
            // A plain name stands for a list of decals in the library, which is laid in its place.
            LayAll(all, base, style.library->Find(decal), style.Inside(decal));
            continue;
        }
        decal.AllowOnly(
            "oval star outline line width sides smooth round at turn scale mirror side layer color fade material fine");
        if (!decal["fine"].Bool(false) || style.detail >= 1) all.push_back(Lay(base, decal, style));
    }
}

}  // namespace

void AddDecals(Mesh& mesh, const Recipe& decals, const Style& style) {
    std::vector<Laid> all;
    LayAll(all, mesh, decals, style);
    float sag = 0;
    for (const Laid& laid : all) sag = std::max(sag, laid.sag);
    for (Laid& laid : all) {
        // The largest sag serves all decals, as lifting each by its own could swap the order of
        // the layers. With a sag of 0.01, layer 0 rises by 0.014 and layer 2 by 0.016.
        const float lift = sag * SAG_MARGIN + CLEARANCE * (1 + laid.layer);
        for (Vertex& vertex : laid.surface.vertices) vertex.position += vertex.normal * lift;
        mesh.Add(laid.surface);
    }
}

}  // namespace baker
