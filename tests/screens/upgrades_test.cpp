/*
 * Checks the rules behind the start screen's upgrades without opening a screen: which state each
 * of the two buttons takes, and how far the walls reach at a level.
 */
#include "foundation/settings/game_settings.h"
#include "screens/menu/start_upgrades.h"
#include "support/game_test.h"

using Shimrea::UpgradeStates;
using enum Shimrea::UpgradeState;

namespace {

TEST(StartUpgrades, TheRemoteVariantDecidesWhichButtonOffersAVideo) {
    // Under default_off only the dearer button offers a video, and the second one does when prices
    // are equal. In didUpgrade, 1 marks the first button's video as used and 3 marks both.
    const struct {
        std::array<int, 2> costs;
        int coins;
        const char* variant;
        int didUpgrade;
        std::array<Shimrea::UpgradeState, 2> expected;
    } cases[] = {
        {{300, 300}, 300, "default_off", 0, {Normal, Normal}},
        {{300, 300}, 0, "default_off", 0, {Disable, Ads}},
        {{400, 300}, 0, "default_off", 0, {Ads, Disable}},
        {{300, 400}, 350, "anything", 0, {Normal, Ads}},
        {{400, 300}, 0, "default_off", 2, {Disable, Disable}},
        {{300, 300}, 0, "offer_both_watch_once", 0, {Ads, Ads}},
        {{300, 300}, 0, "offer_both_watch_once", 1, {Disable, Disable}},
        {{300, 300}, 0, "offer_both_watch_both", 1, {Disable, Ads}},
        {{300, 300}, 0, "offer_both_watch_both", 3, {Disable, Disable}},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(UpgradeStates(each.costs, each.coins, each.variant, each.didUpgrade), each.expected)
            << each.variant << " " << each.didUpgrade << " " << each.costs[0];
    }
}

TEST(StartUpgrades, TheWallsReachGrowsFasterLateAndEndsAtTheLastSector) {
    const GameSettings settings;
    EXPECT_FLOAT_EQ(WallReach(settings, 25).value(), 16.2f);
    EXPECT_FLOAT_EQ(WallReach(settings, 26).value(), 17.0f);
    EXPECT_TRUE(WallReach(settings, 116));
    // Past the last sector there is no value at all, so callers must test the result before
    // reading it.
    EXPECT_FALSE(WallReach(settings, 117));
}

}  // namespace
