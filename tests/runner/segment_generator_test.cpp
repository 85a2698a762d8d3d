/*
 * Generates levels from small catalogues and checks the rules their segments must keep. Configure
 * builds a config from YAML, Catalogue fills it with segment kinds, and Next runs the generator on
 * it and reads the layout back from the config. The config also carries the use counts from level
 * to level, so repeated calls to Next on one config act as successive levels. Since the layouts
 * are random, the rules are tested over many levels instead of against one fixed result.
 */
#include "runner/levels/segment_generator.h"

#include "support/game_test.h"

using namespace engine;
using enum SegmentType;

namespace {

class SegmentGeneratorTest : public GameTest {
protected:
    // The doubled braces are fmt's escapes for single ones in the YAML. The variant number goes
    // into the prefab name, so Beam with variant 2 becomes Beam2.
    static std::string Entry(const char* type, int size, int variant = 0) {
        return fmt::format("{{_segmentPrefab: {}{}, _segmentType: {}, _lenghtSegment: 2, _assHealthSegment: {}}}", type,
                           variant, type, size);
    }

    // Gives a kind four variants that differ in nothing but their prefab.
    static std::string Catalogue(std::initializer_list<std::pair<const char*, int>> kinds) {
        std::vector<std::string> entries;
        for (const auto& [type, size] : kinds) {
            for (int variant = 0; variant < 4; ++variant) entries.push_back(Entry(type, size, variant));
        }
        return fmt::format("_segmentsFull: [{}]\n", fmt::join(entries, ", "));
    }

    // Reading the config also validates it, so a catalogue that is refused throws ContentError
    // from here, before a generator exists.
    static Ref<LevelSegmentsConfig> Configure(const std::string& fields, const char* start = "Start") {
        const std::string yaml = fmt::format(R"(
_countAss: [0, 12]
_sumLenghtSegment: [20, 30]
_countObstacle: 9
_newObstacle: 2
_startSegment: [{{SegmentLevelStart: {}}}]
_finishConnect: {}
_segmentConnect: {}
{})",
                                             Entry(start, 0), Entry("FinishConnect", 0), Entry("Nothing", 0), fields);
        return Assets::Read<LevelSegmentsConfig>(Data::ParseYaml(yaml, "segments"));
    }

    /// The next level, without its connectors.
    static std::vector<SegmentLastLevelInfo> Next(LevelSegmentsConfig& config) {
        SegmentGenerator(config, Random()).Generate();
        // A copy, so that removing the connectors leaves the config's own layout whole. Without
        // them, neighbours in the vector are the segments whose order the rules are about.
        auto layout = config.SegmentsLastLevel();
        std::erase_if(layout, [](const auto& laid) { return laid.SegmentLevel.SegmentType() == Nothing; });
        return layout;
    }
};

TEST_F(SegmentGeneratorTest, FoodFollowsEveryObstacleAndEveryClimbComesDown) {
    const auto config = Configure("_sumLenghtSegmentUp: [4, 8]\n" +
                                  Catalogue({{"Eats", 3}, {"Beam", 0}, {"Trampoline", -2}, {"Up", 0}, {"Down", 0}}));
    int climbs = 0;
    for (int level = 0; level < 200; ++level) {
        const auto layout = Next(*config);
        bool raised = false;
        for (std::size_t i = 1; i < layout.size(); ++i) {
            const SegmentType type = layout[i].SegmentLevel.SegmentType();
            // The exchange checks that a climb was open and closes it in one step. As raised is
            // cleared before the IsUp check below and set after it, both the Up and the Down
            // segment must themselves be laid with IsUp false.
            if (type == Down) ASSERT_TRUE(std::exchange(raised, false));
            ASSERT_EQ(layout[i].IsUp, raised);
            ASSERT_FALSE(raised && (type == Trampoline || type == Up));
            // After anything that isn't food comes food or the way down. The finish is held to
            // this too, so it has to follow food.
            if (!layout[i - 1].SegmentLevel.IsFood()) ASSERT_THAT(type, testing::AnyOf(Eats, Down));
            if (type == Up) raised = true, ++climbs;
        }
        ASSERT_FALSE(raised);
        ASSERT_EQ(layout.back().SegmentLevel.SegmentType(), FinishConnect);
    }
    // With no climb in 200 levels the checks on raised stretches would pass without testing
    // anything.
    EXPECT_GT(climbs, 0);
}

TEST_F(SegmentGeneratorTest, AnOverusedTypeRestsForFourLevels) {
    const auto config = Configure(Catalogue({{"Eats", 3}, {"Beam", 0}, {"Glass", 0}}));
    // Beam starts at three uses. The count goes on through the rest, 4, 5, 6, and is cleared after
    // the fourth level, which still has no Beam.
    config->UseTypeSegment() = {{Beam, 3}};
    for (const int uses : {4, 5, 6, 0}) {
        // A fresh catalogue each time, so that the pools never run dry and let it in by the back door.
        config->SegmentsNew().clear();
        // Keeps Glass from being overused in its turn, which would leave no obstacle to lay.
        config->UseTypeSegment().erase(Glass);
        for (const auto& laid : Next(*config)) EXPECT_NE(laid.SegmentLevel.SegmentType(), Beam);
        // A missing entry counts as 0, and asking contains first avoids adding one through the
        // index operator.
        EXPECT_EQ(config->UseTypeSegment().contains(Beam) ? config->UseTypeSegment()[Beam] : 0, uses);
    }
}

TEST_F(SegmentGeneratorTest, AnEndlessRaisedStretchIsCutShortAndLedDown) {
    // The level begins with Up and the raised length asked for can't be reached, so MAX_STEPS has
    // to end the stretch; a single Down must still follow.
    const auto config = Configure("_sumLenghtSegmentUp: 1e9\n" + Catalogue({{"Eats", 0}, {"Down", 0}}), "Up");
    for (int level = 0; level < 20; ++level) {
        const auto layout = Next(*config);
        EXPECT_LE(layout.size(), SegmentGenerator::MAX_STEPS + 4u);
        EXPECT_EQ(std::ranges::count(layout, Down, [](const auto& laid) { return laid.SegmentLevel.SegmentType(); }),
                  1);
    }
}

TEST_F(SegmentGeneratorTest, ACatalogueThatCannotFinishALevelIsRefused) {
    // Refused in turn: no food, a climb with no way down, and a start that climbs with no way
    // down.
    EXPECT_THROW(Configure(Catalogue({{"Beam", 0}})), ContentError);
    EXPECT_THROW(Configure(Catalogue({{"Eats", 1}, {"Up", 0}})), ContentError);
    EXPECT_THROW(Configure(Catalogue({{"Eats", 1}}), "Up"), ContentError);
}

}  // namespace
