/*
 * Checks the arithmetic behind battles and the arena board on hand-made values: energy,
 * difficulty, damage, rewards, ranking and the games rivals play in her absence. Most of it calls
 * free functions that take all they need as arguments, so the expected numbers can be worked out
 * from the call. The board rules depend on each other: sorting turns equal entries round, and the
 * order used for saving has to make up for that.
 */
#include "foundation/settings/arena_config.h"
#include "foundation/settings/name_enemy.h"
#include "gym/battles/arena_board.h"
#include "gym/battles/battle_panel.h"
#include "gym/battles/energy_counter.h"
#include "gym/battles/mini_game_results.h"
#include "runner/battle/fight_shimrea_mini_game_system.h"
#include "support/game_test.h"

using namespace engine;

namespace {

using ArenaRulesTest = GameTest;

TEST(BattleEnergyTest, ComesBackByWholeUnitsUpToTheMost) {
    const EnergyInfo saved{40, {}};
    // At 50 seconds a unit, 130 seconds give two whole units and the remaining 30 add nothing. A
    // long absence stops at 100.
    EXPECT_EQ(EnergyAfterAbsence(saved, 130, 50, 100), 42);
    EXPECT_EQ(EnergyAfterAbsence(saved, -130, 50, 100), 42) << "a clock set back counts too";
    EXPECT_EQ(EnergyAfterAbsence(saved, 49, 50, 100), 40);
    EXPECT_EQ(EnergyAfterAbsence(saved, 1e6, 50, 100), 100);
    // Two units are missing at 50 seconds each, less the 10 already waited: 2 * 50 - 10 = 90.
    EXPECT_EQ(SecondsUntilEnergy(30, 28, 50, 10), 90);
    EXPECT_EQ(SecondsUntilEnergy(12, 10, 50, 20), 80);
    EXPECT_EQ(CountdownText(80), "1:20");
    // Fractions of a second are dropped, not rounded, or this would read 5:00.
    EXPECT_EQ(CountdownText(299.6f), "4:59");
    EXPECT_EQ(CountdownText(0), "0:00");
}

TEST(BattleOfferTest, DifficultyComparesHealthAlone) {
    using enum BattleDifficulty;
    struct Case {
        int player, enemy;
        float medium, hard;
        BattleDifficulty expected;
    };
    // A lead of 20 stays Normal under a limit of 30 and one of 40 is Easy. Behind by 20, the hard
    // limit decides: 10 makes it Hard, 25 leaves it Normal.
    for (const Case& each : {Case{100, 80, 30, 30, Normal}, Case{100, 60, 30, 30, Easy}, Case{100, 100, 30, 1, Normal},
                             Case{80, 100, 30, 10, Hard}, Case{80, 100, 30, 25, Normal}}) {
        EXPECT_EQ(DifficultyOf(each.player, each.enemy, each.medium, each.hard), each.expected)
            << each.player << " against " << each.enemy;
    }
}

TEST(GymBattleTest, TheOpponentsBlowFollowsTheTableOfChances) {
    // Each row holds a factor and the running total of chances up to it. A roll takes the first
    // row whose total it does not pass: 0.5 is over 0.3 but within 0.8, so the factor is 1. An
    // empty table also gives 1.
    const std::vector<Vec2> table{{0.5f, 0.3f}, {1, 0.8f}, {1.5f, 1}};
    EXPECT_EQ(EnemyDamageFactor(table, 0.2f), 0.5f);
    EXPECT_EQ(EnemyDamageFactor(table, 0.5f), 1);
    EXPECT_EQ(EnemyDamageFactor(table, 0.9f), 1.5f);
    EXPECT_EQ(EnemyDamageFactor({}, 0.4f), 1);
    // 100 + 3 * 20.
    EXPECT_EQ(MiniGameReward(100, 20, 3), 160);
}

TEST_F(ArenaRulesTest, ANewBoardSpreadsTheOpponentsBelowTheStrongest) {
    ArenaConfig config;
    config.SetNamePlayer("PLAYER");
    config.SetPointPlayerStart(100);
    config.SetNumberPlayersStart(5);
    config.SetPointsFirstFakePlayer(1000);
    NameEnemy names;
    const auto board = NewBoard(config, &names, {"Enemy_1"});
    // The entries are read by index below, so a wrong size has to end the test here.
    ASSERT_EQ(board.size(), 5u);
    EXPECT_EQ(board[0].NameHero, "PLAYER");
    EXPECT_EQ(board[0].Point, 100);
    std::vector<int> opponents;
    for (std::size_t index = 1; index < board.size(); ++index) {
        opponents.push_back(board[index].Point);
        EXPECT_EQ(board[index].NameHero, NameEnemy::DEFAULT_NAME) << "a list without names";
        EXPECT_EQ(board[index].SkinId, "Enemy_1");
    }
    // Steps of 1000 / 5 = 200. The 1000 itself is given to nobody.
    EXPECT_EQ(opponents, (std::vector<int>{200, 400, 600, 800}));
}

TEST_F(ArenaRulesTest, OfEqualPointsTheLaterEntryRanksHigher) {
    // PLAYER comes before Helga here and after her once sorted.
    std::vector<InfoHeroData> heroes{{"PLAYER", 300, ""}, {"Roxy", 500, ""}, {"Helga", 300, ""}, {"Dot", 100, ""}};
    SortHeroes(heroes);
    std::vector<std::string> order;
    order.reserve(heroes.size());
    for (const auto& hero : heroes) order.push_back(hero.NameHero);
    EXPECT_EQ(order, (std::vector<std::string>{"Roxy", "Helga", "PLAYER", "Dot"}));
    EXPECT_EQ(IndexOfPlayer(heroes, "PLAYER"), 2);
    EXPECT_EQ(IndexOfPlayer(heroes, "Nobody"), -1);
}

TEST_F(ArenaRulesTest, ABoardSavedAndSortedAgainKeepsEveryPlace) {
    std::vector<InfoHeroData> heroes{{"Roxy", 500, ""},  {"Helga", 300, ""}, {"PLAYER", 300, ""},
                                     {"Bruna", 300, ""}, {"Dot", 100, ""},   {"Vixen", 100, ""}};
    const std::vector<InfoHeroData> board = heroes;
    // Sorting the board as it stands would turn Bruna, PLAYER and Helga round on each load. Two
    // such turns cancel out, so the places are compared after every load and not just at the end.
    for (int load = 0; load < 3; ++load) {
        heroes = InSavedOrder(heroes);
        SortHeroes(heroes);
        for (std::size_t place = 0; place < board.size(); ++place)
            EXPECT_EQ(heroes[place].NameHero, board[place].NameHero);
    }
}

TEST_F(ArenaRulesTest, OpponentsPlayOnlyAfterAnAbsenceAndThePlayerNever) {
    ArenaConfig config;
    config.SetNamePlayer("PLAYER");
    config.SetPerSecondRecalculation(600);
    config.SetPerSecondRecalculationLongTime(3600);
    config.SetCountFakePlayGameEnemy(2);
    config.SetCountFakeLongPlayGameEnemy(5);
    // The limit itself still counts as no absence. Only the size of the gap matters, so -4000 is
    // past the long limit of 3600.
    EXPECT_EQ(GamesWhileAway(config, 600), 0);
    EXPECT_EQ(GamesWhileAway(config, 601), 2);
    EXPECT_EQ(GamesWhileAway(config, -4000), 5);

    // With both values at 10, whatever a rival gains must be a whole number of tens.
    config.SetPointsWin({10, 10});
    std::vector<InfoHeroData> heroes{{"PLAYER", 300, ""}, {"Roxy", 500, ""}};
    for (int time = 0; time < 20; ++time) Recalculation(heroes, config, 5, true);
    EXPECT_EQ(heroes[0].Point, 300);
    EXPECT_GT(heroes[1].Point, 500);
    EXPECT_EQ((heroes[1].Point - 500) % 10, 0);
}

}  // namespace
