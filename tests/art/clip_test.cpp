/*
 * Checks clips at two stages: as poses solved onto the skeleton, and as baked animations with
 * their events. The fixture reads all shipped clips into a map by name, while Parse() turns a
 * short text into clips that can use the same shared poses. Place() samples a clip and gives one
 * bone's position, on which the tests of feet, hands, mirroring and turning rest. Events() lists
 * the method names of the baked events in their stored order.
 */
#include "baker/clip/clip.h"

#include <algorithm>

#include <gmock/gmock.h>

#include "art_folder.h"
#include "baker/clip/clip_jobs.h"
#include "baker/clip/puppet.h"

namespace baker {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class ClipTest : public testing::Test {
protected:
    ClipTest() {
        for (const Path& file : ClipFiles(art)) {
            for (const Clip& clip : ReadClips(Recipe::Load(file), poses)) {
                // A name used in two files fails here, since the map would keep just the first
                // clip.
                EXPECT_TRUE(shipped.emplace(clip.Name(), clip).second) << clip.Name() << " is written twice";
            }
        }
    }

    // The name a.yaml is what the error messages are expected to quote.
    std::vector<Clip> Parse(const std::string& text) const { return ReadClips(Recipe::Parse(text, "a.yaml"), poses); }

    // Time is a share of the clip, from 0 to 1, and not seconds. The pose is solved first, so
    // planted feet and held hands have already been pulled to their marks, and column 3 of the
    // bone's matrix is its position.
    vec3 Place(const Clip& clip, float time, const std::string& bone) const {
        return Posed(skeleton, SolvePose(skeleton, clip.At(time))).Placements()[skeleton.Find(bone)][3];
    }

    std::vector<std::string> Events(const std::string& clip) const {
        const Model baked = shipped.at(clip).Baked(skeleton);
        std::vector<std::string> methods;
        for (const AnimationEvent& event : baked.animations[0].events) methods.push_back(event.method);
        return methods;
    }

    // Must stay above the next two members: they load their files through it, and members are
    // initialised in order of declaration.
    const Path art = ArtFolder();
    const Model skeleton = ReadSkeleton(Recipe::Load(art / "characters/skeleton.yaml"));
    const Recipe poses = Recipe::Load(art / "clips/poses.yaml");
    std::map<std::string, Clip> shipped;
};

TEST_F(ClipTest, FeetAndHandsStayOnTheirMarksWhileTheBodyMoves) {
    const Clip clip = Parse(R"(sway:
      length: 1
      pose: {feet: [0.2, 0, 0.1], holdL: [0.3, 1.1, 0.3, 1]}
      waves: [{hips: [0.1, 0.15, 0.05], pelvis: [10, 20, 10], chest: [8, -15]}])")[0];
    for (float time : {0.0f, 0.2f, 0.5f, 0.7f}) {
        // The left side is at negative x, so one mark of 0.2 puts the feet at -0.2 and 0.2, and a
        // left hold at 0.3 ends up at -0.3. The foot bone sits 0.12 above the floor.
        EXPECT_LT(glm::distance(Place(clip, time, "Foot_L"), vec3(-0.2f, 0.12f, 0.1f)), 0.002f) << time;
        EXPECT_LT(glm::distance(Place(clip, time, "Foot_R"), vec3(0.2f, 0.12f, 0.1f)), 0.002f) << time;
        EXPECT_LT(glm::distance(Place(clip, time, "Finger_b_00_L"), vec3(-0.3f, 1.1f, 0.3f)), 0.002f) << time;
    }
}

TEST_F(ClipTest, APlantedFootKeepsPaceWithTheGround) {
    struct Gait {
        const char* clip;
        float length, speed;
    };
    for (const auto [name, length, speed] :
         {Gait{"run", 0.56f, 5}, {"run_light", 0.62f, 5}, {"run_heavy", 0.5f, 5}, {"walk", 0.72f, 2}}) {
        // Both samples fall while the right foot is on the ground, which the height check below
        // confirms for the second.
        const vec3 from = Place(shipped.at(name), 0.13f, "Toe_R");
        const vec3 to = Place(shipped.at(name), 0.19f, "Toe_R");
        // 0.06 of the clip times its length is the time passed: for "run" 0.06 * 0.56 = 0.0336 s,
        // in which a ground speed of 5 carries the toe 0.168 towards negative z.
        EXPECT_NEAR((from.z - to.z) / (0.06f * length), speed, 0.1f) << name;
        EXPECT_NEAR(to.y, 0.04f, 0.005f) << name;
    }
}

TEST_F(ClipTest, AMirroredClipIsItsMirrorImage) {
    for (float time : {0.1f, 0.3f, 0.8f}) {
        for (const std::string bone : {"Hand", "Toe"}) {
            const vec3 left = Place(shipped.at("rival_hit_left"), time, bone + "_L");
            const vec3 right = Place(shipped.at("rival_hit_right"), time, bone + "_R");
            // Negating x reflects the left side onto the right one.
            EXPECT_LT(glm::distance(left * vec3(-1, 1, 1), right), 0.001f) << bone << time;
        }
    }
}

TEST_F(ClipTest, TurningRoundCarriesTheHipsOffsetAlong) {
    const Clip clip = Parse("bump: {length: 1, pose: {turn: [0, 180], hips: [0, -0.2, -0.25]}}")[0];
    // The offset of -0.25 is turned by 180 degrees along with the body and comes out at +0.25,
    // while the feet stay where they were.
    EXPECT_NEAR(Place(clip, 0, "Hips").z, 0.25f, 0.001f);
    EXPECT_NEAR(Place(clip, 0, "Foot_R").z, 0, 0.002f);
}

// A battle waits for the event, and counts a second one as another blow.
TEST_F(ClipTest, EveryStrikeLandsExactlyOnce) {
    for (const char* fighter : {"fighter_hip.yaml", "fighter_slap.yaml", "fighter_slap_enemy.yaml"}) {
        const Recipe states = Recipe::Load(art / "../assets/animators" / fighter)["states"];
        for (const Recipe& state : states.Items()) {
            // States other than punches must not carry the event at all.
            const int blows = state.Key().starts_with("Punch") ? 1 : 0;
            EXPECT_EQ(std::ranges::count(Events(state["clip"].Text()), "Punch"), blows) << fighter << state.Key();
        }
    }
}

TEST_F(ClipTest, BeamFallsFreezeTheLeanBeforeTheySpin) {
    // ElementsAre fixes both order and number, so an extra event fails as well.
    EXPECT_THAT(Events("beam_fall_left"), ElementsAre("Fall", "Rotate"));
    EXPECT_THAT(Events("beam_fall_right"), ElementsAre("Fall", "Rotate"));
}

TEST_F(ClipTest, MistakesNameTheirLine) {
    const std::pair<const char*, const char*> mistakes[] = {
        {"keys: {0.5: slouch}", "there is no 'slouch'"},
        {"keys: {0.5: stand, 0.2: stand}", "keys must be in order"},
        {"keys: {0.5 wobbly: stand}", "an ease is"},
        {"keys: {0.5: {nose: 3}}", "unknown key 'nose'"},
        {"pose: {hips: [1, 2, 3, 4]}", "'hips' has at most 3"},
        {"like: clip", "'clip' is built on itself"},
    };
    for (const auto& [line, message] : mistakes) {
        // The first two lines of the text are intact and the mistake is on the third, which the
        // message must name.
        EXPECT_THAT([&] { Parse(std::string("clip:\n  length: 1\n  ") + line); },
                    ThrowsMessage<RecipeError>(HasSubstr(std::string("a.yaml:3: ") + message)));
    }
}

}  // namespace
}  // namespace baker
