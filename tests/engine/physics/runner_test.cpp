/*
 * Puts a runner, a rigidbody with a contact log, on floors, ramps and walls, and checks where a
 * number of physics steps leaves her. Run drives her by a displacement per step with her velocity
 * cleared; other tests set her velocity or push her instead. The expected numbers rest on two
 * sizes: a step of 0.02 s, so 50 steps make a second, and her radius of 0.35, the gap left between
 * her centre and a wall.
 */
#include "physics_test.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class RunnerPhysicsTest : public PhysicsTest {
protected:
    /// Moves her as the running state does, and returns where each step left her.
    std::vector<Vec3> Run(Rigidbody& runner, Vec3 velocity, int steps, float drop = 0) {
        std::vector<Vec3> trail;
        for (int i = 0; i < steps; ++i) {
            Steps(1, [&] {
                // The displacement alone moves her: clearing the velocity keeps gravity and
                // contacts from building up speed over the steps. At 16 a step covers 0.32, and
                // drop presses her down so that she follows ground that falls away.
                runner.MoveBy(velocity * Time::STEP + DOWN * drop);
                runner.SetVelocity({});
            });
            trail.push_back(runner.Position());
        }
        return trail;
    }

    void Tiles(float from, int count) {
        // The first tile is centred on from, and the tops lie at y = 0. A step of 0.32 doesn't
        // divide 2.37, so she meets the seams at varying offsets.
        for (int i = 0; i < count; ++i) Box("Tile", {0, -0.5f, from + i * 2.37f}, {6, 1, 2.37f});
    }

    /// A slab whose top runs from one point to the other.
    void Ramp(Vec3 from, Vec3 to) {
        const auto ramp = Box("Ramp", {}, {6, 1, glm::distance(from, to)});
        ramp->SetForward(to - from);
        // Up is right only after the forward direction is set. Going down it by half the thickness
        // of 1 puts the top face, not the centre, on the line between the points.
        ramp->SetPosition((from + to) / 2.0f - ramp->Up() / 2.0f);
    }
};

TEST_F(RunnerPhysicsTest, CrossesSeamsWithoutHoppingOrLosingGround) {
    for (const float start : {0.0f, 900.0f}) {
        Tiles(start, 40);
        for (const float drop : {0.0f, 0.1f}) {
            const auto runner = Runner({0, 0, start});
            for (const Vec3 at : Run(*runner, FORWARD * 16.0f, 250, drop)) ASSERT_NEAR(at.y, 0, 1e-3f) << at.z;
            EXPECT_THAT(runner->Position(), IsNear(Vec3(0, 0, start + 80), 0.02f));
            runner->Owner().DestroyNow();
        }
    }
}

TEST_F(RunnerPhysicsTest, IsNotLaunchedAtSeamsWhenDrivenByVelocity) {
    Tiles(0, 40);
    const auto runner = Runner();
    Steps(250, [&] {
        runner->SetVelocity({0, runner->Velocity().y, 16});
        ASSERT_NEAR(runner->Position().y, 0, 2e-3f) << runner->Position().z;
    });
    EXPECT_GT(runner->Position().z, 79);
}

TEST_F(RunnerPhysicsTest, NeitherSinksIntoAVeryLongFloorNorTremblesAtRest) {
    Floor(4000);
    const auto runner = Runner({0, 0.5f, 1500});
    Steps(40);
    const Vec3 rest = runner->Position();
    EXPECT_NEAR(rest.y, 0, 1e-3f);
    Steps(200, [&] {
        runner->AddAcceleration(Physics::Gravity());  // Which also keeps her awake.
        ASSERT_EQ(runner->Position(), rest);
        ASSERT_EQ(runner->Velocity(), Vec3(0));
    });
    EXPECT_THAT(runner->Get<ContactLog>()->events, ElementsAre("hit Floor"));
}

TEST_F(RunnerPhysicsTest, ClimbsAndDescendsRampsAndStandsOnThem) {
    Floor(200);
    Ramp({0, 0, 5}, {0, 3, 15});
    Box("Deck", {0, 2.5f, 20}, {6, 1, 10});
    Ramp({0, 3, 25}, {0, 0, 35});
    // Relies on InverseLerp stopping at 0 and 1: z = 10 gives 3 * (0.5 - 0) = 1.5, the deck gives
    // 3, and past 35 the two terms cancel.
    const auto ground = [](float z) { return 3 * (InverseLerp(5, 15, z) - InverseLerp(25, 35, z)); };

    const auto runner = Runner();
    float lastZ = 0;
    for (const Vec3 at : Run(*runner, FORWARD * 16.0f, 130, 0.1f)) {
        ASSERT_NEAR(at.y, ground(at.z), 0.03f) << at.z;
        ASSERT_GT(at.z - std::exchange(lastZ, at.z), 0.25f) << at.z;
        ASSERT_NEAR(at.x, 0, 1e-4f);
    }
    EXPECT_GT(lastZ, 38);

    runner->SetPosition({0, ground(10) + 0.1f, 10});
    Steps(30);
    const Vec3 rest = runner->Position();
    Steps(100, [&] { runner->SetVelocity({0, runner->Velocity().y, 0}); });
    EXPECT_EQ(runner->Position(), rest);
}

TEST_F(RunnerPhysicsTest, StopsAtAThinWallAndRunsAlongIt) {
    Floor();
    Box("Wall", {0, 1, 5}, {20, 2, 0.02f});
    const auto runner = Runner();
    const auto trail = Run(*runner, {2, 0, 16}, 100);
    // The wall is 0.02 thick and a step is 0.32 long, so testing end positions alone could miss
    // it. Its near face is at 4.99, and 4.99 - 0.35 = 4.64.
    for (const Vec3 at : trail) ASSERT_LT(at.z, 4.641f);
    EXPECT_THAT(trail.back(), IsNear(Vec3(4, 0, 4.64f), 2e-3f));
    EXPECT_THAT(runner->Velocity(), IsNear(Vec3(0), 1e-2f));

    const auto log = runner->Get<ContactLog>();
    EXPECT_THAT(log->events, ElementsAre("hit Floor", "hit Wall"));
    EXPECT_THAT(log->lastHit.normal, IsNear(BACK, 1e-4f));
    EXPECT_NEAR(log->lastHit.point.z, 4.99f, 1e-3f);
    // The wall's velocity less hers, and it reflects the displacement, as her own velocity is
    // cleared in each step.
    EXPECT_NEAR(log->lastHit.relativeVelocity.z, -16, 0.01f);
    Run(*runner, BACK, 2);
    EXPECT_EQ(log->events.back(), "left Wall");
}

TEST_F(RunnerPhysicsTest, MovesAddUpAndShowAtOnceAndAClampDoesNotShiftTheirStart) {
    Floor();
    Box("Post", {-0.6f, 1, 0}, {0.1f, 2, 1});
    const auto runner = Runner();
    Steps(1, [&] {
        runner->MoveBy({0.4f, 0, 0});
        runner->MoveBy({0.4f, 0, 0.1f});
        EXPECT_EQ(runner->Position(), Vec3(0.8f, 0, 0.1f));
        // Takes the 0.8 back within the same step, so the sweep runs from the origin to z = 0.1. A
        // start shifted by -0.8 as well would lie beyond the post, which spans -0.65 to -0.55.
        runner->SetPosition({0, 0, 0.1f});
    });
    EXPECT_THAT(runner->Position(), IsNear(Vec3(0, 0, 0.1f), 1e-3f));

    runner->Owner().SetPosition({-2, 0, 0});
    Steps(1);
    EXPECT_THAT(runner->Position(), IsNear(Vec3(-2, 0, 0), 1e-3f)) << "a transform write jumps the post";
}

TEST_F(RunnerPhysicsTest, RidesAMovingPlatformAndIsPushedByAMovingWall) {
    const auto platform = Floor()->Add<Rigidbody>();
    platform->SetKinematic(true);
    const auto runner = Runner();
    Steps(150);
    ASSERT_TRUE(runner->IsSleeping());
    for (const Vec3 velocity : {Vec3(3, 0, 0), Vec3(0, 2, 0), Vec3(-2, -3, 1)}) {
        const Vec3 before = runner->Position();
        Steps(50, [&] {
            platform->MoveBy(velocity * Time::STEP);
            runner->MoveBy(FORWARD * 0.2f);
            runner->SetVelocity({});
        });
        // Fifty steps last one second, so the platform contributes its velocity once, and her own
        // 0.2 a step adds 10.
        EXPECT_THAT(runner->Position() - before, IsNear(velocity + FORWARD * 10.0f, 0.01f));
    }

    Steps(150);
    const Vec3 before = runner->Position();
    const auto pusher = Box("Pusher", before + Vec3(-1, 1, 0), {0.2f, 2, 4});
    Steps(50, [&] { pusher->SetPosition(pusher->Position() + RIGHT * 0.1f); });
    // The pusher's face starts 0.9 to her left and her side is at 0.35, so 0.55 of its 5 units
    // only close the gap.
    EXPECT_THAT(runner->Position() - before, IsNear(RIGHT * 4.45f, 0.01f));
}

TEST_F(RunnerPhysicsTest, FallsWhenHerFloorIsSwitchedOffAndNeverThroughTheNext) {
    const auto glass = Floor()->Get<Collider>();
    Box("Sheet", {0, -30, 0}, {5, 0.02f, 5});
    const auto runner = Runner();
    Steps(150);
    glass->SetEnabled(false);
    Steps(5);
    EXPECT_LT(runner->Position().y, -0.02f);
    Steps(40, [&] { runner->AddImpulse(DOWN * 400.0f); });
    EXPECT_NEAR(runner->Position().y, -29.99f, 2e-3f);
    // Switching the floor off adds no "left Floor" to the log, unlike walking away from a wall.
    EXPECT_THAT(runner->Get<ContactLog>()->events, ElementsAre("hit Floor", "hit Sheet"));
}

TEST_F(RunnerPhysicsTest, ShovesALightCrateAndIsStoppedByAHeavyOne) {
    Floor();
    const auto light = Box("Light", {0, 0.5f, 2}, Vec3(1))->Add<Rigidbody>();
    const auto heavy = Box("Heavy", {5, 0.5f, 2}, Vec3(1))->Add<Rigidbody>();
    heavy->SetMass(1000);
    const auto first = Runner();
    const auto second = Runner({5, 0, 0});
    EXPECT_GT(Run(*first, FORWARD * 5.0f, 50).back().z, 4.5f);
    EXPECT_GT(glm::distance(light->Position(), Vec3(0, 0.5f, 2)), 1);
    EXPECT_NEAR(Run(*second, FORWARD * 5.0f, 50).back().z, 1.15f, 0.02f);
}

TEST_F(RunnerPhysicsTest, ACharacterCapsuleSlidesAlongSolids) {
    Box("Wall", {0, 0, 2}, {20, 4, 1});
    const auto capsule = Object::Create("Walker")->Add<CharacterCapsule>();
    capsule->Move({1, 0, 5});
    EXPECT_THAT(capsule->Owner().Position(), IsNear(Vec3(1, 0, 1), 1e-3f));
}

}  // namespace
