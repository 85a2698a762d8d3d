/*
 * Drives a real camera from virtual ones and checks the pose and field of view that result. The
 * fixture spawns one scene whose Follow camera is live while Dolly and Still wait inactive, and
 * takes a first step so that the tests start from a settled view. Tests then move the target,
 * switch cameras or edit the steps on a camera, and read the outcome from Main.
 */
#include "engine/camera/camera_brain.h"
#include "engine/camera/camera_steps.h"
#include "engine/render/camera.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

class HoldHeight : public CameraStep {
public:
    // Runs once the body has placed the camera, so the height set here replaces the framed one,
    // and CameraOffset still adds to it.
    CameraStage Stage() const override { return CameraStage::AfterBody; }
    void Apply(CameraState& state) override { state.position.y = 7; }
};

class VirtualCameraTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        set = Spawn(R"(
children:
  - {name: Main, components: [Camera, {CameraBrain: {blend: 0.4}}]}
  - {name: Girl}
  - {name: Track, position: [0, 1, 0], components: [{SmoothPath: {waypoints: [[0, 0, 0], [4, 0, 2], [0, 0, 20]]}}]}
  - {name: Cart, components: [{PathCart: {path: ../Track}}]}
  - name: Follow
    components:
      - VirtualCamera: {follow: ../Girl, fieldOfView: 40}
      - Recomposer
      - CameraOffset
      - Framing: {distance: 10, damping: [0, 0, 1]}
  - name: Dolly
    active: false
    components: [{VirtualCamera: {lookAt: ../Girl}}, {TrackedDolly: {path: ../Track, cart: ../Cart}}]
  - {name: Still, active: false, position: [10, 0, -10], components: [VirtualCamera]})");
        main = set->Find("Main");
        girl = set->Find("Girl");
        follow = set->Find("Follow");
        Step();
    }

    Ref<Object> set, main, girl, follow;
};

TEST_F(VirtualCameraTest, FramesWithDampingThenEditsOffsetsAndRecomposes) {
    // The first frame snaps into place: damping doesn't apply until there is an earlier pose.
    EXPECT_THAT(main->Position(), IsNear(Vec3(0, 0, -10), 1e-4f));
    girl->SetPosition({2, 0, 100});
    RunFor(0.5);
    // X has no damping and arrives at once. Z has to go from -10 to 90, and damping 1 covers about
    // 90 of those 100 units in half a second.
    EXPECT_THAT(main->Position(), IsNear(Vec3(2, 0, 80), 0.8f));

    follow->Add<HoldHeight>();
    follow->Get<CameraOffset>()->offset = UP;
    follow->Get<Recomposer>()->tilt = 10;
    follow->Get<Recomposer>()->zoomScale = 0.5f;
    RunFor(3);
    // The height is the held 7 plus the offset of 1. The offset isn't turned by the 10 degree
    // tilt, which would shift z by about 0.17.
    EXPECT_THAT(main->Position(), IsNear(Vec3(2, 8, 90), 1e-2f));
    EXPECT_NEAR(main->Euler().x, 10, 1e-2f);
    EXPECT_EQ(main->Get<Camera>()->fieldOfView, 20);

    follow->Get<Recomposer>()->followAttachment = 0;
    girl->SetPosition({});
    // With no attachment the camera ignores the target's jump back to the origin.
    Step();
    EXPECT_THAT(main->Position(), IsNear(Vec3(2, 8, 90), 1e-2f));
}

TEST_F(VirtualCameraTest, TheLastActivatedTakesOverAndAnInterruptedBlendDoesNotJump) {
    const Ref<Object> still = set->Find("Still");
    still->SetActive(true);
    StepOnce(0.2);
    // Half of the 0.4 s blend has passed: x is midway from 0 to 10, and the field of view midway
    // from 40 to 60.
    EXPECT_NEAR(main->Position().x, 5, 1e-3f);
    EXPECT_NEAR(main->Get<Camera>()->fieldOfView, 50, 1e-3f);

    still->SetActive(false);
    StepOnce(0.2);
    // The new blend starts from the interrupted pose at 5, so its midpoint is 2.5.
    EXPECT_NEAR(main->Position().x, 2.5f, 1e-3f);

    follow->Get<VirtualCamera>()->priority = 1;
    still->SetActive(true);
    RunFor(1);
    // A higher priority beats a later activation.
    EXPECT_NEAR(main->Position().x, 0, 1e-3f);
}

TEST_F(VirtualCameraTest, MovingTheRealCameraShakesOneFrame) {
    main->SetPosition(main->Position() + UP);
    Step();
    EXPECT_NEAR(main->Position().y, 1, 1e-4f);
    // The push isn't carried over: the brain sets the pose again from the virtual camera.
    Step();
    EXPECT_NEAR(main->Position().y, 0, 1e-4f);
}

TEST_F(VirtualCameraTest, ACartKeepsItsSpeedAndTheDollyRidesItUntilToldOtherwise) {
    const Ref<Object> cart = set->Find("Cart");
    const Ref<Object> dolly = set->Find("Dolly");
    dolly->SetActive(true);
    cart->Get<PathCart>()->speed = 6;
    for (int frame = 0; frame < 200; ++frame) {
        const Vec3 before = cart->Position();
        Step();
        // Speed 6 over a 1/60 s frame is 0.1 units. The waypoints are unevenly spaced, so
        // advancing by curve parameter instead of by length would fail here.
        ASSERT_THAT(cart->Position() - before, IsNear(cart->Forward() * 0.1f, 0.01f)) << frame;
    }
    RunFor(2);
    EXPECT_THAT(main->Position(), IsNear(Vec3(0, 1, 20), 1e-3f));

    set->Find("Track")->Get<SmoothPath>()->SetWaypoint(1, {5, 2, 5});
    // Setting a position takes the dolly off the cart. Position 1 is the second waypoint, and the
    // track's own height of 1 is added to it.
    dolly->Get<TrackedDolly>()->SetPathPosition(1);
    Step();
    EXPECT_THAT(main->Position(), IsNear(Vec3(5, 3, 5), 1e-3f));
    EXPECT_THAT(main->Forward(), IsNear(Normalized(Vec3(-5, -3, -5)), 1e-3f));
}

}  // namespace
