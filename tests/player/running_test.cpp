/*
 * Drives the girl through a real scene with a simulated finger and with direct calls to her event
 * handlers, then checks her state, position, speed, camera and the panel shown. Most tests begin
 * with StartOn, which opens a road and begins the run, and then let simulated time pass with Step
 * and RunFor, because states, animations and camera moves play out over frames. How much time
 * passes between two calls is therefore part of what is tested: calls with no step between them
 * land in the same moment, and a short wait places the second one inside what the first one began.
 */
#include "engine/camera/camera_steps.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "foundation/camera/camera_controller.h"
#include "foundation/startup/game_manager.h"
#include "player/movement/facing_strategies.h"
#include "player/movement/pure_animation.h"
#include "player/states/player_system.h"
#include "support/play_test.h"

using namespace engine;

namespace {

/// Counts how often the girl runs into it or changes size inside it.
class CountingObstacle : public Component, public IObstacle {
public:
    bool IsDeath() const override { return false; }
    void Impact(int, PlayerHandler&) override { ++impacts; }
    void Deactivation() override {}

    int impacts = 0;
};

class RunningTest : public PlayTest {
protected:
    /// Leaves her standing, with the run begun and the finger up.
    void StartOn(const std::string& entries = "") {
        OpenRoadWith(entries);
        // A failed ASSERT leaves only this helper, so the calling test would still go on.
        ASSERT_TRUE(bot.StartRun());
        RunFor(0.2);
    }

    // Static, so that the lambdas given to RunUntil can ask for the state without a capture. The
    // system is looked up anew each time.
    static std::string State() { return Scenes::Find<PlayerSystem>()->GetCurrentState()->Name(); }

    /// Metres a second, over the next second.
    float MeasureSpeed() {
        // Over one second the metres covered equal the speed. Each call uses up that second and
        // the road she covers in it.
        const float from = GirlPosition().z;
        RunFor(1);
        return GirlPosition().z - from;
    }

    static void Bump(bool isLethal) {
        Girl().OnPunchAss({.PunchDirection = FORWARD, .TypeFightAss = TypeFightAss::Left, .IsDead = isLethal});
    }

    static constexpr Vec2 MIDDLE{540, 900};
};

TEST_F(RunningTest, SheRunsOnlyWhileTheFingerIsDown) {
    StartOn();
    EXPECT_EQ(MeasureSpeed(), 0);
    Press(MIDDLE);
    // A few steps to reach her speed keep the start out of the average measured next.
    Step(5);
    EXPECT_NEAR(MeasureSpeed(), 7, 0.15f);
    EXPECT_NEAR(GirlPosition().y, 0, 0.01f);
    Release();
    Step(3);
    EXPECT_EQ(MeasureSpeed(), 0);
    EXPECT_EQ(State(), "IdleState");
}

TEST_F(RunningTest, HalfTheScreenTakesHerAcrossTheLaneAndNoFurther) {
    StartOn();
    Press(MIDDLE);
    // Steering takes 270 pixels for 1.8 metres, so these 440 would carry her 2.9 metres to the
    // left if the lane did not stop her at 1.8. The 270 pixels back from 100 to 370 then bring her
    // to the middle: pixels dragged beyond the edge are not owed.
    DragTo({100, 900}, 30);
    EXPECT_FLOAT_EQ(GirlPosition().x, -1.8f);
    DragTo({370, 900}, 30);
    Step(2);
    EXPECT_NEAR(GirlPosition().x, 0, 0.15f);
    DragTo({1000, 900}, 30);
    EXPECT_FLOAT_EQ(GirlPosition().x, 1.8f);
}

TEST_F(RunningTest, OneFlickIsHeardAtATimeAndAStepsDragIsCapped) {
    StartOn();
    TouchInput& touch = *Scenes::Find<TouchInput>();
    std::vector<float> flicks;
    touch.SwipeEnd.Add([&flicks](float side) { flicks.push_back(side); });
    Press(MIDDLE);
    DragTo(MIDDLE + Vec2{400, 0});
    float largest = 0;
    // The step that handles the jump of 400 pixels is not known beforehand, so the largest delta
    // of three frames is taken.
    for (int frame = 0; frame < 3; ++frame) {
        Step();
        largest = std::max(largest, touch.GetDelta().x);
    }
    EXPECT_FLOAT_EQ(largest, 270);
    RunFor(0.05);
    // The way back follows the first flick too soon to be heard. If it were heard, the list below
    // would hold a second -1.
    DragTo(MIDDLE);
    // Long enough for the pause after a flick to end, so that the last drag counts again.
    RunFor(0.3);
    // From a finger at rest, which reports nothing: the first report's speed is over the rest, the next ones tell.
    DragTo(MIDDLE - Vec2{400, 0}, 3);
    EXPECT_THAT(flicks, testing::ElementsAre(1, -1));
}

TEST_F(RunningTest, GrowingInTheStepInWhichSheStopsInASneakZoneLeavesHerStanding) {
    StartOn();
    Girl().OnSneakPlayer({.SpeedForward = 2, .InfSneak = {.AnimationState = AnimationState::None}});
    Press(MIDDLE);
    RunFor(0.5);
    Release();
    // No step runs between the release and the healing, so the same step has to deal with both.
    Girl().HealthSystem().Heal(2);
    RunFor(0.5);
    EXPECT_EQ(State(), "IdleState");
    // The clip is checked besides the state, since an animation begun by the growth could go on
    // playing while the state is already idle.
    EXPECT_EQ(Girl().ToPlayerAnimations().AnimatorClipName(), "idle");
}

TEST_F(RunningTest, SheKeepsHerFeetOnRampsAndStaysInView) {
    StartOn(
        "  - {template: track/ramp_up, position: [0, 0, 10]}\n"
        "  - {template: track/raised, position: [0, 0, 33.822]}\n"
        "  - {template: track/ramp_down, position: [0, 0, 41.763]}\n");
    Press(MIDDLE);
    // The limit of 900 steps ends the loop if she gets stuck on a ramp, and the check after it
    // then fails on her position.
    for (int frame = 0; frame < 900 && GirlPosition().z < 65; ++frame) {
        Step();
        const float z = GirlPosition().z;
        // The height of the road under her: it climbs from z 6.03 to 7.2 metres at 29.85, stays
        // level until 37.79 and is back at 0 at 61.61. At z 17.94, for instance, the smaller
        // distance is 11.91, half of 23.82, which gives 3.6 metres.
        const float ground = 7.2f * Clamp01(std::min(z - 6.03f, 61.61f - z) / 23.82f);
        ASSERT_NEAR(GirlPosition().y, ground, 0.15f) << "at " << z;
        const Vec3 seen = Camera::Main()->WorldToViewport(GirlPosition());
        ASSERT_TRUE(seen.y > 0.12f && seen.y < 0.45f) << "her feet are at " << seen.y << " of the screen at " << z;
    }
    EXPECT_GT(GirlPosition().z, 64);
}

TEST_F(RunningTest, NothingRevivesADeadGirl) {
    StartOn();
    Press(MIDDLE);
    Girl().OnPunch({.PunchDirection = FORWARD, .IsDead = true});
    // A deadly punch pushes her back first, so the calls below must wait until she has really
    // died.
    ASSERT_TRUE(RunUntil([] { return State() == "DeadState"; }, 2));

    Girl().PunchPlayer(FORWARD);
    Bump(false);
    Girl().OnPunchWall({.PositionEnd = {0, 0, 50}});
    for (const auto type : {TypeObstaclePositiv::Beam, TypeObstaclePositiv::Jump, TypeObstaclePositiv::JumpFinish}) {
        ObstaclePosition way;
        way.TypeObstacle = type;
        Girl().OnMovePosition(way);
        Girl().OnJumpPosition(way);
    }
    EXPECT_EQ(State(), "DeadState");
    EXPECT_TRUE(RunUntil([] { return bot::Bot::Shows(PanelId::LosePanel); }));
}

TEST_F(RunningTest, AKnockDownCutShortByABumpDoesNotSaveHerFromALaterDeadlyHit) {
    StartOn();
    Girl().PunchPlayer(FORWARD);
    // Still within the knock-down, as the next line makes sure. Otherwise the bump would follow it
    // instead of cutting it short.
    RunFor(0.7);
    ASSERT_EQ(State(), "StandUpState");
    Bump(false);
    RunFor(3);
    ASSERT_EQ(State(), "IdleState");
    Girl().OnPunch({.PunchDirection = FORWARD, .IsDead = true, .TimeDuration = 0.2f});
    EXPECT_TRUE(RunUntil([] { return State() == "DeadState"; }, 2));
}

TEST_F(RunningTest, NothingSavesHerBetweenADeadlyHitAndHerDeath) {
    StartOn();
    Girl().OnPunch({.PunchDirection = FORWARD, .IsDead = true});
    // She has been hit but is not dead yet. A knock-down or a harmless bump that now takes over
    // must not lose the death that is due.
    RunFor(0.1);
    Girl().PunchPlayer(FORWARD);
    Bump(false);
    EXPECT_TRUE(RunUntil([] { return State() == "DeadState"; }, 2));
}

TEST_F(RunningTest, ADeadlyHitPushesHerBackBeforeSheLiesDeadAlsoAfterAnEarlierKnockDown) {
    StartOn();
    Girl().PunchPlayer(FORWARD);
    // The first knock-down has to end fully, so that anything it leaves behind can only show in
    // the deadly hit that follows.
    ASSERT_TRUE(RunUntil([] { return State() == "IdleState"; }, 3));
    std::vector<float> deadAt;
    Scenes::Find<PlayerSystem>()->OnStateChanged.Add([&](BaseState& state) {
        if (state.Name() == "DeadState") deadAt.push_back(Time::Now());
    });

    const float hitAt = Time::Now();
    Girl().OnPunch({.PunchDirection = FORWARD, .IsDead = true});
    RunFor(0.1);
    // A second cause of death during the push-back. If it killed her at once, the time recorded
    // would be too early, and if it killed her again, there would be two entries.
    Girl().HealthSystem().OnCriticalDamage();
    RunFor(1);
    // She dies once, when the push-back is over, whatever else kills her meanwhile.
    ASSERT_THAT(deadAt, testing::SizeIs(1));
    EXPECT_NEAR(deadAt[0] - hitAt, Scenes::Find<PlayerSystem>()->PlayerSettings()->DurationPunchTime(), 0.05f);
}

TEST_F(RunningTest, AnObstacleThatIsSwitchedOffIsForgotten) {
    StartOn();
    const Ref<Object> zone = Spawn("components: [{BoxCollider: {size: 6, trigger: true}}]");
    const Ref<CountingObstacle> obstacle = zone->Add<CountingObstacle>();
    Step(3);
    Girl().DamagePlayer(1);
    // One impact for running into the zone and one for the change of size inside it.
    EXPECT_EQ(obstacle->impacts, 2);

    // Switched off while she is still inside, so she has not walked out of it when her size
    // changes again.
    zone->SetActive(false);
    Girl().DamagePlayer(1);
    EXPECT_EQ(obstacle->impacts, 2);
}

TEST_F(RunningTest, AFinishCrossedWhileKnockedDownBeginsWhenSheIsUp) {
    StartOn();
    Girl().PunchPlayer(FORWARD);
    Step(5);
    Girl().AlternativeFinish(1);
    // The finish is kept for later and does not interrupt her getting up.
    EXPECT_EQ(State(), "StandUpState");
    EXPECT_TRUE(RunUntil([] { return State() == "MovementFinish"; }, 3));
}

TEST_F(RunningTest, StoppingInOneSneakZoneDoesNotMakeTheNextEndless) {
    StartOn();
    const SneakEventArgs slow{.SpeedForward = 2, .InfSneak = {.AnimationState = AnimationState::Sneak}};
    Press(MIDDLE);
    Step(5);
    Girl().OnSneakPlayer(slow);
    // Letting go and pressing again inside the first zone must leave nothing behind: the second
    // zone has to slow her to 2, and leaving it has to give her back the 7.
    Release();
    Step(5);
    Press(MIDDLE);
    Step(5);
    Girl().OnNotSneakPlayer();

    Girl().OnSneakPlayer(slow);
    EXPECT_NEAR(MeasureSpeed(), 2, 0.1f);
    Girl().OnNotSneakPlayer();
    EXPECT_NEAR(MeasureSpeed(), 7, 0.15f);
}

TEST_F(RunningTest, AHipBumpFromAStandstillEndsStandingOrDeadButNeverInTheFinishRun) {
    StartOn();
    Bump(false);
    RunFor(1);
    EXPECT_EQ(State(), "IdleState");
    Bump(true);
    RunFor(1);
    EXPECT_EQ(State(), "DeadState");
}

TEST_F(RunningTest, TurnsAndJumpsCopeWithTheirExtremes) {
    StartOn();
    Object& root = *Object::Create("Turning");
    // The target lies half a turn away, where no direction of turning is the shorter one, so a
    // turn could get stuck at the start.
    for (int i = 0; i < 100; ++i) TurnTowards(root, BACK, 0.1f);
    EXPECT_THAT(root.Forward(), IsNear(BACK, 0.05f));

    PureAnimation playback(Girl());
    std::vector<float> progress;
    // With a length of zero, a share found by dividing by the length would not be a number. The
    // callback has to come exactly once, with the full share.
    playback.Play(0, [&](float share) {
        progress.push_back(share);
        return std::nullopt;
    });
    RunFor(0.2);
    EXPECT_THAT(progress, testing::ElementsAre(testing::FloatNear(1, 0.001f)));
}

TEST_F(RunningTest, TheCameraHasAnEntryForEveryKey) {
    OpenRoadWith("");
    const CameraController& camera = *ShimraManager::GameManager::Instance()->CameraFollow();
    // Relies on DroneMovement being the last key: one added after it would not be checked.
    for (int key = 0; key <= static_cast<int>(PlayerStates::DroneMovement); ++key) {
        EXPECT_TRUE(camera.GetState(static_cast<PlayerStates>(key))) << EnumName(static_cast<PlayerStates>(key));
    }
}

TEST_F(RunningTest, ACameraKeyWithoutAnEntryKeepsTheFramingAndIsLoggedOnce) {
    // Holds an entry for None alone, so JumpEnd has nothing to switch to and the tilt has to stay
    // at 10. It is written before the road opens, so that the scene starts with it.
    WriteAsset("settings/camera.yaml",
               "type: GameCameraSettings\n_cameraStateSettings: [{statePosition: None, tInt: 10, zoomFolowing: 1}]");
    OpenRoadWith("");
    CameraController& camera = *ShimraManager::GameManager::Instance()->CameraFollow();
    camera.SwitchState(PlayerStates::JumpEnd);
    camera.SwitchState(PlayerStates::JumpEnd);
    RunFor(3);
    EXPECT_NEAR(camera.Recompreser()->tilt, 10, 0.01f);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("JumpEnd")));
}

TEST_F(RunningTest, TheCameraFollowsHerStatesAndWhatTheyAskFor) {
    // Each entry has its own tilt, so the number read tells which entry is in use. The speed is
    // high enough to arrive within the 0.2 seconds that the lambda below waits, which allows exact
    // comparisons.
    WriteAsset("settings/camera.yaml", R"(
type: GameCameraSettings
_cameraStateSettings:
  - {statePosition: None, tInt: 10, speedTInt: 50}
  - {statePosition: IdleState, tInt: 15, speedTInt: 50}
  - {statePosition: PhysicsMovement, tInt: 20, speedTInt: 50}
  - {statePosition: JumpEnd, tInt: 30, speedTInt: 50}
)");
    StartOn();
    CameraController& camera = *ShimraManager::GameManager::Instance()->CameraFollow();
    const auto tilt = [&] {
        RunFor(0.2);
        return camera.Recompreser()->tilt;
    };
    // She stands here, yet the camera is still at the 10 of None and not at the 15 of IdleState.
    EXPECT_EQ(tilt(), 10);
    camera.SwitchState(PlayerStates::JumpEnd);
    EXPECT_EQ(tilt(), 30);

    Press(MIDDLE);
    EXPECT_EQ(tilt(), 20);
    // Asking again for what is current keeps easing towards the entry, whatever it holds now.
    camera.GetState(PlayerStates::PhysicsMovement)->SetTInt(25);
    camera.SwitchState(PlayerStates::PhysicsMovement);
    EXPECT_EQ(tilt(), 25);
    // With no speed the tilt stays at 25 although the entry now asks for 40, so the speed too is
    // read from the entry while easing.
    camera.GetState(PlayerStates::PhysicsMovement)->SetSpeedTInt(0);
    camera.GetState(PlayerStates::PhysicsMovement)->SetTInt(40);
    EXPECT_EQ(tilt(), 25);
}

}  // namespace
