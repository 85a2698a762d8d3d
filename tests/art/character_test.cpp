/*
 * Builds the skins of the shipped cast and measures them: triangle count, footing, growth with
 * size, and whether the body stays closed in an extreme pose. Models go from Cast::Build() through
 * Sized() and Posed() to Flattened() or BoundsOf(), where plain vertex positions can be compared.
 * Limits that should hold for the whole cast are checked in a loop over the skins, with the skin's
 * key in the failure text.
 */
#include "baker/characters/character.h"

#include <algorithm>

#include <gmock/gmock.h>

#include "art_folder.h"
#include "baker/picture/studio.h"

namespace baker {
namespace {

class CharacterTest : public testing::Test {
protected:
    const Cast cast{ArtFolder()};
};

/// The widest gap that posing opens between vertices that lie on each other at rest.
float WidestTear(const Model& character, const Pose& pose) {
    // Vertex i must be the same vertex in both surfaces, so this relies on posing to keep their
    // number and order.
    const Surface rest = Flattened(character).surfaces[0];
    const Surface posed = Flattened(Posed(character, pose)).surfaces[0];
    // Only vertices at or below this height at rest are compared, so gaps higher up do not count.
    const float waist = 1.2f;
    std::map<std::array<long, 3>, vec3> movedTo;
    float widest = 0;
    for (size_t i = 0; i < rest.vertices.size(); ++i) {
        const vec3 spot = rest.vertices[i].position * 1e4f;
        if (rest.vertices[i].position.y > waist) continue;
        // Rounds to a grid of 0.0001, so vertices that differ only by float noise share a cell:
        // heights 0.50001 and 0.50002 both become 5000.
        const std::array cell{std::lround(spot.x), std::lround(spot.y), std::lround(spot.z)};
        // try_emplace() keeps the posed position of the first vertex in a cell, and later ones are
        // measured against it. The first is compared with itself and adds 0.
        const vec3 first = movedTo.try_emplace(cell, posed.vertices[i].position).first->second;
        widest = std::max(widest, glm::distance(first, posed.vertices[i].position));
    }
    return widest;
}

TEST_F(CharacterTest, EverySkinIsWithinItsBudgetWithAnyOneOption) {
    for (const Recipe& skin : cast.Skins()) {
        const Model character = cast.Build(skin.Key());
        int dearestOption = 0;
        for (const Node& node : character.nodes) {
            // Options are counted one at a time, so only the largest matters: parts of 200 and 350
            // triangles add 350, not 550.
            if (node.optional) dearestOption = std::max(dearestOption, node.mesh.TriangleCount());
        }
        const bool isGuest = skin.Key() == "Guest";
        EXPECT_GE(character.TriangleCount() + dearestOption, isGuest ? 1000 : 3000) << skin.Key();
        EXPECT_LE(character.TriangleCount() + dearestOption, isGuest ? 1350 : 5000) << skin.Key();
    }
}

TEST_F(CharacterTest, EverySkinStandsOnTheFloorAndWidensWithEachSize) {
    for (const Recipe& skin : cast.Skins()) {
        SCOPED_TRACE(skin.Key());
        const Model character = cast.Build(skin.Key());
        EXPECT_NEAR(BoundsOf(character).low.y, 0, 1e-3f);
        // Skins whose growth is a plain number skip the width check; their footing has been
        // checked by then.
        if (skin["growth"].IsNumber()) continue;

        // Arms and hats would hide the thinnest hips, so only what the hips' own bone moves is measured.
        const int hipBone = character.Find("Ass_R");
        float narrower = 0;
        for (const float size : {-3, -1, 2, 10, 20, 30, 37}) {
            const Model sized = Sized(character, size);
            Bounds hip;
            for (const Vertex& vertex : sized.nodes[sized.Find("Body")].mesh.surfaces[0].vertices) {
                if (vertex.binding.nodes[0] == hipBone) hip.Add(vertex.position);
            }
            // Each size must push the hip out by more than 0.015 beyond the last: after 0.200, the
            // next must exceed 0.215. The sizes therefore have to stay in rising order.
            EXPECT_GT(hip.high.x, narrower + 0.015f) << "at size " << size;
            narrower = hip.high.x;
        }
    }
}

TEST_F(CharacterTest, TheBodyStaysClosedInASplitAtBothEndsOfItsSize) {
    const Pose split{{"UpLeg_L", {Euler({80, 0, -30})}},
                     {"UpLeg_R", {Euler({-80, 0, 30})}},
                     {"Ass_L", {Euler({30, 0, 0})}},
                     {"Spine", {Euler({20, 40, 0})}}};
    for (const Recipe& skin : cast.Skins()) {
        const Model character = cast.Build(skin.Key());
        // The smallest and the largest size of the width test above, where the skin is at its
        // thinnest and its widest.
        for (const float size : {-3, 37}) EXPECT_LT(WidestTear(Sized(character, size), split), 0.002f) << skin.Key();
    }
}

TEST_F(CharacterTest, TheHipLockChangesNothingAtRest) {
    const Model heroine = cast.Build("Default");
    const std::vector<mat4> placements = heroine.Placements();
    const auto rotation = [&](const char* bone) { return glm::quat_cast(mat3(placements.at(heroine.Find(bone)))); };
    // A quaternion and its negative are the same rotation, hence the absolute value. The limit of
    // 0.9999 allows a difference of about 1.6 degrees.
    const auto same = [](quat a, quat b) { return std::abs(glm::dot(a, b)) > 0.9999f; };
    EXPECT_TRUE(same(rotation("Ass_R"), rotation("UpLeg_R")) && same(rotation("Ass_R"), rotation("Hips")));
    // On the right the bones rest turned exactly like the hips; on the left they rest half a turn
    // about x away from them.
    EXPECT_TRUE(same(rotation("Ass_L"), rotation("UpLeg_L")) &&
                same(rotation("Ass_L"), rotation("Hips") * Euler({180, 0, 0})));
}

}  // namespace
}  // namespace baker
