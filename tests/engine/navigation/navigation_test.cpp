/*
 * Walks an agent over a small floor and checks its route, its end points and the times when it
 * must leave its object alone. SetDestination plans a path over the spawned scene's walk area, and
 * frames then move the walker until HasPath turns false.
 */
#include "engine/navigation/navigation_agent.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

class NavigationTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The floor spans -10 to 10 in X and Z. The wall fills X from -10 to 6, so the only way
        // past it is the gap from 6 to 10, and Zone, a trigger lying across that gap, must not
        // block it.
        room = Spawn(R"(
components: [{WalkArea: {obstacles: [{center: [-6, 0.5, -6], size: [2, 1, 2]}]}}]
children:
  - {name: Floor, position: [0, -0.5, 0], scale: [20, 1, 20], components: [BoxCollider]}
  - {name: Wall, position: [-2, 1.5, 0], scale: [16, 3, 3], components: [BoxCollider]}
  - {name: Zone, position: [8, 1, 0], scale: 5, components: [{BoxCollider: {trigger: true}}]}
  - {name: Walker, position: [0, 0.4, -5], components: [{NavigationAgent: {speed: 4}}]}
)");
        walker = room->Find("Walker");
        agent = walker->Get<NavigationAgent>();
    }

    bool Arrives() {
        return RunUntil([&] { return !agent->HasPath(); });
    }

    Ref<Object> room;
    Ref<Object> walker;
    Ref<NavigationAgent> agent;
};

TEST_F(NavigationTest, WalksRoundAWallAndStopsExactlyOnItsGoal) {
    EXPECT_THAT(walker->Position(), IsNear(Vec3(0, 0, -5), 1e-4f));
    ASSERT_TRUE(agent->SetDestination({0, 0, 5}));
    const float way = agent->RemainingDistance();
    // About 7.2 to a corner near (6.5, -2), 4 past the wall's end and 7.2 on to the goal, keeping
    // half a unit from the wall.
    EXPECT_NEAR(way, 18, 1);

    const float start = Time::Now();
    EXPECT_TRUE(RunUntil([&] {
        const Vec3 at = walker->Position();
        EXPECT_TRUE(at.x > 6.1f || std::abs(at.z) > 1.6f) << at.x << ", " << at.z;
        EXPECT_NEAR(at.y, 0, 1e-4f);
        return !agent->HasPath();
    }));
    EXPECT_NEAR(Time::Now() - start, way / 4, 0.5f);
    EXPECT_THAT(walker->Position(), IsNear(Vec3(0, 0, 5), 1e-3f));
    EXPECT_LT(walker->Forward().x, -0.8f);
    EXPECT_EQ(agent->Velocity(), Vec3(0));
    EXPECT_EQ(agent->RemainingDistance(), 0);
}

TEST_F(NavigationTest, AGoalOutOfReachBecomesTheNearestReachablePoint) {
    // Each end lies half a unit clear of what blocks the goal: the wall's face at Z -1.5 gives -2,
    // the obstacle's side at X -5 gives -4.5, the floor's edge at Z -10 gives -9.5.
    for (const auto& [goal, end] : {std::pair<Vec3, Vec3>{{0, 0, -0.5f}, {0, 0, -2}},
                                    {{-5.5f, 0, -6}, {-4.5f, 0, -6}},
                                    {{0, 0, -13}, {0, 0, -9.5f}}}) {
        ASSERT_TRUE(agent->SetDestination(goal));
        EXPECT_TRUE(Arrives());
        EXPECT_THAT(walker->Position(), IsNear(end, 0.3f));
    }
    EXPECT_FALSE(agent->SetDestination({500, 0, 0}));

    room->Find("Wall")->SetActive(false);
    room->Get<WalkArea>()->Rebuild();
    agent->SetDestination({0, 0, 5});
    EXPECT_NEAR(agent->RemainingDistance(), 14.5f, 0.3f);
}

TEST_F(NavigationTest, StopsShortPausesAndLeavesTheTransformAloneWhenIdleOrDisabled) {
    agent->stoppingDistance = 1;
    agent->SetDestination({5, 0, -5});
    agent->Stop();
    Step(10);
    EXPECT_NEAR(agent->RemainingDistance(), 5, 1e-3f);
    agent->Resume();
    EXPECT_TRUE(Arrives());
    EXPECT_NEAR(walker->Position().x, 4, 1e-3f);

    // The seat is inside the wall and above the floor, so an agent that still corrected its object
    // without a path would move it.
    const Vec3 seat(0, 1, 0);
    walker->SetPosition(seat);
    Step(3);
    EXPECT_EQ(walker->Position(), seat);
    agent->SetDestination({5, 0, -5});
    agent->SetEnabled(false);
    walker->SetPosition(seat);
    EXPECT_FALSE(agent->SetDestination({5, 0, -5}));
    Step(3);
    EXPECT_EQ(walker->Position(), seat);
}

}  // namespace
