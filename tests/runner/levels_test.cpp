/*
 * Covers which level and finish come next, and then how the running game loads them. The plain
 * tests call the index functions directly; the LevelsTest ones replace asset files, open a level
 * and look at the manager, the girl and the logged errors. An asset has to be written before the
 * level is opened, since the broken content must be there when loading starts.
 */
#include "runner/levels/level_controller.h"
#include "runner/levels/level_manager.h"
#include "support/play_test.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Past the end of the 20 levels the count goes round from the loop index: 34 completed gives 5 +
// (34 - 20) % 15 = 19, and 35 is back at 5. An index outside the list, 20 or -3, works like 0.
TEST(LevelOrder, TheListLoopsFromItsLoopIndex) {
    const struct {
        int completed, loop, index;
    } cases[] = {{0, 5, 0}, {19, 5, 19}, {20, 5, 5}, {34, 5, 19}, {35, 5, 5}, {21, 0, 1}, {21, 20, 1}, {21, -3, 1}};
    for (const auto& each : cases) EXPECT_EQ(LoopedLevelIndex(each.completed, 20, each.loop), each.index);
}

// Levels 3 and 6 share finish 1, 9 and 12 share finish 2, and 15 returns to 1; levels between them
// get 0. A zero as the last argument must still yield a boss finish.
TEST(LevelOrder, BossesEndEveryThirdLevelAndTheirArenasTakeTurns) {
    std::vector<int> finishes;
    for (const int level : {1, 2, 3, 4, 6, 9, 12, 15}) finishes.push_back(FinishIndexFor(level, 3, 2));
    EXPECT_THAT(finishes, ElementsAre(0, 0, 1, 0, 1, 2, 2, 1));
    EXPECT_EQ(FinishIndexFor(9, 3, 0), 1);
}

using LevelsTest = PlayTest;

TEST_F(LevelsTest, OneManagerServesEveryReload) {
    OpenLevelAfter(0);
    const Ref<LevelManager> manager = LevelManager::Instance();
    const Ref<Object> first = manager->CurrentLevel();
    EXPECT_EQ(LevelManager::Namelevel(), "Level 1");

    Saves::LevelComplete.SetValue(1);
    GameEvents::OnRestartGame();
    // The old level's reference turns false once that object is destroyed. Waiting for this as
    // well as for a current level keeps the old one from passing as the new.
    ASSERT_TRUE(RunUntil([&] { return !first && manager->CurrentLevel(); }));
    EXPECT_EQ(LevelManager::Namelevel(), "Level 2");
    EXPECT_THAT(Scenes::FindAll<LevelManager>(), ElementsAre(manager));
    EXPECT_THAT(Scenes::FindAll<PlayerHandler>(), testing::SizeIs(1));
}

TEST_F(LevelsTest, ALevelThatFailsToLoadIsSkipped) {
    WriteAsset("levels/level_01.yaml", "components: [NoSuchThing]");
    OpenLevelAfter(0);
    // The unknown component makes the first level fail to load, so the second takes its place,
    // with a single error logged.
    EXPECT_EQ(LevelManager::Namelevel(), "Level 2");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("level_01")));
}

TEST_F(LevelsTest, WithNoUsableLevelTheGameStillHearsOfOne) {
    WriteAsset("settings/levels.yaml", "{type: LevelSettings, levels: [levels/gone, levels/lost]}");
    GiveConsent();
    app::StartGame();
    RunFor(5);
    EXPECT_FALSE(LevelManager::Instance()->CurrentLevel());
    EXPECT_EQ(LevelManager::Namelevel(), "");
    EXPECT_TRUE(bot::Bot::Girl());
    // The order matters: one error for either missing level, then the one for having none, then
    // the missing spawn point.
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("gone"), HasSubstr("lost"), HasSubstr("No level"), HasSubstr("Respawn")));
}

TEST_F(LevelsTest, AnEmptyListIsRefused) {
    WriteAsset("settings/levels.yaml", "{type: LevelSettings, levels: []}");
    EXPECT_THROW(Assets::Load<Asset>("levels"), ContentError);
}

TEST_F(LevelsTest, WithoutASpawnPointSheStartsAtTheOrigin) {
    WriteAsset("levels/level_01.yaml", "{template: track/flat}");
    OpenLevelAfter(0);
    EXPECT_THAT(GirlPosition(), IsNear(Vec3{}, 0.01f));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Respawn")));
}

TEST_F(LevelsTest, AnExtraTemplateJoinsItsLevel) {
    OpenRoadWith(
        "  - {name: Extra, components: [{LoadAddressablePrefab: {_prefab: pickups/weight, _position: [1, 0, 9]}}]}");
    Step(2);
    // The search starts at Extra, so the prefab must have been put below the object that loads it.
    EXPECT_THAT(Scenes::FindNamed("Extra")->Find("Weight")->Position(), IsNear(Vec3(1, 0, 9), 0.001f));
}

}  // namespace
