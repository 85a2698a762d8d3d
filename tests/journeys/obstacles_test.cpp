/*
 * Sends girls of chosen sizes at one obstacle at a time and checks how they come out: their size,
 * the states they went through, or the loss. ObstacleTrack builds the level in Approach and
 * records each state entered after the run has begun, which the checks on states rely on.
 * CrossingTest covers the plain outcomes from a table, KnockTest the walls that throw her back,
 * and the single tests below look at moments within an obstacle. Distances given to PlayTo count
 * from the obstacle's pivot, while GirlPosition is in world units.
 */
#include "engine/audio/sound_source.h"
#include "journeys/obstacle_track.h"
#include "runner/obstacles/rides/fans.h"

using namespace engine;
using testing::Contains;
using testing::Not;

namespace {

// Far below the sizes expected here, which go down to -2, so a loss can't be mistaken for a very
// thin girl.
constexpr int LOST = -100;
// An empty line means that RunAlong is not called and the bot keeps the steering it has.
constexpr std::optional<float> SKILFULLY;

struct Crossing {
    // Also the name of the template under obstacles/, so a row needs an asset of that name.
    const char* obstacle;
    // Decides where the obstacle is taken to end: with 1 tile at (2 + 0.5) * TILE = 19.85. Passing
    // means running on more than one unit beyond that.
    int tiles;
    int size;
    std::optional<float> line;  ///< The x that she holds, whatever comes.
    const char* state;          ///< One that she must go through; empty if she must simply keep running.
    int sizeAfter;
};

// clang-format off
const Crossing CROSSINGS[] = {
    {"iron_wall",       1, 10, SKILFULLY, "",                   10},
    {"iron_gate",       1, 11, 0,         "",                   11},
    {"iron_gate",       1, 10, 0,         "StandUpState",       1},
    {"cheese_wall",     1, 6,  -1.2f,     "",                   6},
    {"spinner",         1, 20, SKILFULLY, "",                   20},
    {"spinner",         1, 21, -1.2f,     "",                   21},
    {"gates",           1, 5,  SKILFULLY, "",                   8},
    {"gates",           1, 5,  1.2f,      "",                   2},
    {"glass",           2, 11, SKILFULLY, "",                   11},
    {"glass",           2, 12, 0,         "FallMovementState",  LOST},
    {"glass_bridge",    2, 12, SKILFULLY, "",                   12},
    {"hurdle",          1, 4,  -1.2f,     "JumpState",          4},
    {"hurdle",          1, 5,  -1.2f,     "DeadState",          LOST},
    {"hurdle",          1, 5,  SKILFULLY, "",                   5},
    {"hole",            1, 4,  0.4f,      "HoleJumpState",      4},
    {"hole",            1, 15, 0.4f,      "HoleGetStack",       LOST},
    {"hole",            1, 5,  SKILFULLY, "",                   5},
    {"gap_jump",        2, 8,  SKILFULLY, "JumpState",          8},
    {"gap_jump",        2, 9,  0,         "FallMovementState",  LOST},
    {"gap_jump_bridge", 2, 9,  SKILFULLY, "",                   9},
    {"trampoline",      2, 30, 1.8f,      "PhysicsJumpCurve",   30},
    {"trampolines",     4, 5,  SKILFULLY, "PhysicsJumpCurve",   3},
    {"trampolines",     4, 5,  1.2f,      "FallMovementState",  LOST},
    {"floor_fan",       2, 2,  SKILFULLY, "PhysicsJumpCurve",   1},
    {"floor_fan",       2, 3,  SKILFULLY, "PhysicsJumpCurve",   3},
    {"floor_fan",       2, 12, SKILFULLY, "PhysicsJumpCurve",   12},
    {"floor_fan",       2, 13, SKILFULLY, "",                   13},
    {"fan_ledge",       2, 0,  SKILFULLY, "",                   0},
    {"beam",            3, 8,  SKILFULLY, "BeamMovement",       8},
    {"rollers",         5, 1,  SKILFULLY, "BeamRotateMovement", 1},
    {"rollers",         5, 0,  SKILFULLY, "FallMovementState", LOST},
    {"rollers",         5, 9,  0,         "BeamRotateMovement", LOST},
    {"drone",           5, 6,  SKILFULLY, "DroneMovement",      6},
    {"drone",           5, 30, -1.8f,     "DroneMovement",      30},
    {"treadmill",       2, 8,  SKILFULLY, "",                   6},
    {"sneak",           2, 8,  SKILFULLY, "",                   8},
    {"vertical_wall",   3, 8,  SKILFULLY, "",                   8},
    {"platforms",       3, 8,  SKILFULLY, "",                   8},
    {"platforms",       3, 8,  1.8f,      "FallMovementState",  LOST},
};
// clang-format on

class CrossingTest : public ObstacleTrack, public testing::WithParamInterface<Crossing> {};

TEST_P(CrossingTest, Ends) {
    const Crossing& crossing = GetParam();
    Approach(crossing.obstacle, crossing.tiles, crossing.size);
    // The test is whether a line is given, not its value, so a line of 0 is held too.
    if (crossing.line) RunAlong(*crossing.line);

    // Passes plays the run to its end and must come first. The size is read only if she got
    // through.
    EXPECT_EQ(Passes() ? Size() : LOST, crossing.sizeAfter);
    // Looks at the first character, so an empty string means that no special state is expected.
    if (*crossing.state) {
        EXPECT_THAT(states, Contains(crossing.state));
    } else {
        // Stricter than having no expectation: one jump, fall or knock on the way fails the row.
        EXPECT_THAT(states, testing::Each(testing::AnyOf("PhysicsMovement", "IdleState")));
    }
}

// Names must be unique, so an obstacle may appear with the same size only once with a line and
// once without. Size 5 at the hurdle gives hurdle_5_headlong and hurdle_5_skilfully.
INSTANTIATE_TEST_SUITE_P(Obstacles, CrossingTest, testing::ValuesIn(CROSSINGS), [](const auto& each) {
    return fmt::format("{}_{}_{}", each.param.obstacle, each.param.size, each.param.line ? "headlong" : "skilfully");
});

using ObstaclesTest = ObstacleTrack;

bool IsSounding(std::string_view key) {
    // The object of a sound source bears the sound's key as its name. One that exists but has
    // stopped doesn't count.
    return std::ranges::any_of(Scenes::FindAll<SoundSource>(), [&](const Ref<SoundSource>& source) {
        return source->Owner().Name() == key && source->IsPlaying();
    });
}

class KnockTest : public ObstacleTrack, public testing::WithParamInterface<std::pair<const char*, int>> {};

// Holds a line into the obstacle until she is knocked, then hands the steering back to the bot so
// that she can get past at the second try.
TEST_P(KnockTest, ThrowsHerOnceAndGivesControlBack) {
    const auto [obstacle, size] = GetParam();
    Approach(obstacle, 1, size);
    RunAlong(-1.2f);
    ASSERT_TRUE(PlayInto("StandUpState"));
    // Noted as the knock begins, to measure how far back she is once she runs again.
    const float hitAt = GirlPosition().z;
    bot.steeringSkills = bot::AllSteeringSkills();
    ASSERT_TRUE(PlayInto("PhysicsMovement"));
    EXPECT_LT(GirlPosition().z, hitAt - 2);
    EXPECT_TRUE(Passes());
    // A knock costs 9, but size doesn't fall below -2: 10 becomes 1, while 5 would become -4 and
    // stops at -2. A second knock would take the first girl from 1 to -2, so this also shows that
    // she was hit once.
    EXPECT_EQ(Size(), std::max(size - 9, -2));
}

// The cheese wall at 5 and the spinner at 20 are one size below those that the table sends through
// on the same line.
INSTANTIATE_TEST_SUITE_P(Obstacles, KnockTest,
                         testing::Values(std::pair{"iron_wall", 10}, std::pair{"cheese_wall", 5},
                                         std::pair{"spinner", 20}),
                         [](const auto& each) { return each.param.first; });

TEST_F(ObstaclesTest, ShrinkingBehindABrokenWallKnocksNobody) {
    Approach("iron_gate", 1, 11);
    ASSERT_TRUE(Passes());
    // The gate stops a girl of size 10 and lets 11 through. She drops to 6 just behind it, and the
    // broken wall must not judge her again.
    Girl().DamagePlayer(5);
    PlayFor(0.5);
    EXPECT_THAT(states, Not(Contains("StandUpState")));
    EXPECT_EQ(Size(), 6);
}

TEST_F(ObstaclesTest, WithTheFingerUpSheFallsOffTheBeamAtFiftyDegrees) {
    Approach("beam", 3, 5);
    // Steering to one side brings her onto the beam off balance, and with the finger up nothing
    // corrects the tilt.
    RunAlong(1.8f);
    ASSERT_TRUE(PlayInto("BeamMovement"));
    LiftFinger();
    ASSERT_TRUE(PlayInto("FallMovementState"));
    // DeltaAngle gives the shortest turn, so a tilt stored as 309.4 degrees counts as 50.6 like
    // one to the other side.
    EXPECT_NEAR(std::abs(DeltaAngle(0, Girl().RootPlayer().Euler().z)), 50.6f, 0.6f);
    EXPECT_NEAR(GirlPosition().x, 0, 0.05f);
    EXPECT_FALSE(Passes());
}

TEST_F(ObstaclesTest, ATreadmillWearsHerDownAndCarriesHerBack) {
    Approach("treadmill", 2, 8);
    ASSERT_TRUE(Play([] { return Size() == 7; }));
    // Timed from one loss of size to the next, so the moment at which she stepped on doesn't
    // matter.
    const float since = Time::Now();
    ASSERT_TRUE(Play([] { return Size() == 6; }));
    EXPECT_NEAR(Time::Now() - since, 1.5f, 0.05f);

    LiftFinger();
    ASSERT_TRUE(PlayInto("IdleState"));
    EXPECT_NEAR(GirlPosition().z, PIVOT - 2, 0.2f);
}

TEST_F(ObstaclesTest, TheChuteTakesHerDownAndWearsHer) {
    Approach("chute", 8, 10, 7.2f);
    // The chute comes down from 7.2, and 24 units past the pivot she is halfway, at 3.6.
    ASSERT_TRUE(PlayTo(24));
    EXPECT_EQ(State(), "SlideMovement");
    EXPECT_NEAR(GirlPosition().y, 3.6f, 0.15f);
    EXPECT_TRUE(Passes());
    EXPECT_EQ(Size(), 8);
}

TEST_F(ObstaclesTest, TheChuteNeedsNoFinger) {
    Approach("chute", 8, 10, 7.2f);
    ASSERT_TRUE(PlayInto("SlideMovement"));
    LiftFinger();
    ASSERT_TRUE(PlayInto("IdleState"));
    // She slides on with the finger up and comes to rest within the last tile: 8 tiles end 7.5 *
    // 7.940776 = 59.6 past the pivot.
    EXPECT_THAT(GirlPosition(), IsNear(Vec3(0, 0, PIVOT + 56), 0.3f));
}

TEST_F(ObstaclesTest, AVerticalWallKeepsHerOnHerSide) {
    Approach("vertical_wall", 3, 5);
    RunAlong(1.4f);
    ASSERT_TRUE(PlayTo(2));
    // From here she steers for the other side of the road, but the wall stops her at x = 1.98.
    RunAlong(-1.8f);
    ASSERT_TRUE(PlayTo(6));
    EXPECT_NEAR(GirlPosition().x, 1.98f, 0.01f);
    bot.steeringSkills = {[](bot::Steering& steering) { steering.Drag(8); }};
    ASSERT_TRUE(PlayTo(12));
    EXPECT_GT(GirlPosition().x, 3);
    EXPECT_TRUE(Passes());
    // Beside the wall she could get beyond x = 3. Once past it she has to be back within the road.
    EXPECT_LE(GirlPosition().x, 1.81f);
}

TEST_F(ObstaclesTest, OverlappingFansBlowUntilSheHasLeftTheLast) {
    OpenRoadWith(
        "  - {template: obstacles/fan_right, position: [0, 0, 12], with: {floor: false}}\n"
        "  - {template: obstacles/fan_left, position: [0, 0, 17], with: {floor: false}}\n");
    // Without steering, sideways movement can come only from the wind.
    bot.steeringSkills.clear();
    ASSERT_TRUE(bot.StartRun());
    ASSERT_TRUE(Play([] { return GirlPosition().z > 13.5f; }));
    EXPECT_LT(GirlPosition().x, -1);
    ASSERT_TRUE(Play([] { return GirlPosition().z > 21; }));
    // The second fan pushes the other way, so she crosses from below -1 to above 0.8.
    EXPECT_GT(GirlPosition().x, 0.8f);
    EXPECT_FALSE(Girl().Get<WindImpact>());
}

TEST_F(ObstaclesTest, UnansweredTheWindBlowsHerOffTheLedge) {
    Approach("fan_ledge", 2, 0);
    bot.steeringSkills.clear();
    EXPECT_FALSE(Passes());
}

TEST_F(ObstaclesTest, APlatformCarriesHerWhileSheStands) {
    Approach("platforms", 3, 5);
    ASSERT_TRUE(PlayTo(2.5f));
    LiftFinger();
    // A single value fills both parts, so least and greatest x start from where she stands.
    Vec2 reach{GirlPosition().x};
    for (int i = 0; i < 10; ++i) {
        PlayFor(0.5);
        reach = {std::min(reach.x, GirlPosition().x), std::max(reach.y, GirlPosition().x)};
    }
    EXPECT_GT(reach.y - reach.x, 2);
    EXPECT_EQ(State(), "IdleState");
}

TEST_F(ObstaclesTest, TheDroneHoversWithoutAFingerAndDropsHerWhenSheIsHit) {
    Approach("drone", 5, 5);
    ASSERT_TRUE(PlayTo(12));
    LiftFinger();
    // A moment to settle before the position is taken for the comparison.
    PlayFor(0.1);
    const Vec3 hovering = GirlPosition();
    PlayFor(1);
    EXPECT_THAT(GirlPosition(), IsNear(hovering, 0.01f));
    EXPECT_NEAR(hovering.y, 1.2f, 0.05f);

    Girl().PunchPlayer(FORWARD);
    // Checked without a step in between: the punch itself must give gravity back.
    EXPECT_TRUE(Girl().GetRigitbody().UsesGravity());
    EXPECT_FALSE(Passes());
}

TEST_F(ObstaclesTest, AnInterruptedJumpGivesGravityBack) {
    Approach("gap_jump", 2, 0);
    ASSERT_TRUE(PlayTo(4.5f));
    ASSERT_FALSE(Girl().GetRigitbody().UsesGravity());
    // Comes in the middle of the jump, while gravity is off, and the next check allows no step for
    // it to return.
    Girl().HealthSystem().OnCriticalDamage();
    EXPECT_TRUE(Girl().GetRigitbody().UsesGravity());
}

TEST_F(ObstaclesTest, AJumpWithoutDistanceOrSpeedLandsAtOnce) {
    Approach("sneak", 2, 0);
    ASSERT_TRUE(PlayInto("PhysicsMovement"));
    const Ref<Object> marker = Object::Create("Marker");
    // First no way to go at speed 8, then 5 units at speed 0. In both cases she must run again
    // after three steps, near where she was and not at the marker.
    for (const auto [distance, speed] : {std::pair{0.0f, 8.0f}, std::pair{5.0f, 0.0f}}) {
        const Vec3 from = GirlPosition();
        marker->SetPosition(from + FORWARD * distance);
        Girl().OnJumpPlayer({marker, marker, speed, JumpView::Jump});
        ASSERT_EQ(State(), "JumpState");
        Step(3);
        EXPECT_EQ(State(), "PhysicsMovement");
        EXPECT_THAT(GirlPosition(), IsNear(from, 0.5f));
    }
}

TEST_F(ObstaclesTest, AGirlWhoDiesWhereAFanDroppedHerStaysDead) {
    Approach("floor_fan", 2, 2);
    // The loss from 2 to 1 marks the moment at which the fan drops her. The deadly punch falls
    // right there, and landing must not set her running again.
    ASSERT_TRUE(Play([] { return Size() == 1; }));
    Girl().OnPunch({.PunchDirection = FORWARD, .IsDead = true});
    EXPECT_FALSE(Passes());
    EXPECT_EQ(State(), "DeadState");
}

TEST_F(ObstaclesTest, GlassWaitsForHerToCrackAndFallsSilentWithTheLevel) {
    Approach("glass", 2, 10);
    const auto tiltedPieces = [] {
        int count = 0;
        Scenes::Walk(Inactive::Skip, [&](Object& each) {
            // The comparison adds 1 for each piece tilted by more than 0.5, and returning true
            // lets the walk go on to the next object.
            count += each.Name() == "piece" && Angle(each.Up(), UP) > 0.5f;
            return true;
        });
        return count;
    };
    ASSERT_TRUE(PlayTo(-2));
    EXPECT_EQ(tiltedPieces(), 0);
    ASSERT_TRUE(PlayTo(3));
    EXPECT_GT(tiltedPieces(), 20);
    // The sound has to be heard before the restart, or the silence afterwards would prove nothing.
    ASSERT_TRUE(IsSounding("GLASS"));

    GameEvents::OnRestartGame();
    RunFor(1);
    EXPECT_FALSE(IsSounding("GLASS"));
}

TEST_F(ObstaclesTest, TheRollersFallSilentWithTheLevel) {
    Approach("rollers", 5, 5);
    ASSERT_TRUE(PlayInto("BeamRotateMovement"));
    ASSERT_TRUE(IsSounding("SPIN"));
    GameEvents::OnRestartGame();
    RunFor(1);
    EXPECT_FALSE(IsSounding("SPIN"));
}

}  // namespace
