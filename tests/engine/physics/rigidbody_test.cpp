/*
 * Checks rigid bodies against results worked out by hand: forces, friction, bounces, sleep, joints
 * and repeatability. The tests build a scene with the fixture's helpers, run a counted number of
 * steps, fifty to a second, and compare the outcome with the formula or the resting pose.
 */
#include "engine/physics/joint.h"
#include "physics_test.h"

using namespace engine;

namespace {

using RigidbodyTest = PhysicsTest;

TEST_F(RigidbodyTest, ForcesImpulsesAndGravity) {
    const auto body = Spawn("components: [{Rigidbody: {mass: 4, gravity: false}}]")->Get<Rigidbody>();
    // An impulse acts at once, 8 / 4 = 2, before a step has run.
    body->AddImpulse({8, 0, 0});
    EXPECT_EQ(body->Velocity(), Vec3(2, 0, 0));
    // Forces last for one step and are added anew in each. Over one second 4 / 4 adds 1 along Z,
    // and the acceleration, which ignores mass, adds 3 along Y.
    Steps(50, [&] {
        body->AddForce({0, 0, 4});
        body->AddAcceleration({0, 3, 0});
    });
    EXPECT_THAT(body->Velocity(), IsNear(Vec3(2, 3, 1), 1e-3f));
    body->SetUseGravity(true);
    Steps(50);
    EXPECT_NEAR(body->Velocity().y, 3 - 9.81f, 1e-3f);
    // Two seconds at the impulse's speed of 2, which the later forces and gravity left alone.
    EXPECT_NEAR(body->Position().x, 4, 1e-3f);

    body->SetAngularVelocity(UP);
    EXPECT_THAT(body->VelocityAt(body->Position() + FORWARD) - body->Velocity(), IsNear(RIGHT, 1e-3f));
    body->SetKinematic(true);
    const Vec3 held = body->Position();
    Steps(5);
    EXPECT_EQ(body->Position(), held);
}

TEST_F(RigidbodyTest, MaterialsDecideSlidingAndBouncing) {
    const auto floor = Floor()->Get<Collider>();
    const auto slide = [&] {
        const auto crate = Box("Crate", {0, 0.25f, 0}, {1, 0.5f, 1})->Add<Rigidbody>();
        crate->SetVelocity(FORWARD * 4.0f);
        Steps(100);
        // Takes the crate out of the way of the next one, which starts from the same place.
        crate->Owner().SetActive(false);
        return crate->Position().z;
    };
    // Friction stops the crate after v * v / (2 * 0.6 * g), about 1.36. On the slippery floor it
    // keeps its speed of 4 for two seconds and covers 8.
    EXPECT_NEAR(slide(), 4 * 4 / (2 * 0.6f * 9.81f), 0.1f);
    floor->SetMaterial(Assets::Load<PhysicsMaterial>("slippery"));
    EXPECT_NEAR(slide(), 8, 0.01f);

    const auto ball = Spawn(R"(
position: [0, 2.5, 0]
components: [Rigidbody, {SphereCollider: {material: {bounce: 0.8, bounceCombine: Maximum}}}]
)");
    // The ball falls 2 units in about 32 steps, so after 40 it is already rising and the peak
    // taken next is that of the first bounce. Height goes with the square of speed, hence 0.8
    // twice: 1.28.
    Steps(40);
    float peak = 0;
    Steps(40, [&] { peak = std::max(peak, ball->Position().y - 0.5f); });
    EXPECT_NEAR(peak, 2 * 0.8f * 0.8f, 0.25f);
}

TEST_F(RigidbodyTest, ACompoundTipsAsOneAndComesToRest) {
    Floor();
    const auto hammer = Spawn(R"(
position: [0, 1, 0]
rotation: [0, 0, 20]
components: [Rigidbody]
children:
  - {name: Handle, components: [{CapsuleCollider: {radius: 0.1, height: 2}}]}
  - {name: Head, position: [0, 1, 0], scale: 0.6, components: [BoxCollider]}
)");
    Steps(400);
    // The head is a cube of side 0.6, so lying on the floor its centre is 0.3 up.
    EXPECT_NEAR(hammer->Find("Head")->Position().y, 0.3f, 0.05f);
    EXPECT_TRUE(hammer->Get<Rigidbody>()->IsSleeping());
}

TEST_F(RigidbodyTest, ABodyPutToSleepHangsUntilItIsTouched) {
    const auto brick = Box("Brick", {0, 1, 3}, Vec3(1))->Add<Rigidbody>();
    brick->Sleep();
    Floor();
    const auto runner = Runner();
    Steps(20);
    // Its underside is half a unit above the floor, so a brick that woke by itself would already
    // have dropped.
    EXPECT_EQ(brick->Position(), Vec3(0, 1, 3));
    Steps(80, [&] { runner->MoveBy(FORWARD * 0.05f); });
    EXPECT_LT(brick->Position().y, 0.8f);
}

TEST_F(RigidbodyTest, AJointSwingsToItsLimitAndOutlivesItsBase) {
    const auto post = Spawn(R"(
components: [{Rigidbody: {kinematic: true}}]
children:
  - name: Arm
    components:
      - {Rigidbody: {angularDrag: 2}}
      - CapsuleCollider: {radius: 0.1, height: 1, direction: Z, center: [0, 0, 0.5]}
      - Joint: {connected: .., limits: {lowX: -10, highX: 30}}
)");
    const auto arm = post->Find("Arm");
    Steps(150);
    EXPECT_NEAR(arm->Euler().x, 30, 1);
    EXPECT_THAT(arm->Position(), IsNear(Vec3(0), 0.01f));

    // Limits left out here take their defaults; the arm must swing on from 30 to the new 60.
    arm->Get<Joint>()->SetLimits({.highX = 60});
    Steps(150);
    EXPECT_NEAR(arm->Euler().x, 60, 1);

    // Only the body the joint holds on to goes, not the post's object. The arm is then free, and a
    // second of falling takes it below -3.
    post->Get<Rigidbody>()->RemoveComponent();
    Steps(50);
    EXPECT_LT(arm->Position().y, -3);
}

TEST_F(RigidbodyTest, TheSameStartGivesTheSamePile) {
    const auto pile = [&] {
        // Starts over with a fresh application for each pile, so nothing from the first run can
        // affect the second.
        SetUp();
        Floor();
        constexpr int BRICKS = 12;
        std::vector<Ref<Object>> bricks;
        bricks.reserve(BRICKS);
        for (int i = 0; i < BRICKS; ++i) bricks.push_back(Box("Brick", {i * 0.13f, 1 + i * 1.2f, i * 0.07f}, Vec3(1)));
        for (const auto& brick : bricks) brick->Add<Rigidbody>();
        Steps(150);
        std::vector<Vec3> places;
        places.reserve(bricks.size());
        for (const auto& brick : bricks) places.push_back(brick->Position());
        return places;
    };
    const auto first = pile();
    // Compared without tolerance: twelve bricks knocking against each other would magnify even a
    // tiny difference.
    EXPECT_EQ(pile(), first);
}

}  // namespace
