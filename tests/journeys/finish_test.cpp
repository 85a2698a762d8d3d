/*
 * Plays the end of a level, from the bump that sends the finish girl flying to the payment of the
 * reward. OpenFinish builds a very short level, sets the runner's size and hooks the game events,
 * whose handlers write to the fixture's counters. PlayUntilCounted stops once the level is saved
 * as complete, and PlayToReward goes on from there to the win event. Upgrades that should shape a
 * flight are saved before OpenFinish. The tests then compare the counters and saved values with
 * where the girl's body and the walls really are.
 */
#include "engine/animation/animator.h"
#include "engine/physics/puppet.h"
#include "engine/render/environment.h"
#include "engine/ui/text.h"
#include "foundation/utils/tutorial_state.h"
#include "runner/finish/enemy_finish_obstacle.h"
#include "runner/finish/enemy_punch_finish_obstacle.h"
#include "runner/finish/finish_floor.h"
#include "runner/finish/finish_walls.h"
#include "support/bot/basic_skills.h"
#include "support/bot/result_skills.h"
#include "support/play_test.h"

using namespace engine;

namespace {

class FinishTest : public PlayTest {
protected:
    // The event handlers added in OpenFinish hold this fixture and write to its members. The game
    // is shut down here because the destructor body still runs before those members are destroyed.
    ~FinishTest() override { Quit(); }

    /// A level that is little more than its finish. The bot leaves the gauge alone, so that she keeps her size.
    void OpenFinish(float size, const std::string& entries = "") {
        WriteAsset("levels/level_01.yaml", "template: track/level\nwith: {finish: [0, 0, 3.97]}\n" + entries);
        OpenLevelAfter(0);
        // She exists only once the level is open, so her size is set afterwards; 0 leaves her as
        // she starts.
        Girl().HealthSystem().Heal(size);
        GameEvents::OnFinishGame.Add([this] { ++rests; });
        GameEvents::OnNotification.Add([this] { ++wallHits; });
        GameEvents::OnGameWin.Add([this](int coins) { wins.push_back(coins); });
        bot.screenSkills = {bot::AnswerServices, bot::LeaveResultScreen};
    }

    // Stops at the moment the level is saved as complete, which comes before the reward. Tests
    // that disturb the finish girl do it in this gap.
    void PlayUntilCounted() {
        ASSERT_TRUE(bot.StartRun());
        ASSERT_TRUE(bot.PlayUntil([] { return Saves::LevelComplete.Value() == 1; }, 10));
    }

    void PlayToReward() {
        PlayUntilCounted();
        EXPECT_EQ(rests, 0);
        ASSERT_TRUE(RunUntil([this] { return !wins.empty(); }, 15));
    }

    static EnemyPunchFinishObstacle& FinishGirl() { return *Scenes::Find<EnemyPunchFinishObstacle>(); }
    static Vec3 Hips() { return FinishGirl().HipsPuppetRigidbody()->Position(); }
    static std::string Label(int tile) { return Scenes::FindAll<FinishFactory>().at(tile)->MultiplierText().GetText(); }

    // Gives the number of the tile nearest along the track; only z is compared, so height and
    // sideways drift don't matter. There must be at least one tile, since the result of the search
    // is dereferenced unchecked.
    static int TileAt(Vec3 position) {
        const auto tiles = Scenes::FindAll<FinishFactory>();
        const auto distance = [&](const auto& tile) { return std::abs(tile->Owner().Position().z - position.z); };
        return (*std::ranges::min_element(tiles, {}, distance))->NumberMultiplay();
    }

    static std::vector<int> WallTiles() {
        std::vector<int> tiles;
        for (const auto& wall : Scenes::FindAll<BarrierFinish>()) tiles.push_back(TileAt(wall->Owner().Position()));
        return tiles;
    }

    int rests = 0;
    int wallHits = 0;
    std::vector<int> wins;
};

TEST_F(FinishTest, UpgradesRelabelTheFloorAndMoveTheWalls) {
    OpenFinish(0);
    EXPECT_EQ(Label(0), "X1.0");
    EXPECT_EQ(Label(1), "X1.2");
    // The labels don't rise by a fixed step: 0.2 a tile, as between the first two, would give only
    // X24.8 here.
    EXPECT_EQ(Label(119), "X29.2");
    EXPECT_EQ(WallTiles(), (std::vector{4, 7, 10, 13, 16}));

    Saves::LevelUpgradeWalls.SetValue(2);
    Step();
    // Two wall levels move every wall three tiles further, from 4 to 7 for the first one.
    EXPECT_EQ(WallTiles(), (std::vector{7, 10, 13, 16, 19}));

    Saves::LevelUpgradePushForce.SetValue(30);
    Step();
    EXPECT_EQ(Label(0), "X2.2");
    // The push upgrade raises the first label by 1.2, which is six steps of 0.2, and the walls
    // stand on numbers six lower: 7 becomes 1.
    EXPECT_EQ(WallTiles(), (std::vector{1, 4, 7, 10, 13}));
}

TEST_F(FinishTest, SizeTenReachesTheFirstWallAndIsPaidOnce) {
    OpenFinish(10);
    // From the lane's edge too, the rails must bring her to the finish girl.
    Girl().Owner().SetPosition({1.8f, 0, 0});
    PlayToReward();
    EXPECT_NEAR(GirlPosition().x, 0, 0.3f);
    EXPECT_EQ(Saves::FinishWellDestroyed.Value(), 4);

    const Ref<PlayerHandler> girl = Girl();
    // The reference turns empty when her level is taken down. Counting after that would catch a
    // reward paid a second time on the way out.
    ASSERT_TRUE(bot.PlayUntil([&] { return !girl; }));
    EXPECT_EQ(wins, std::vector{18});
    EXPECT_EQ(rests, 1);
    // The win pays size 10 times X1.8, which is 18, and 50 more come with it: 68.
    EXPECT_EQ(Saves::SoftCurrency.Value(), 68);
    EXPECT_EQ(Saves::LevelComplete.Value(), 1);
}

TEST_F(FinishTest, AWeakBumpTumblesShortAndPointsToThePushUpgrade) {
    Saves::AfterLandingAnim.SetValue("GIRLWAVESHERARMS");
    OpenFinish(2);
    PlayToReward();
    RunFor(1);
    EXPECT_EQ(wallHits, 0);
    EXPECT_LT(Saves::FinishWellDestroyed.Value(), 4);
    EXPECT_EQ(*TutorialStateStatic::TutorialStateGame, TutorialState::PumpingAss);
    EXPECT_EQ(FinishGirl().GetInChildren<Animator>()->StateName(), "SitWave");
    // The saved tile and the place where her body lies may differ by one, as she can come to rest
    // across an edge.
    EXPECT_NEAR(TileAt(Hips()), Saves::FinishWellDestroyed.Value(), 1);
    EXPECT_NEAR(Hips().y, 0.2f, 0.15f);
}

TEST_F(FinishTest, TheFastestFlightStopsAtItsWallAndSlidesDownIt) {
    Saves::LevelUpgradePushForce.SetValue(27);
    Saves::LevelUpgradeWalls.SetValue(12);
    OpenFinish(30);
    PlayToReward();
    // The reward may come while she is still sliding, so she gets a second to reach the floor
    // before her height is checked.
    RunFor(1);
    const int wall = WallTiles().front();
    EXPECT_EQ(wallHits, 1);
    EXPECT_EQ(Saves::FinishWellDestroyed.Value(), wall);
    EXPECT_EQ(TileAt(Hips()), wall);
    EXPECT_NEAR(Hips().y, 0.2f, 0.15f);
    EXPECT_EQ(*TutorialStateStatic::TutorialStateGame, TutorialState::None);
}

TEST_F(FinishTest, TheGaugeGrowsHerPastHerMaximum) {
    OpenFinish(30);
    // OpenFinish has just cut the skills down to two, so the full set must be put back after it.
    // With the gauge played, size 30 becomes 35, and 35 times 1.8 pays 63.
    bot.screenSkills = bot::AllScreenSkills();
    PlayToReward();
    EXPECT_EQ(Girl().GetWeight(), 35);
    EXPECT_EQ(wins, std::vector{63});
}

TEST_F(FinishTest, TheRewardComesWhenThePunchedGirlIsGone) {
    OpenFinish(10);
    PlayUntilCounted();
    FinishGirl().Owner().Destroy();
    RunFor(8);
    // With nobody left to land, the payment falls back to her plain size of 10, as if multiplied
    // by one.
    EXPECT_EQ(wins, std::vector{10});
}

TEST_F(FinishTest, TheRewardComesWhenSheNeverSettles) {
    OpenFinish(2);
    PlayUntilCounted();
    ASSERT_TRUE(RunUntil([] { return !FinishGirl().IsFlying(); }));
    const Ref<Puppet> puppet = FinishGirl().GetInChildren<Puppet>();
    // With her own routines stopped and her limbs pushed upwards at each check below, she neither
    // comes to rest nor reports it herself. The reward must still arrive, and the rest be counted
    // once.
    FinishGirl().StopAllRoutines();
    EXPECT_TRUE(RunUntil([&] {
        for (const Ref<Rigidbody>& limb : puppet->Bodies()) limb->SetVelocity(UP);
        return !wins.empty();
    }));
    EXPECT_EQ(rests, 1);
}

TEST_F(FinishTest, ThePlainFinishGirlFliesAndStaysLimpWithoutEndingTheLevel) {
    OpenFinish(3, "children: [{template: finish/plain_girl, position: [0, 0, 23]}]\n");
    const auto plain = Scenes::Find<EnemyFinishObstacle>();
    EXPECT_FALSE(plain->Impact(Girl()));
    RunFor(0.5);
    plain->Impact(Girl());
    ASSERT_TRUE(RunUntil([&] { return !plain->IsFlying(); }, 0.9));
    RunFor(3);
    // She starts at z 23, so she must have flown more than seven units, and the low hips show that
    // she is lying down.
    EXPECT_GT(plain->HipsPuppetRigidbody()->Position().z, 30);
    EXPECT_LT(plain->HipsPuppetRigidbody()->Position().y, 0.5f);
    EXPECT_EQ(Saves::LevelComplete.Value(), 0);
}

TEST_F(FinishTest, ARenderZoneSwapsTheViewAndClosesTheFog) {
    const Ref<Object> zone = Spawn(R"(
components:
  - BoxCollider: {trigger: true}
  - StencilFinishActive: {_stencilMaskCamera: ./Camera, ColorFog: black}
children:
  - {name: Camera, active: false}
  - {name: Stencil}
  - {name: Mask, components: [SphereCollider, {Rigidbody: {kinematic: true}}, {StencilMask: {FinishStencil: ../Stencil}}]}
)");
    // The mask sits inside the zone's trigger from the start, so a few physics steps are enough
    // for the contact to be noticed.
    RunFor(0.1);
    EXPECT_TRUE(zone->Find("Camera")->IsActive());
    EXPECT_FALSE(zone->Find("Stencil")->IsActive());
    EXPECT_EQ(Environment::Current().fogColor, BLACK);
    EXPECT_EQ(Environment::Current().fogEnd, 25);
}

}  // namespace
