#include <fstream>

#include "foundation/settings/game_settings.h"
#include "foundation/startup/game_manager.h"
#include "foundation/startup/game_settings_manager.h"
#include "gym/location/location.h"
#include "player/states/player_system.h"
#include "runner/levels/level_manager.h"
#include "support/bot/steering.h"
#include "support/play_test.h"

using namespace engine;

namespace {

using RemoteVariantsJourney = PlayTest;

// A player gets remote values as the game does: fetched while one launch plays, in force from the next. Both sources
// read the same file here.
TEST_F(RemoteVariantsJourney, ValuesFetchedOnOneLaunchShapeTheNext) {
    const auto settings = [] { return ShimraManager::GameSettingsManager::Instance(); };
    OpenLevelAfter(2);
    EXPECT_EQ(LevelManager::Namelevel(), "Level 3");
    EXPECT_EQ(settings()->Location()->AssetName(), "location");
    EXPECT_EQ(settings()->GameSettings()->AdsWatchLevel(), 3);

    std::ofstream(options.dataDir / "remote-config.json")
        << R"({"easier_levels": true, "meta_expensive": true, "show_int_lvl": "int_after_lvl_1"})";
    for (int launch = 0; launch < 2; ++launch) {
        Launch();
        OpenLevelAfter(2);
        RunFor(1);
    }
    EXPECT_EQ(LevelManager::Namelevel(), "Level 3 easier");
    EXPECT_EQ(settings()->Location()->AssetName(), "location_expensive");
    EXPECT_EQ(settings()->GameSettings()->AdsWatchLevel(), 1);
}

// The sixth level of either list brings the first balance pole, and the publisher can make it one that she can't
// fall off. She walks it with the finger lifted, which would drop her anywhere else.
TEST_F(RemoteVariantsJourney, TheFirstBeamCanBeMadeSafe) {
    const auto state = [] {
        return ShimraManager::GameManager::Instance()->Get<PlayerSystem>()->GetCurrentState()->Name();
    };
    struct Case {
        bool easier;
        const char* beamFail;
        const char* after;
    };
    for (const Case& each :
         {Case{false, "beam_cant_fail", "PhysicsMovement"}, Case{true, "beam_cant_fail", "PhysicsMovement"},
          Case{false, "beam_can_fail", "FallMovementState"}}) {
        SCOPED_TRACE(fmt::format("{} {}", each.easier, each.beamFail));
        // As they are from the launch after the one that fetched them.
        std::ofstream(options.dataDir / "remote-config.json")
            << fmt::format(R"({{"easier_levels": {}, "beam_fail": "{}"}})", each.easier, each.beamFail);
        Launch();
        Saves::EasierLevels.SetValue(each.easier);
        Saves::ValueBeamFail.SetValue(each.beamFail);
        OpenLevelAfter(5);
        ASSERT_TRUE(bot.StartRun());
        ASSERT_TRUE(bot.PlayUntil([&] { return state() == "BeamMovement"; }, 60));
        bot.steeringSkills = {[](bot::Steering& steering) { steering.Wait(); }};
        ASSERT_TRUE(bot.PlayUntil([&] { return state() != "BeamMovement"; }, 20));
        EXPECT_EQ(state(), each.after);
        bot.steeringSkills = bot::AllSteeringSkills();
    }
}

}  // namespace
