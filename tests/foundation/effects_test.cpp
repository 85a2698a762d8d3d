/*
 * Checks game effects by their visible result: particles that fly to a goal, turning propellers,
 * corrected joints, falling bodies, swaying figures and smoothed movement. Most tests spawn a
 * small scene from text, run a known time or number of frames and compare with a value worked out
 * from speed and time. The currency test uses a real level instead, because its effects act on the
 * counters' icons.
 */
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/ui/canvas.h"
#include "screens/menu/currency_counters.h"
#include "support/play_test.h"

using namespace engine;

namespace {

class EffectsTest : public PlayTest {
protected:
    /// Lets an effect loose in the middle of the canvas that shows the icon.
    static Ref<Particles> Throw(const std::string& effect, Object& icon) {
        // The effect goes under the same canvas as the icon it will fly to.
        return Instantiate(Assets::Load<Template>(effect), {icon.GetInParents<Canvas>()->Owner()})->Get<Particles>();
    }
};

TEST_F(EffectsTest, EachCurrencyFliesToItsCounterAndLeavesTheIconAsItWas) {
    OpenLevelAfter(0);
    const Ref<Object> canvas = Scenes::FindNamed("Canvas");
    // The level brings the coin counter itself; these two are added so that their icons can be
    // found below.
    for (const char* counter : {"ui/parts/hammers", "ui/parts/dollars"}) {
        Instantiate(Assets::Load<Template>(counter), {canvas});
    }
    RunFor(1);

    for (const auto& [effect, icon, punch] :
         {std::tuple{"effects/ui_coins", Scenes::Find<CoinsCounter>()->CoinPosition(), 1.7f},
          {"effects/ui_hammers", Scenes::Find<HammersCounter>()->HammerPosition(), 2.0f},
          {"effects/ui_dollars", Scenes::Find<DollatsCounter>()->DollarPosition(), 2.0f}}) {
        SCOPED_TRACE(effect);
        const Ref<Particles> particles = Throw(effect, *icon);
        // Stops in the first frame in which the icon has grown, since it shrinks again from there.
        ASSERT_TRUE(RunUntil([&] { return icon->LocalScale().x > 1.01f; }, 2));
        // The icon starts to recover in the frame of the punch.
        EXPECT_NEAR(icon->LocalScale().x, Lerp(punch, 1.0f, 20 * static_cast<float>(FRAME)), 0.01f);

        // Switched off in the middle of the recovery, the effect has to put the icon back to its
        // full size at once.
        particles->Owner().SetActive(false);
        EXPECT_EQ(icon->LocalScale(), Vec3(1));
    }
}

TEST_F(EffectsTest, AGoalInTheWorldSwallowsAtMostFiftyAndAMissingOneSteersNothing) {
    Spawn("{name: Jar, position: [10, 0, 0]}");
    const auto spawnFor = [this](const char* goal) {
        return Spawn(fmt::format("components:\n  - Particles: {{burst: 70, speed: 0, lifetime: 2}}\n"
                                 "  - ParticleSystem3DTargetGoal_FX: {{particleSystem1: ., _targetName: {}, "
                                 "vibration: vibration/light}}",
                                 goal))
            ->Get<Particles>();
    };
    const Ref<Particles> steered = spawnFor("Jar");
    const Ref<Particles> lost = spawnFor("Nothing");
    RunFor(0.6);
    // 70 are thrown but only 50 are kept for the goal, and after 0.6 seconds they are still on
    // their way to x 10.
    ASSERT_EQ(steered->Live().size(), 50u);
    EXPECT_GT(steered->Live().front().position.x, 1);
    RunFor(1);
    // Gone after 1.6 seconds, before their lifetime of 2 is over, so the goal took them and not
    // their age.
    EXPECT_TRUE(steered->Live().empty());
    ASSERT_EQ(lost->Live().size(), 70u);
    EXPECT_EQ(lost->Live().front().position, Vec3(0));
}

TEST_F(EffectsTest, PropellersTurnOnlyWhenThereAreFour) {
    // 30 frames are half a second, which at 90 degrees a second makes 45. All four children exist
    // in both cases; only the list handed to the rotator is one short in the second.
    for (const auto& [propellers, degrees] : {std::pair{"./A, ./B, ./C, ./D", 45.0f}, {"./A, ./B, ./C", 0.0f}}) {
        const Ref<Object> drone =
            Spawn(fmt::format("components: [{{DronePropellersRotator: {{propellers: [{}], velocity: 90}}}}]\n"
                              "children: [{{name: A}}, {{name: B}}, {{name: C}}, {{name: D}}]",
                              propellers));
        Step(30);
        EXPECT_NEAR(drone->Find("A")->LocalEuler().y, degrees, 0.1f);
    }
}

TEST_F(EffectsTest, AFigureKeepsItsOwnJointsWhateverTheClipMoves) {
    const Ref<Object> figure = Spawn(R"(
components:
  - Animator: {controller: {states: {Play: {clip: {loop: true, tracks: {"Hips:position.y": {0: 2, 1: 2}, "Hips/Knee:position.y": {0: 5, 1: 5}}}}}}}
  - AnimationCorrect: {hips: ./Hips, hipsScl: 0.5}
children: [{name: Hips, children: [{name: Knee, position: [0, -0.4, 0]}]}]
)");
    Step(5);
    // The clip holds the hips at 2 and the scale of 0.5 makes that 1. The knee ignores the clip's
    // 5 and keeps its own -0.4. Both tracks are constant, so the frame looked at does not matter.
    EXPECT_FLOAT_EQ(figure->Find("Hips")->LocalPosition().y, 1);
    EXPECT_FLOAT_EQ(figure->Find("Hips/Knee")->LocalPosition().y, -0.4f);
}

TEST_F(EffectsTest, ExtraGravityDoublesAFallAndASleepingBodyHangs) {
    const auto drop = [this](int x, const char* helper) {
        return Spawn(fmt::format("{{position: [{}, 0, 0], components: [Rigidbody, SphereCollider, {}]}}", x, helper))
            ->Get<Rigidbody>();
    };
    // Rotator has no effect on the fall and serves as the measure. The bodies stand 5 apart so
    // that they do not touch.
    const auto plain = drop(0, "Rotator");
    const auto heavy = drop(5, "PhysicsGravity");
    const auto asleep = drop(10, "RB_Sleep");
    RunFor(0.5);
    EXPECT_LT(plain->Velocity().y, -1);
    EXPECT_NEAR(heavy->Velocity().y, 2 * plain->Velocity().y, 0.01f);
    EXPECT_EQ(asleep->Position().y, 0);
}

TEST_F(EffectsTest, ABystanderSwaysALittleAndEachLinkOfHairBendsFurther) {
    const Ref<Object> bystander = Spawn("components: [{PedastrianStatic: {speedFloat: 3}}]");
    const Ref<Object> hair = Spawn(R"(
children:
  - {name: Link1, rotation: [10, 5, 0], children: [{name: Link2, components: [{Ponytail: {haer2: ..}}]}]}
)");
    float widest = 0;
    Vec3 first = bystander->LocalEuler();
    bool moved = false;
    for (int frame = 0; frame < 60; ++frame) {
        Step(1);
        // Brings each angle into -180 to 180, so that a small tilt the other way, read as 359,
        // counts as -1 and not as a huge sway.
        const Vec3 sway = glm::mod(bystander->LocalEuler() + 180.0f, 360.0f) - 180.0f;
        widest = std::max({widest, std::abs(sway.x), std::abs(sway.z)});
        moved = moved || bystander->LocalEuler() != first;
        EXPECT_NEAR(sway.y, 0, 1e-3f);
    }
    EXPECT_TRUE(moved);
    EXPECT_LE(widest, 2.001f);
    EXPECT_GT(widest, 1);
    // From the parent's 10 degrees the link bends on to 30 around x, while y simply takes over the
    // parent's 5.
    EXPECT_NEAR(hair->Find("Link1/Link2")->LocalEuler().x, 30, 0.01f);
    EXPECT_NEAR(hair->Find("Link1/Link2")->LocalEuler().y, 5, 0.01f);
}

TEST_F(EffectsTest, ASunOnTheScreensStandsWhereTheWorldCameraSeesItsParent) {
    const Ref<Object> cameras = Spawn(R"(
children:
  - {name: World, position: [3, 2, -10], rotation: [10, 20, 0], components: [{Camera: {fieldOfView: 50}}]}
  - {name: Screens, position: [0, -100, 0], components: [{Camera: {orthographic: true, orthographicSize: 5}}]}
  - name: Spot
    position: [20, 30, 80]
    children: [{name: Sun, components: [{SunUI: {cameraUI: ../../Screens, cameraModel: ../../World}}]}]
)");
    Step(2);
    const auto world = cameras->Find("World")->Get<Camera>();
    const auto screens = cameras->Find("Screens")->Get<Camera>();
    const Vec3 seen = world->WorldToViewport(cameras->Find("Spot")->Position());
    const Vec3 shown = screens->WorldToViewport(cameras->Find("Spot/Sun")->Position());
    // Only x and y have to agree; the two cameras may see their objects at different depths.
    EXPECT_NEAR(shown.x, seen.x, 1e-4f);
    EXPECT_NEAR(shown.y, seen.y, 1e-4f);
}

TEST_F(EffectsTest, ASmoothFollowerRunsAheadOfItsBodyBetweenSteps) {
    const Ref<Object> body = Spawn(R"(
components: [{Rigidbody: {gravity: false}}, SphereCollider]
children: [{name: Look, components: [SmoothFixedUpdate]}]
)");
    body->Get<Rigidbody>()->SetVelocity({4, 0, 0});
    RunFor(0.5);
    // Frames come faster than steps, yet the look moves on in every one of them.
    for (int frame = 0; frame < 6; ++frame) {
        const float before = body->Find("Look")->Position().x;
        Step(1);
        // At speed 4 a frame is worth about 0.067. Without smoothing the look would stand still in
        // frames that have no physics step and jump in the others.
        EXPECT_NEAR(body->Find("Look")->Position().x - before, 4 * static_cast<float>(FRAME), 1e-3f);
    }
}

}  // namespace
