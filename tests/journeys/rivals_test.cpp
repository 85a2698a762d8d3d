/*
 * Sets one obstacle on a road, runs the girl into it and checks who gives way, what it costs her
 * in weight and what is left standing. RunAt opens the road, sets her size and starts the run
 * without any steering skill, so a test that wants her steered installs skills after that call.
 * GetsPast then plays on until she is well beyond the obstacle or the run has ended. The last test
 * leaves the bot out and wears a barrier down with bare physics.
 */
#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "runner/obstacles/rivals/breakable_walls.h"
#include "runner/obstacles/rivals/girl_punch_obstacle.h"
#include "runner/obstacles/rivals/hip_rivals.h"
#include "support/bot/steering.h"
#include "support/play_test.h"

using namespace engine;

namespace {

class RivalsTest : public PlayTest {
protected:
    static constexpr float OBSTACLE_Z = 16;
    static constexpr float PAST = OBSTACLE_Z + 13;

    /// Starts a run at the obstacle with the finger held straight.
    void RunAt(const std::string& obstacle, const std::string& with, float size, float x = 0) {
        OpenRoadWith(fmt::format("  - {{template: obstacles/{}, position: [0, 0, {}], with: {{{}}}}}\n", obstacle,
                                 OBSTACLE_Z, with));
        // Tests compare this with GetWeight later: healed by 5, she weighs 5 for as long as
        // nothing takes weight from her.
        Girl().HealthSystem().Heal(size);
        Girl().Owner().SetPosition({x, 0, 0});
        bot.steeringSkills.clear();
        // ASSERT returns from this helper alone, so after a failed start the test body still goes
        // on.
        ASSERT_TRUE(bot.StartRun());
    }

    // The end of the run also ends the wait, so IsRunning is asked once more to tell a girl who
    // got past from one who lost. Running out of time counts as not getting past.
    bool GetsPast() {
        return bot.PlayUntil([] { return GirlPosition().z > PAST || !bot::Bot::IsRunning(); }, 20) &&
               bot::Bot::IsRunning();
    }

    template <class T>
    static size_t Count() {
        return Scenes::FindAll<T>().size();
    }
};

struct HipFight {
    const char* rival;
    float size, x;
    bool passes;
    // Also names the test case, so it has to differ between cases and hold only characters that a
    // test name may have.
    const char* rivalEndsIn;
};

class HipFightTest : public RivalsTest, public testing::WithParamInterface<HipFight> {};

TEST_P(HipFightTest, TheBiggerOneWins) {
    const HipFight fight = GetParam();
    RunAt(fight.rival, "size: 8", fight.size, fight.x);
    const Ref<HipRival> rival = Scenes::Find<HipRival>();
    ASSERT_EQ(GetsPast(), fight.passes);
    EXPECT_EQ(rival->GetInChildren<Animator>()->StateName(), fight.rivalEndsIn);
    // The fight is settled by now: another impact reports false, and her weight is still what she
    // came with, whether she won or lost.
    EXPECT_FALSE(rival->Impact(Girl()));
    EXPECT_EQ(Girl().GetWeight(), fight.size);
    if (!fight.passes) EXPECT_TRUE(RunUntil([] { return bot::Bot::Shows(PanelId::LosePanel); }));
}

// Each rival is size 8. A tie goes to her: 8 against 8 passes, 7 against 8 ends the run.
INSTANTIATE_TEST_SUITE_P(Rivals, HipFightTest,
                         testing::Values(HipFight{"rival", 8, 0.4f, true, "DizzyLeft"},
                                         HipFight{"rival", 7, 0, false, "PunchRight"},
                                         HipFight{"rival_skinned", 8, 0.4f, true, "DizzyRight"},
                                         HipFight{"rival_skinned", 7, 0, false, "PunchLeft"}),
                         [](const auto& info) { return info.param.rivalEndsIn; });

TEST_F(RivalsTest, TheBotPicksTheRivalThatSheCanBeat) {
    // At size 5 she would lose to the 20 and can beat the 3, so getting past depends on which side
    // the bot takes.
    RunAt("rival_pair", "left: 20, right: 3", 5, -1);
    bot.steeringSkills = bot::AllSteeringSkills();
    EXPECT_TRUE(GetsPast());
}

TEST_F(RivalsTest, ABoxerThrowsHerBackAndThenSideStepsAgain) {
    RunAt("boxer", "", 5);
    const Object& boxer = Scenes::Find<GirlPunchObstacle>()->Owner();
    const float asleepAt = boxer.Position().z;
    // The boxer moves, so the target is taken from his present position on each call: a box
    // reaching 0.1 to either side of him.
    bot.steeringSkills = {[&](bot::Steering& steering) {
        steering.Seek({boxer.Position() - Vec3(0.1f), boxer.Position() + Vec3(0.1f)}, 1);
    }};
    // One punch costs 1, so the drop from 5 to 4 marks the moment it lands.
    ASSERT_TRUE(bot.PlayUntil([] { return Girl().GetWeight() == 4; }, 10));
    Release();
    const Vec3 punchedAt = GirlPosition();
    const Vec3 boxerAt = boxer.Position();
    EXPECT_LT(boxerAt.z, asleepAt - 3);

    RunFor(1);
    // She is thrown back by more than 2 while he stands exactly where he hit her. Only in the 0.6
    // after this second does he move sideways.
    EXPECT_LT(GirlPosition().z, punchedAt.z - 2);
    EXPECT_EQ(boxer.Position(), boxerAt);
    RunFor(0.6);
    EXPECT_NE(boxer.Position().x, boxerAt.x);

    bot.steeringSkills = bot::AllSteeringSkills();
    EXPECT_TRUE(GetsPast());
}

TEST_F(RivalsTest, TheBotDodgesABoxer) {
    RunAt("boxer", "", 5);
    bot.steeringSkills = bot::AllSteeringSkills();
    EXPECT_TRUE(GetsPast());
    EXPECT_EQ(Girl().GetWeight(), 5);
}

TEST_F(RivalsTest, ASmallGirlKnocksAHoleInABrickWall) {
    RunAt("brick_wall", "size: 10", 9);
    EXPECT_TRUE(GetsPast());
    EXPECT_EQ(Girl().GetWeight(), 8);
    // One short of the wall's 10, she leaves two parts of it standing; at 10, in the next test,
    // none remain. Both cost her 1.
    EXPECT_EQ(Count<DestructionManager>(), 2);
}

TEST_F(RivalsTest, ABigGirlBringsABrickWallDownAndItsRubbleClears) {
    RunAt("brick_wall", "size: 10", 10);
    // The rubble is counted just behind the wall, at z 17, because it is gone by the time GetsPast
    // returns at z 29.
    ASSERT_TRUE(bot.PlayUntil([] { return GirlPosition().z > OBSTACLE_Z + 1; }));
    EXPECT_EQ(Count<DestructionManager>(), 0);
    EXPECT_EQ(Count<Debris>(), 36);
    EXPECT_TRUE(GetsPast());
    EXPECT_EQ(Girl().GetWeight(), 9);
    EXPECT_EQ(Count<Debris>(), 0);
}

TEST_F(RivalsTest, CratesBreakAtNoCost) {
    RunAt("crates", "", 3);
    EXPECT_TRUE(GetsPast());
    EXPECT_EQ(Count<DestructionManager>(), 0);
    EXPECT_EQ(Girl().GetWeight(), 3);
}

TEST_F(RivalsTest, ABarrierLosesStrengthByMomentumAndBySpin) {
    // Without gravity or angular drag, nothing but the ball and the spin acts on the barrier. The
    // ball starts 2 away at a speed of 10.1, so it hits within the first 0.3 seconds.
    const Ref<Object> scene = Spawn(R"(
children:
  - {name: Barrier, components: [BoxCollider, {Rigidbody: {mass: 1000, gravity: false, angularDrag: 0}}, DestructionManager]}
  - {name: Ball, position: [0, 0, -2], components: [SphereCollider, {Rigidbody: {mass: 2, gravity: false}}]}
)");
    const Ref<DestructionManager> barrier = scene->GetInChildren<DestructionManager>();
    scene->Find("Ball")->Get<Rigidbody>()->SetVelocity(FORWARD * 10.1f);
    RunFor(0.3);
    EXPECT_EQ(barrier->health, 70);

    // The ball goes first, so that whatever is lost from here on comes from the spin.
    scene->Find("Ball")->DestroyNow();
    barrier->Get<Rigidbody>()->SetAngularVelocity(UP * 20.0f);
    RunFor(1);
    EXPECT_NEAR(barrier->health, 20, 1);
    // The spin took about 50 in one second, from 70 to 20. At that rate the last 20 are gone after
    // 0.4 seconds, and the reference turns false with the destroyed barrier.
    RunFor(0.5);
    EXPECT_FALSE(barrier);
}

}  // namespace
