#include <fstream>

#include "foundation/settings/game_settings.h"
#include "foundation/startup/game_settings_manager.h"
#include "gym/location/location.h"
#include "runner/levels/level_manager.h"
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

}  // namespace
