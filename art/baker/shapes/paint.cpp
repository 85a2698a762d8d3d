/*
 * Cuts a mesh along the borders of regions, then recolours or removes what lies inside them.
 * ReadRegion turns a recipe into signed distances, TakeOut runs a Cutter over each surface for one
 * border after another, and the triangles are then sorted into inside and outside. Paint colours
 * the inside and adds it back, while CutAway drops it. Coats and cuts apply in list order, each to
 * the mesh the earlier ones left. Fade works differently: it blends the colours of existing
 * vertices and cuts nothing.
 */
#include "baker/shapes/paint.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <utility>

#include "baker/shapes/surfaces.h"

namespace baker {
namespace {

/// A signed distance: negative on the inner side of a border.
using Border = std::function<float(vec3)>;

/// A vertex this close to a border counts as lying on it, which saves a sliver.
constexpr float SNAP = 0.0008f;
// Each line costs a pass of Cutter over every surface, so the number is bounded.
constexpr int MOST_STRIPES = 400;
constexpr std::string_view REGION_KEYS = "x y z ball beyond stripes along wedges mirror";

/// The space inside all its limits, and within that on every other side of its pattern's lines.
struct Region {
    // A point must be on the negative side of all of these; an empty list limits nothing.
    std::vector<Border> limits;
    // Crossing any one line swaps painted and unpainted, so only the parity of the count matters.
    std::vector<Border> lines;
    bool mirrored = false;

    // With no lines the count is 0, which is even, so the whole space within the limits is in.
    bool Contains(vec3 point) const {
        const auto inside = [point](const Border& border) { return border(point) < 0; };
        return std::ranges::all_of(limits, inside) && std::ranges::count_if(lines, inside) % 2 == 0;
    }
};

// Negative past the plane at `distance` along `direction`: with (0, 1, 0) and 2, a point at y = 3
// gives -1. It is a true distance only if `direction` has length 1.
Border Beyond(vec3 direction, float distance) {
    return [=](vec3 point) { return distance - glm::dot(point, direction); };
}

vec4 ReadFour(const Recipe& recipe) {
    const std::vector<float> numbers = recipe.Floats();
    if (numbers.size() != 4) recipe.Fail("'" + recipe.Key() + "' must be four numbers");
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void AddStripes(Region& region, const Recipe& recipe, const Mesh& mesh) {
    Bounds bounds;
    bounds.Add(mesh);
    const vec3 along = Direction(recipe["along"].Vec3({0, 1, 0}));
    const float width = recipe["stripes"].Float();
    // `reach` is half the extent of the bounding box measured along the stripes' direction.
    const float middle = glm::dot(bounds.Centre(), along), reach = glm::dot(bounds.Size(), glm::abs(along)) / 2;
    if (width <= 0 || 2 * reach / width > MOST_STRIPES) recipe["stripes"].Fail("the stripes are too narrow");
    // Starting at an even line puts a painted stripe at 0 whatever the mesh's extent.
    for (float line = 2 * std::floor((middle - reach) / width / 2) - 1; line * width < middle + reach; ++line) {
        // With width 0.5 and a mesh from -1 to 1, the lines are numbered -3 to 1 and the first
        // lies at -1.5. A point at 0.25 is past four of them, so it is painted; one at -0.25 is
        // past three, so it is not.
        region.lines.push_back(Beyond(along, line * width));
    }
}

Region ReadRegion(const Recipe& recipe, const Mesh& mesh) {
    Region region;
    for (int axis = 0; axis < 3; ++axis) {
        const Recipe range = recipe[std::string(1, "xyz"[axis])];
        if (!range) continue;
        // A range becomes two opposed planes. For y: [0.2, 0.5], a point at 0.3 gives -0.1 and
        // -0.2, so it is inside both.
        region.limits.push_back(Beyond(mat3(1)[axis], range.Vec2().x));
        region.limits.push_back(Beyond(-mat3(1)[axis], -range.Vec2().y));
    }
    if (recipe["ball"]) {
        const vec4 ball = ReadFour(recipe["ball"]);
        region.limits.emplace_back([ball](vec3 point) { return glm::distance(point, vec3(ball)) - ball.w; });
    }
    if (recipe["beyond"]) {
        const vec4 plane = ReadFour(recipe["beyond"]);
        region.limits.push_back(Beyond(Direction(plane), plane.w));
    }
    region.mirrored = recipe["mirror"].Bool(false);
    if (region.mirrored) {
        // Folding x makes both halves of the mesh test as the positive one. `limit` is captured by
        // value, since a reference would make the new function call itself. Lines are added after
        // this, so stripes and wedges are not folded.
        for (Border& limit : region.limits) limit = [limit](vec3 p) { return limit({std::abs(p.x), p.y, p.z}); };
    }
    if (recipe["stripes"]) AddStripes(region, recipe, mesh);
    for (int line = 0, count = recipe["wedges"].Int(0); line < count; ++line) {
        // Planes through the y axis, spread over half a turn: 3 wedges give six sectors of 60
        // degrees, painted alternately.
        region.lines.push_back(Beyond(Euler({0, 180.0f * line / count, 0}) * vec3(1, 0, 0), 0));
    }
    return region;
}

/// Cuts the triangles near a region along one border. Their neighbours are split at the same points, so no crack opens.
class Cutter {
public:
    Cutter(Surface& surface, Border border, const Region& region)
        : _surface(surface), _border(std::move(border)), _region(region) {}

    // All crossings are marked before any triangle is split, and then every triangle is looked up,
    // even one that failed MayTouchRegion, because a neighbour may have split its edge. The old
    // list is moved out first, as Add appends to the same vector.
    void Cut() {
        for (const Triangle& triangle : _surface.triangles) {
            if (!MayTouchRegion(triangle)) continue;
            for (int i = 0; i < 3; ++i) MarkCrossing(triangle[i], triangle[(i + 1) % 3]);
        }
        for (const Triangle& triangle : std::exchange(_surface.triangles, {})) Cut(triangle);
    }

private:
    vec3 At(uint32_t index) const { return _surface.vertices[index].position; }

    bool MayTouchRegion(const Triangle& triangle) const {
        const vec3 a = At(triangle[0]), b = At(triangle[1]), c = At(triangle[2]);
        // A point on an edge is at most half the edge's length from one of its ends. A limit that
        // is at least `reach` at all three corners therefore can't turn negative along the edges.
        const float reach = std::max({glm::distance(a, b), glm::distance(b, c), glm::distance(c, a)}) / 2;
        return std::ranges::all_of(
            _region.limits, [&](const Border& limit) { return std::min({limit(a), limit(b), limit(c)}) < reach; });
    }

    void Cut(const Triangle& triangle) {
        for (int i = 0; i < 3; ++i) {
            const uint32_t a = triangle[i], b = triangle[(i + 1) % 3], c = triangle[(i + 2) % 3];
            const std::optional<uint32_t> ab = Crossing(a, b);
            if (!ab) continue;
            const std::optional<uint32_t> bc = Crossing(b, c), ca = Crossing(c, a);
            // Two crossed edges cut off one corner, and the four-sided rest becomes two triangles.
            // With one crossed edge the border runs through the opposite corner, so two halves do.
            // All keep the winding of the original.
            if (bc) return Add({{*ab, b, *bc}, {a, *ab, *bc}, {a, *bc, c}});
            if (ca) return Add({{a, *ab, *ca}, {*ab, b, *ca}, {*ca, b, c}});
            return Add({{a, *ab, c}, {*ab, b, c}});
        }
        Add({triangle});
    }

    void Add(std::initializer_list<Triangle> triangles) {
        _surface.triangles.insert(_surface.triangles.end(), triangles);
    }

    void MarkCrossing(uint32_t inner, uint32_t outer) {
        // Ordering the ends by distance gives the same point whichever way a triangle walks the
        // edge.
        if (_border(At(inner)) > _border(At(outer))) std::swap(inner, outer);
        if (_border(At(inner)) > -SNAP || _border(At(outer)) < SNAP) return;
        // The key is sorted, so the second triangle on an edge finds the first one's entry and
        // adds no vertex. The stored index is that of the vertex pushed below.
        if (!_crossings.try_emplace(std::minmax(inner, outer), _surface.vertices.size()).second) return;
        // Bisection needs only the sign of the border, so it suits balls as well as planes. The
        // ends are known to lie on opposite sides.
        float t = 0.5f;
        for (float step = 0.25f; step > 1e-5f; step /= 2)
            t += _border(glm::mix(At(inner), At(outer), t)) < 0 ? step : -step;
        _surface.vertices.push_back(Mix(_surface.vertices[inner], _surface.vertices[outer], t));
    }

    std::optional<uint32_t> Crossing(uint32_t a, uint32_t b) const {
        const auto crossing = _crossings.find(std::minmax(a, b));
        return crossing == _crossings.end() ? std::nullopt : std::optional(crossing->second);
    }

    Surface& _surface;
    Border _border;
    const Region& _region;
    std::map<std::pair<uint32_t, uint32_t>, uint32_t> _crossings;
};

/// Takes what lies in the region out of the mesh and returns it.
Mesh TakeOut(Mesh& mesh, const Region& region) {
    Mesh taken;
    for (Surface& surface : std::exchange(mesh.surfaces, {})) {
        // A folded limit bends at x = 0, so an edge from x = -1 to 1 could leave and re-enter the
        // region with both ends inside, and no crossing would be marked. Cutting there first
        // prevents that.
        if (region.mirrored) Cutter(surface, Beyond({1, 0, 0}, 0), region).Cut();
        for (const Border& limit : region.limits) Cutter(surface, limit, region).Cut();
        for (const Border& line : region.lines) Cutter(surface, line, region).Cut();
        std::vector<Triangle> inside, outside;
        for (const Triangle& triangle : surface.triangles) {
            // After the cuts corners may lie right on a border, where the sign says little, so the
            // centre decides.
            vec3 centre(0);
            for (const uint32_t index : triangle) centre += surface.vertices[index].position / 3.0f;
            (region.Contains(centre) ? inside : outside).push_back(triangle);
        }
        taken.Add(Subset(surface, inside));
        mesh.Add(Subset(surface, outside));
    }
    return taken;
}

}  // namespace

void Paint(Mesh& mesh, const Recipe& coats, const Style& style) {
    for (const Recipe& coat : coats.Items()) {
        if (coat.IsScalar()) {
            // A bare name stands for a library list of coats, applied here in its place.
            Paint(mesh, style.library->Find(coat), style.Inside(coat));
            continue;
        }
        coat.AllowOnly(std::string(REGION_KEYS) + " color material");
        const vec3 color = style.palette.Read(coat["color"]);
        Mesh painted = TakeOut(mesh, ReadRegion(coat, mesh));
        ForEachVertex(painted, [color](Vertex& vertex) { vertex.color = color; });
        for (Surface& surface : painted.surfaces) surface.material = coat["material"].Text(surface.material);
        mesh.Add(painted);
    }
}

// Nothing fills the opening, so the inner side of the remaining triangles can show.
void CutAway(Mesh& mesh, const Recipe& regions) {
    for (const Recipe& region : regions.Items()) {
        region.AllowOnly(REGION_KEYS);
        TakeOut(mesh, ReadRegion(region, mesh));
    }
}

void Fade(Mesh& mesh, const Recipe& fade, const Style& style) {
    if (!fade) return;
    fade.AllowOnly("color x y z");
    const vec3 color = style.palette.Read(fade["color"]);
    // `x` wins over `z`, and `y` is read only when both are absent.
    const int axis = fade["x"] ? 0 : fade["z"] ? 2 : 1;
    const vec2 range = fade[std::string(1, "xyz"[axis])].Vec2();
    if (range.x == range.y) fade.Fail("a fade needs two different ends");
    ForEachVertex(mesh, [&](Vertex& vertex) {
        vertex.color = glm::mix(vertex.color, color, Ramp(range.x, range.y, vertex.position[axis]));
    });
}

}  // namespace baker
