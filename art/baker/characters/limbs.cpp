/*
 * Builds skinned surfaces from level rings. LoftLimbs reads the rings, adds their vertices on one
 * side, stitches each ring to the one before, works out normals for the whole half and then
 * mirrors it. A ring is either a closed loop or an arc that starts and ends on the plane x = 0;
 * AddRing and Stitch count their vertices by that choice, so both must judge it by the usual form.
 */
#include "baker/characters/limbs.h"

#include <fmt/format.h>

#include "baker/shapes/surfaces.h"

namespace baker {
namespace {

/// Within this distance of her middle the hips take over from the bones of one side, so the halves never part.
constexpr float SEAM_WIDTH = 0.085f;
constexpr int LEAST_SIDES = 3;

/// A level ellipse.
struct Section {
    vec3 centre;
    vec2 radii;

    bool ReachesMiddle() const { return centre.x < radii.x; }

    /// The angle from its outer side at `t` between its back end (0) and its front end (1).
    float Angle(float t) const { return (ReachesMiddle() ? std::acos(-centre.x / radii.x) : PI) * (2 * t - 1); }

    // Both ends of an arc have x = 0: with centre 0.05 and radius 0.1 the limit is acos(-0.5), or
    // 120 degrees, and 0.05 + 0.1 * -0.5 = 0. A closed ring starts at its innermost point and
    // comes back to it at t = 1.
    vec3 At(float t) const { return centre + vec3(radii.x * std::cos(Angle(t)), 0, radii.y * std::sin(Angle(t))); }
};

// One level of a limb. The morphed sections are whole shapes, not offsets, and share the number of
// sides, so that their vertices match the usual ones.
struct Ring {
    Section usual;
    std::array<Section, MAX_MORPHS> morphed;
    int sides;
    Binding binding;
    Binding seamBinding;
};

Section ReadSection(const Recipe& recipe) {
    const std::vector<float> numbers = recipe.Floats();
    if (numbers.size() != 5) recipe.Fail("a ring is [y, x, z, x radius, z radius]");
    return {{numbers[1], numbers[0], numbers[2]}, {numbers[3], numbers[4]}};
}

Ring ReadRing(const Recipe& recipe, const Model& skeleton, const Style& style) {
    recipe.AllowOnly("ring thin big sides bones fine");
    Ring ring{.usual = ReadSection(recipe["ring"]), .sides = style.Count(recipe["sides"], 8, LEAST_SIDES)};
    ring.morphed[THIN] = recipe["thin"] ? ReadSection(recipe["thin"]) : ring.usual;
    ring.morphed[BIG] = recipe["big"] ? ReadSection(recipe["big"]) : ring.usual;
    for (const Section& section : ring.morphed) {
        // The number of vertices depends on this, and a blend shape can only move vertices, not
        // add them.
        if (section.ReachesMiddle() != ring.usual.ReachesMiddle())
            recipe.Fail("a ring must reach her middle at all sizes or at none");
    }
    // The bindings are running means, so the shares need not add up to 1: Hips 1 and Spine 3 give
    // all to Hips at first, then 3 / 4 to Spine. seamBinding takes the same steps with Hips in
    // place of each sided bone, since a vertex on the middle must move alike in both halves.
    float total = 0;
    for (const Recipe& share : recipe["bones"].Items()) {
        const int bone = skeleton.Find(share.Key());
        if (bone < 0) share.Fail(fmt::format("there is no bone '{}'", share.Key()));
        const bool sided = OtherSide(share.Key()) != share.Key();
        total += share.Float();
        ring.binding = Mix(ring.binding, Binding::To(bone), share.Float() / total);
        ring.seamBinding =
            Mix(ring.seamBinding, Binding::To(sided ? skeleton.Find("Hips") : bone), share.Float() / total);
    }
    if (total <= 0) recipe.Fail("a ring needs 'bones'");
    return ring;
}

/// Joins two rings of any numbers of sides, given their first vertices.
void Stitch(Surface& surface, const Ring& lower, uint32_t lowerStart, const Ring& upper, uint32_t upperStart) {
    // An arc has one vertex more than it has sides; a closed ring doesn't, so its last step goes
    // round to its first vertex.
    const auto index = [](const Ring& ring, uint32_t start, int step) -> uint32_t {
        return start + (ring.usual.ReachesMiddle() ? step : step % ring.sides);
    };
    const auto nextAngle = [](const Ring& ring, int step) { return ring.usual.Angle((step + 0.5f) / ring.sides); };
    // Walks along both rings at once, with one triangle for each side, and steps on where the
    // middle of the next side has the smaller angle. Rings of 8 and 6 sides give 14 triangles.
    // When one ring is used up, the other takes the rest.
    for (int i = 0, j = 0; i < lower.sides || j < upper.sides;) {
        const uint32_t a = index(lower, lowerStart, i), b = index(upper, upperStart, j);
        const bool lowerIsBehind = j == upper.sides || (i < lower.sides && nextAngle(lower, i) <= nextAngle(upper, j));
        surface.triangles.push_back(
            {a, b, lowerIsBehind ? index(lower, lowerStart, ++i) : index(upper, upperStart, ++j)});
    }
    // Where an arc follows a closed ring, its two ends are joined to the closed ring's innermost
    // vertex; without this triangle a hole would stay there.
    if (!lower.usual.ReachesMiddle() && upper.usual.ReachesMiddle()) {
        surface.triangles.push_back({lowerStart, upperStart + upper.sides, upperStart});
    }
}

/// Smooth normals for the given positions of the surface's vertices, as if its mirror image were joined on.
std::vector<vec3> Normals(const Surface& surface, const std::vector<vec3>& positions) {
    std::vector<vec3> normals(positions.size(), vec3(0));
    for (const Triangle& triangle : surface.triangles) {
        for (int i = 0; i < 3; ++i) {
            const vec3 corner = positions[triangle[i]];
            const vec3 u = Direction(positions[triangle[(i + 1) % 3]] - corner),
                       v = Direction(positions[triangle[(i + 2) % 3]] - corner);
            // Weighting by the angle at the corner makes the result depend less on how the surface
            // is cut into triangles. The clamp is for rounding, which can push the product past 1,
            // where acos has no value.
            normals[triangle[i]] +=
                Direction(glm::cross(u, v), vec3(0)) * std::acos(glm::clamp(glm::dot(u, v), -1.0f, 1.0f));
        }
    }
    for (size_t i = 0; i < normals.size(); ++i) {
        // The mirror image would add the same sum with x reversed, so on the middle x cancels out.
        // This must come before the normal gets its final length.
        if (std::abs(positions[i].x) < 1e-5f) normals[i].x = 0;
        normals[i] = Direction(normals[i]);
    }
    return normals;
}

void AddNormals(Surface& surface) {
    std::vector<vec3> positions;
    positions.reserve(surface.vertices.size());
    for (const Vertex& vertex : surface.vertices) positions.push_back(vertex.position);
    const std::vector<vec3> usual = Normals(surface, positions);
    for (int morph = 0; morph < MAX_MORPHS; ++morph) {
        for (size_t i = 0; i < positions.size(); ++i)
            positions[i] = surface.vertices[i].position + surface.vertices[i].morphs[morph].position;
        const std::vector<vec3> morphed = Normals(surface, positions);
        for (size_t i = 0; i < positions.size(); ++i) {
            surface.vertices[i].normal = usual[i];
            // The offset is taken from the usual normal, so a weight of 1 reaches exactly the
            // morphed one.
            surface.vertices[i].morphs[morph].normal = morphed[i] - usual[i];
        }
    }
}

void AddRing(Surface& surface, const Ring& ring, vec3 color, float v) {
    const bool joined = ring.usual.ReachesMiddle();
    for (int step = 0; step < ring.sides + joined; ++step) {
        const float t = static_cast<float>(step) / ring.sides;
        Vertex vertex{.position = ring.usual.At(t), .color = color, .uv = {t, v}};
        // The binding follows the x of the usual form, so it is the same at all sizes. A closed
        // ring keeps to its own bones throughout.
        vertex.binding = Mix(ring.seamBinding, ring.binding, joined ? Ramp(0.001f, SEAM_WIDTH, vertex.position.x) : 1);
        for (int i = 0; i < MAX_MORPHS; ++i) vertex.morphs[i].position = ring.morphed[i].At(t) - vertex.position;
        surface.vertices.push_back(vertex);
    }
}

}  // namespace

std::string OtherSide(std::string bone) {
    if (bone.ends_with("_L") || bone.ends_with("_R")) bone.back() = bone.back() == 'L' ? 'R' : 'L';
    return bone;
}

Mesh OtherSide(Mesh mesh, const Model& skeleton) {
    std::vector<int> others;
    others.reserve(skeleton.nodes.size());
    // Bones without a side map to themselves. A sided bone that the mesh is bound to must have its
    // twin in the skeleton already, as Find has no index to give otherwise.
    for (const Node& node : skeleton.nodes) others.push_back(skeleton.Find(OtherSide(node.name)));
    Transform(mesh, Placement(vec3(0), NO_TURN, {-1, 1, 1}));
    ForEachVertex(mesh, [&](Vertex& vertex) {
        for (int& node : vertex.binding.nodes) node = others[node];
    });
    return mesh;
}

Mesh LoftLimbs(const Recipe& recipes, const Model& skeleton, const Style& style) {
    std::vector<Ring> rings;
    for (const Recipe& recipe : recipes.Items()) {
        // Fine rings drop out when the detail is below 1, so the rings are counted afterwards;
        // having two also keeps the division for v below from being by zero.
        if (!recipe["fine"].Bool(false) || style.detail >= 1) rings.push_back(ReadRing(recipe, skeleton, style));
    }
    if (rings.size() < 2) recipes.Fail("a limb needs at least 2 rings");

    Surface right{.material = style.material};
    uint32_t lowerStart = 0;
    for (size_t i = 0; i < rings.size(); ++i) {
        const auto start = static_cast<uint32_t>(right.vertices.size());
        AddRing(right, rings[i], style.color, 1 - static_cast<float>(i) / static_cast<float>(rings.size() - 1));
        if (i > 0) Stitch(right, rings[i - 1], lowerStart, rings[i], start);
        lowerStart = start;
    }
    AddNormals(right);

    Mesh both;
    both.Add(right);
    // OtherSide works on a copy taken before the addition, so only the first half is mirrored.
    both.Add(OtherSide(both, skeleton));
    return both;
}

}  // namespace baker
