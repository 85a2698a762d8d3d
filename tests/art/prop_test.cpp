/*
 * Builds props from short recipe texts and compares their measured volume, painted area, node
 * layout and error messages with values worked out by hand. Prop() parses a whole file and builds
 * its entry "prop"; Part() wraps a single part in such a file. Volume() and AreaOfColor() work on
 * the flattened model, so they include the effect of placement, scale and mirroring.
 */
#include <gmock/gmock.h>

#include "baker/picture/studio.h"
#include "baker/props/props.h"

namespace baker {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using testing::ThrowsMessage;

/// Builds the entry "prop" of a recipe file.
Model Prop(const std::string& text) {
    const Recipe file = Recipe::Parse(text, "a.yaml");
    Library library;
    // The file is its own library, which lets "prop" use other entries of the same text, such as
    // _axle below.
    library.Add(file);
    return BuildProp(file["prop"], {.library = &library});
}

Model Part(const std::string& part) {
    return Prop("prop: [" + part + "]");
}

/// Negative for a solid that is inside out, and wrong for one with a hole.
float Volume(const Model& model) {
    // Adds up signed tetrahedra between each triangle and this point. For a closed surface the sum
    // is the same for any point; with a hole it is not. The point lies off the axes because a
    // missing face in a plane through the origin would add nothing there and stay unnoticed.
    const vec3 apex(3, 5, 7);
    float volume = 0;
    for (const Surface& surface : Flattened(model).surfaces) {
        const auto at = [&](uint32_t index) { return surface.vertices[index].position - apex; };
        for (const auto [a, b, c] : surface.triangles) volume += glm::dot(at(a), glm::cross(at(b), at(c))) / 6;
    }
    return volume;
}

float AreaOfColor(const Model& model, vec3 color) {
    float area = 0;
    for (const Surface& surface : Flattened(model).surfaces) {
        const auto at = [&](uint32_t index) { return surface.vertices[index].position; };
        for (const auto [a, b, c] : surface.triangles) {
            // The first corner's colour stands for the whole triangle and must match exactly. Half
            // the length of the cross product is the triangle's area.
            if (surface.vertices[a].color == color) area += glm::length(glm::cross(at(b) - at(a), at(c) - at(a))) / 2;
        }
    }
    return area;
}

TEST(Prop, ShapesAreClosedAndFaceOutwards) {
    // The expected volumes are those of the ideal solids. The capsule of radius 1 and total height
    // 3 is a cylinder of height 1 plus a sphere, PI + 4 * PI / 3 = 7 * PI / 3; the cylinder with a
    // hole is (4 - 1) * PI; the extruded L has area 3 and depth 2.
    const std::pair<const char*, float> volumes[] = {
        {"{box: [1, 2, 3]}", 6},
        {"{box: [1, 2, 3], bevel: 0, at: [2, 0, 0], mirror: x}", 12},
        {"{sphere: 1}", 4 * PI / 3},
        {"{capsule: [1, 3]}", 7 * PI / 3},
        {"{cylinder: [1, 2]}", 2 * PI},
        {"{cylinder: [2, 1], hole: 1}", 3 * PI},
        {"{cone: [1, 3]}", PI},
        {"{torus: [2, 1], rings: 24}", 4 * PI * PI},
        {"{lathe: [[0, 1], [1, 1], [1, 0], [0, 0]]}", PI},
        {"{loft: [[0, 0, 0, 0], [0, 1, 2, 0], [3, 0, 0, 1]]}", 2 * PI},
        {"{extrude: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], depth: 2}", 6},
        {"{tube: [[0, 0, 0], [0, 0, 50], [50, 0, 50]], round: 3, radius: 1, sides: 32}", 100 * PI},
    };
    // Flat sides fill a little less than a true curve, with 32 sides about 99.4% of the circle, so
    // 3% are allowed. A solid that is inside out comes out negative and fails.
    for (const auto& [part, volume] : volumes) EXPECT_NEAR(Volume(Part(part)), volume, volume * 0.03f) << part;
}

TEST(Prop, PaintAndDecalsCoverJustTheirRegion) {
    // The box has sides of 2, so its surface is 24. The first band is 0.75 high around a girth of
    // 8, which is 6; the mirrored patch is 0.5 by 0.5 on front and back, twice, which is 1;
    // stripes and wedges colour half, 12; the mirrored triangle is twice 0.2.
    const std::pair<std::string, float> areas[] = {
        {"paint: [{y: [-0.5, 0.25], color: FF0000}]", 6},
        {"paint: [{x: [0.2, 0.7], y: [0, 0.5], mirror: true, color: FF0000}]", 1},
        {"paint: [{stripes: 0.3, along: [1, 1, 0], color: FF0000}]", 12},
        {"paint: [{wedges: 2, color: FF0000}]", 12},
        {"decals: [{outline: [[0, 0], [0.5, 0], [0, 0.8]], side: top, mirror: true, color: FF0000}]", 0.4f},
    };
    for (const auto& [coat, area] : areas) {
        // Without a bevel the faces keep their full size, which makes these areas exact.
        EXPECT_NEAR(AreaOfColor(Part("{box: 2, bevel: 0, " + coat + "}"), {1, 0, 0}), area, 0.01f) << coat;
    }
}

TEST(Prop, NamedPartsKeepTheirPivotsThroughUsesAndCopies) {
    const Model cart = Prop(R"(
prop:
  - {box: 1}
  - {use: _axle, at: [0, 0, 2], scale: 2}
_axle:
  - {name: Wheel, at: [1, 0, 0], mirror: x, parts: [{box: 0.5, at: [0.25, 0, 0]}]}
)");
    std::vector<std::string> names;
    names.reserve(cart.nodes.size());
    for (const Node& node : cart.nodes) names.push_back(node.name);
    ASSERT_THAT(names, ElementsAre("Body", "Wheel1", "Wheel2"));
    // The wheel's pivot at x = 1 is mirrored to -1, doubled by the axle's scale to -2, and moved
    // to z = 2 with it.
    EXPECT_EQ(cart.nodes[2].position, vec3(-2, 0, 2));
    // Each wheel's box runs from 0 to 0.5 outwards from its pivot, after scaling from 0 to 1, so
    // the mirrored one ends at -3. Its side is then 1, and the volume is 1 + 1 + 1 = 3, less the
    // bevels.
    EXPECT_NEAR(BoundsOf(cart).low.x, -3, 1e-4f);
    EXPECT_NEAR(Volume(cart), 3, 0.2f);
}

TEST(Prop, MistakesNameTheirFileAndLine) {
    const std::pair<std::string, std::string> mistakes[] = {
        {"- {bocks: 1}", "3: unknown key 'bocks'"},
        {"- box: 1\n    radius: 2", "4: unknown key 'radius'"},
        {"- {box: [1, 2]}", "3: 'box' must be three numbers"},
        {"- {box: [1, 0, 1]}", "3: 'box' must be above zero"},
        {"- box: 1\n    color: mauve", "4: unknown colour 'mauve'"},
        {"- {tube: [[0, 0], [1, 1]]}", "3: 'radius' is missing"},
        {"- {use: ghost}", "3: there is nothing called 'ghost'"},
        {"- {use: prop}", "3: 'prop' uses itself"},
        {"- {box: 1, decals: [{oval: 2, color: FFFFFF}]}", "3: the decal reaches past"},
        {"- {box: 1, box: 2}", "3: 'box' is given twice"},
        {"- {box: [1, 1}", "3: "},
    };
    for (const auto& [part, message] : mistakes) {
        const std::string text = "prop:\n  - {sphere: 1}\n  " + part;
        EXPECT_THAT([&] { Prop(text); }, ThrowsMessage<RecipeError>(StartsWith("a.yaml:" + message)));
    }
}

}  // namespace
}  // namespace baker
