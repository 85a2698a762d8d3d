/*
 * Checks the arithmetic of the finish without starting a game: where walls stand, what a tile
 * multiplies by, how many coins that pays and how hard the final blow is. FinishLayout is built
 * from default settings, a push force and a wall level, and its multiplier feeds the coin sums.
 */
#include <gtest/gtest.h>

#include "foundation/settings/game_settings.h"
#include "runner/finish/finish_altertative_logic.h"
#include "runner/finish/finish_enemy.h"
#include "runner/finish/finish_layout.h"

using namespace engine;

namespace {

constexpr int FLOOR_OF_INCREASE = 75;

float Multiplier(int pushForce, int walls, int tile) {
    return FinishLayout(GameSettings(), pushForce, walls).Multiplier(tile, FLOOR_OF_INCREASE);
}

// A tile adds 0.2 up to tile 75 (1 + 75 * 0.2 = 16) and 0.3 beyond it, so tile 119 gives 16 + 44 *
// 0.3 = 29.2. A strong push counts as extra tiles: push 40 with wall level 2 starts at 2.2, six
// tiles up, so tile 70 pays like tile 76.
TEST(FinishRulesTest, MultipliersRiseAlongTheFloorAndWithAStrongPush) {
    const struct {
        int pushForce, walls, tile;
        const char* label;
    } cases[] = {{1, 1, 0, "1.0"},  {1, 1, 1, "1.2"},  {1, 1, 75, "16.0"}, {1, 1, 76, "16.3"}, {1, 1, 119, "29.2"},
                 {27, 9, 0, "1.0"}, {28, 9, 0, "1.6"}, {40, 2, 0, "2.2"},  {40, 2, 70, "16.3"}};
    for (const auto& each : cases) {
        EXPECT_EQ(FormatFixed(Multiplier(each.pushForce, each.walls, each.tile), 1), each.label)
            << "push " << each.pushForce << ", tile " << each.tile;
    }
}

// Walls stand three tiles apart, five at most, and a wall level moves the row by three. Level 38
// starts at 4 + 37 * 3 = 115 and keeps two walls, as 121 is off the floor; level 40 would start
// there and has none.
TEST(FinishRulesTest, WallsMoveOutWithTheirUpgradeAndStayOffTheLastTile) {
    const struct {
        int pushForce, walls;
        std::vector<int> tiles;
    } cases[] = {{1, 1, {4, 7, 10, 13, 16}},
                 {1, 2, {7, 10, 13, 16, 19}},
                 {30, 2, {1, 4, 7, 10, 13}},
                 {1, 38, {115, 118}},
                 {1, 40, {}}};
    for (const auto& each : cases) {
        EXPECT_EQ(FinishLayout(GameSettings(), each.pushForce, each.walls).WallTiles(), each.tiles);
    }

    // Here the strong push would pull the first wall below the floor's start, so the row is held
    // at tile 0.
    GameSettings closeWall;
    closeWall.SetDefaultUnlockWell(1);
    EXPECT_EQ(FinishLayout(closeWall, 30, 2).WallTiles(), (std::vector{0, 3, 6, 9, 12}));
}

TEST(FinishRulesTest, CoinsAreTheMultiplierTimesTheWholeSize) {
    EXPECT_EQ(FinishAltertativeLogic::Coins(Multiplier(1, 1, 4), 10), 18);
    EXPECT_EQ(FinishAltertativeLogic::Coins(Multiplier(1, 1, 2), 5), 7);
    // The size loses its fraction before the product: 2.6 * 37 = 96.2 pays 96, where 2.6 * 37.9
    // would pay 98.
    EXPECT_EQ(FinishAltertativeLogic::Coins(2.6f, 37.9f), 96);
    EXPECT_EQ(FinishAltertativeLogic::Coins(1.6f, -2), 3);
}

TEST(FinishRulesTest, TheBlowIsSizePlusTheLevelsPushWithinBounds) {
    const std::vector<Vec2> ranges{{0, 1}, {2, 3}, {4, 5}, {6, 7}};
    // Levels count from 1, so level 2 takes the second range; 0 and 9 fall back to the nearest
    // end.
    EXPECT_EQ(FinishEnemy::PushRange(ranges, 0), ranges[0]);
    EXPECT_EQ(FinishEnemy::PushRange(ranges, 2), ranges[1]);
    EXPECT_EQ(FinishEnemy::PushRange(ranges, 9), ranges[3]);

    EXPECT_EQ(FinishEnemy::Blow(10, 35, -2, 30), 45);
    // 10 + 35 = 45 is lifted to the third argument, 50; below, 910 is cut to 430.
    EXPECT_EQ(FinishEnemy::Blow(10, 35, 50, 30), 50);
    EXPECT_EQ(FinishEnemy::Blow(10, 900, -2, 30), 430);
}

}  // namespace
