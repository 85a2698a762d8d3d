/*
 * Loads levels by the number of levels saved as complete, plays them with and without steering,
 * and checks the generated ones that follow the designed list. A test first opens a level and may
 * then call ReloadAfter, which needs a girl on the scene to see her replaced. The generator's
 * settings live in one shared config asset, so a test changes them there and reloads to see the
 * effect. The last two tests lay the catalogue's prefabs down one by one, far from the open level,
 * and compare them with what the catalogue says.
 */
#include <fstream>
#include <set>

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "foundation/events/game_events.h"
#include "foundation/settings/level_segments_config.h"
#include "runner/levels/level_controller.h"
#include "runner/levels/level_manager.h"
#include "support/play_test.h"

using namespace engine;
using bot::Bot;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// With this many levels complete, the next one is the first generated one.
constexpr int DESIGNED_LEVELS = 30;
constexpr float TILE = 7.940776f;

class LevelListJourney : public PlayTest {
protected:
    // Holds on to the old girl and waits until that reference turns empty. Without this the wait
    // could end at once on the old scene, where a girl and the start panel may still be present.
    void ReloadAfter(int levelsComplete) {
        const Ref<PlayerHandler> before = Bot::Girl();
        Saves::LevelComplete.SetValue(levelsComplete);
        GameEvents::OnRestartGame();
        ASSERT_TRUE(RunUntil([&] { return !before && Bot::Girl() && Bot::Shows(PanelId::StartPanel); }));
    }

    /// Her size at the finish, or nothing if she didn't get there.
    std::optional<float> RunLevel(int level) {
        // Level 6 is the one played after five are complete, hence the minus one.
        ReloadAfter(level - 1);
        EXPECT_TRUE(bot.StartRun());
        // The run can also stop because she lost, so IsFinish decides whether there is a size to
        // return. A run still going after 60 seconds counts as not finished.
        if (!bot.PlayUntil([] { return !Bot::IsRunning(); }, 60) || !Girl().IsFinish()) return std::nullopt;
        return Girl().GetWeight();
    }
};

TEST_F(LevelListJourney, WhoeverNeverSteersLosesOrArrivesFarSmaller) {
    OpenLevelAfter(0);
    for (const int level : {6, 10, 19, 28}) {
        SCOPED_TRACE(level);
        bot.steeringSkills = bot::AllSteeringSkills();
        const std::optional<float> steered = RunLevel(level);
        ASSERT_TRUE(steered);
        bot.steeringSkills.clear();
        // A lost run counts as size 0. If she arrives at 20 when steered, she must lose or stay
        // under 10 without steering.
        EXPECT_LT(RunLevel(level).value_or(0), *steered / 2);
    }
}

class GeneratedLevelJourney : public LevelListJourney {
protected:
    void OpenFirstGenerated() {
        // The file and the saved value both have to be in place before the level is opened, and
        // they must hold the same word.
        std::ofstream(options.dataDir / "remote-config.json") << R"({"generator": "generator_on"})";
        Saves::ValueAutoGenerate.SetValue("generator_on");
        OpenLevelAfter(DESIGNED_LEVELS);
        ASSERT_EQ(LevelManager::Namelevel(), "Generated level");
    }

    /// What the level is made of, and where each part stands.
    std::set<std::string> Parts() {
        RunFor(1);
        std::set<std::string> parts;
        for (const Ref<Object>& part : LevelManager::Instance()->CurrentLevel()->Children()) {
            // Height and distance are rounded to a tenth, so tiny differences between two loads
            // don't count. The set makes the order of children irrelevant.
            parts.insert(fmt::format("{} {:.1f} {:.1f}", part->Name(), part->Position().y, part->Position().z));
        }
        return parts;
    }
};

TEST_F(GeneratedLevelJourney, ALostLevelComesBackUnchangedAndAWonOneDoesNot) {
    OpenFirstGenerated();
    const auto first = Parts();
    // Nor does the replay touch what the generator remembers for the levels to come.
    auto& config = *Assets::Load<LevelSegmentsConfig>("segments");
    // These are copies, while config refers to the shared asset. References would be compared with
    // themselves after the reload and could never differ.
    const auto uses = config.UseTypeSegment();
    const auto fresh = config.SegmentsNew();
    const auto used = config.Segments();
    ReloadAfter(DESIGNED_LEVELS);
    EXPECT_EQ(Parts(), first);
    EXPECT_EQ(config.UseTypeSegment(), uses);
    EXPECT_EQ(config.SegmentsNew(), fresh);
    EXPECT_EQ(config.Segments(), used);

    ASSERT_TRUE(bot.PlayLevel().won);
    EXPECT_NE(Parts(), first);
}

TEST_F(GeneratedLevelJourney, SheStandsOnARaisedStart) {
    OpenFirstGenerated();
    const auto config = Assets::Load<LevelSegmentsConfig>("segments");
    // The last start in the list is the raised one. It becomes the only entry, so no other start
    // can be chosen.
    StartSegmentInfo raised = config->StartSegment().back();
    raised.percentSegment = 0;
    config->SetStartSegment({raised});

    // One level further on, because the same count would bring back the level already laid out,
    // with its old start.
    ReloadAfter(DESIGNED_LEVELS + 1);
    RunFor(1);
    EXPECT_NEAR(GirlPosition().y, 7.2f, 0.1f);
    // The camera came up with her: she is in the lower middle of the picture, not off its top.
    const Vec3 seen = Camera::Main()->WorldToViewport(GirlPosition());
    EXPECT_THAT(seen.x, testing::AllOf(testing::Gt(0.3f), testing::Lt(0.7f)));
    EXPECT_THAT(seen.y, testing::AllOf(testing::Gt(0.1f), testing::Lt(0.6f)));
    EXPECT_TRUE(bot.PlayLevel().won);
}

TEST_F(GeneratedLevelJourney, ASegmentThatFailsToLoadLeavesRoadInItsPlace) {
    OpenFirstGenerated();
    const auto config = Assets::Load<LevelSegmentsConfig>("segments");
    const auto lost = Decode<SegmentLevelAddressable>(
        Data::ParseYaml("{_segmentPrefab: sections/lost, _segmentType: Eats, _lenghtSegment: 3}", "lost"));
    // A reload with an unchanged count lays out this list again, so writing it here decides the
    // level: a start, the segment that can't load, and the finish. The lost one claims three
    // tiles, and the road in its place has to let her reach the finish.
    config->SegmentsLastLevel() = {
        {config->StartSegment().front().SegmentLevelStart}, {lost}, {config->FinishConnect()}};

    ReloadAfter(DESIGNED_LEVELS);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("sections/lost")));
    EXPECT_TRUE(bot.PlayLevel().won);
}

/// What a segment is, apart from where it comes from.
auto Description(const SegmentLevelAddressable& segment) {
    return std::tuple(segment.SegmentType(), segment.LenghtSegment(), segment.AssHealthSegment(),
                      segment.StartEntrance(), segment.EndEntrance(), segment.IsAfterSegmentConnect());
}

TEST_F(GeneratedLevelJourney, EverySectionSaysWhatTheCatalogueSays) {
    OpenLevelAfter(0);
    for (const auto& segment : Assets::Load<LevelSegmentsConfig>("segments")->SegmentsFull()) {
        // Laid 1000 units to the side, out of reach of the open level's own road.
        const Ref<Object> laid = Instantiate(segment.SegmentPrefab().Load(), {.position = Vec3(1000, 0, 0)});
        const Ref<SegmentLevel> own = laid->Get<SegmentLevel>();
        ASSERT_TRUE(own) << laid->Name();
        EXPECT_EQ(Description(*own), Description(segment)) << laid->Name();
        laid->Destroy();
    }
}

TEST_F(GeneratedLevelJourney, EverySegmentsFloorEndsWhereItsLengthAndKindSay) {
    OpenLevelAfter(0);
    const Vec3 aside{1000, 0, 0};
    const LayerMask floors = Girl().GetLayerMask();
    // The highest road across the lane, so that a hole in the middle or a bridge at one side doesn't count.
    const auto heightAt = [&](float z) {
        // If no ray hits a floor the height stays -100, which fails against both heights expected
        // below.
        float top = -100;
        for (const float x : {-1.5f, 0.0f, 1.5f}) {
            const auto hit = Physics::CastRay(aside + Vec3(x, 30, z), -UP, 60, floors, Triggers::Ignore);
            if (hit) top = std::max(top, hit->point.y);
        }
        return top;
    };
    struct Piece {
        SegmentLevelAddressable segment;
        int tiles;
        bool isStart;
    };
    std::vector<Piece> pieces;
    const auto config = Assets::Load<LevelSegmentsConfig>("segments");
    std::vector<SegmentLevelAddressable> laidAfter = config->SegmentsFull();
    laidAfter.push_back(config->SegmentConnect());
    laidAfter.push_back(config->FinishConnect());
    pieces.reserve(pieces.size() + laidAfter.size());
    for (const auto& segment : laidAfter) pieces.push_back({segment, segment.LenghtSegment(), false});
    // A start covers one tile more than its length, the one that she stands on, and a raised one is lifted whole.
    for (const StartSegmentInfo& start : config->StartSegment()) {
        // A start of length 2 is therefore measured as 3 tiles.
        pieces.push_back({start.SegmentLevelStart, start.SegmentLevelStart.LenghtSegment() + 1, true});
    }
    for (const auto& [segment, tiles, isStart] : pieces) {
        const Ref<Object> laid = Instantiate(segment.SegmentPrefab().Load(), {.position = aside});
        Step();
        // The piece's pivot is at z = 0, so both ends begin there and are only ever widened
        // outwards.
        float from = 0;
        float to = 0;
        for (const auto& floor : Physics::Overlapping({.center = aside, .halfSize = {10, 20, 200}}, floors)) {
            from = std::min(from, floor->WorldBounds().min.z);
            to = std::max(to, floor->WorldBounds().max.z);
        }
        // The first tile is centred on the pivot and half of it lies behind. Three tiles thus end
        // at 2.5 * 7.940776 = 19.85.
        const float end = TILE * (static_cast<float>(tiles) - 0.5f);
        // The corner of a ramp's slab juts out a little, and a start reaches back behind the girl.
        EXPECT_NEAR(isStart ? std::max(from, -TILE / 2) : from, -TILE / 2, 0.35f) << laid->Name();
        EXPECT_NEAR(to, end, 0.35f) << laid->Name();
        // Starts are checked as flat whatever type they carry, since their lift belongs to the
        // level and not to the prefab.
        const SegmentType type = isStart ? SegmentType::Start : segment.SegmentType();
        // Measured 0.05 inside each edge. A Down piece begins at 7.2 and ends at 0, an Up piece
        // the other way round, and the others are at 0 at both ends.
        EXPECT_NEAR(heightAt(-TILE / 2 + 0.05f), type == SegmentType::Down ? 7.2f : 0, 0.05f) << laid->Name();
        EXPECT_NEAR(heightAt(end - 0.05f), type == SegmentType::Up ? 7.2f : 0, 0.05f) << laid->Name();
        // The next piece is laid at the same spot, where any floor left over would be measured
        // along with it.
        laid->Destroy();
        Step();
    }
}

}  // namespace
