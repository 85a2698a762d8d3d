#include "engine/animation/animator.h"
#include "journeys/obstacle_track.h"
#include "player/states/idle_state.h"

using namespace engine;
using testing::Each;
using testing::ElementsAre;
using testing::Eq;

namespace {

class DeathTest : public ObstacleTrack {
protected:
    /// Counts the losses from here on, and notes when she dies.
    void CountLosses() {
        GameEvents::OnGameLose.Add([this] { ++losses; });
        Girl().OnDeadPlayer.Add([this] { diedAt = Time::Now(); });
        Machine().OnStateChanged.Add([this](BaseState& state) {
            if (state.Name() != "DeadState" || deadStateAt) return;
            deadStateAt = Time::Now();
            diedIn = State();
        });
    }

    /// Plays until the lose screen shows, and on for a while in case a second loss follows.
    void PlayToTheLoseScreen() {
        EXPECT_TRUE(Play([] { return HasLost(); }))
            << "Stuck in " << State() << " at " << testing::PrintToString(GirlPosition());
        RunFor(2);
        if (const char* folder = std::getenv("SHIMRA_SHOTS")) {
            std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
            std::ranges::replace(test, '/', '-');
            Screenshot(fmt::format("{}/{}-lost.png", folder, test));
        }
    }

    static std::string GirlClip() { return Girl().GetInChildren<Animator>()->StateName(); }

    int losses = 0;
    std::optional<float> diedAt;
    std::optional<float> deadStateAt;
    std::string diedIn;  ///< What she was doing when she was taken to `DeadState`.

    /// The states that she has entered since `DeadState`, which must be no other.
    std::vector<std::string> StatesSinceDeath() const { return {std::ranges::find(states, "DeadState"), states.end()}; }
};

struct DeathIn {
    const char* state;  ///< Where she is when she dies.
    const char* obstacle;
    int tiles;
    int size;
    std::optional<float> line;  ///< The x that she holds; none to play well.
    float height = 0;
    bool fingerUp = false;
};

void PrintTo(const DeathIn& death, std::ostream* out) {
    *out << death.state << " on " << death.obstacle;
}

constexpr std::optional<float> SKILFULLY;

// Every state that she can be in on the track. `UsualJumpState` is never made current, and the finish has its own.
// clang-format off
const DeathIn DEATHS[] = {
    {"IdleState",          "sneak",      2, 8,  SKILFULLY, 0,    true},
    {"PhysicsMovement",    "sneak",      2, 8,  SKILFULLY},
    {"FallMovementState",  "gap_jump",   2, 9,  0},
    {"DeadState",          "hurdle",     1, 5,  -1.2f},
    {"JumpState",          "hurdle",     1, 4,  -1.2f},
    {"HoleJumpState",      "hole",       1, 4,  0.4f},
    {"HoleGetStack",       "hole",       1, 15, 0.4f},
    {"BeamMovement",       "beam",       3, 8,  SKILFULLY},
    {"PhysicsJumpCurve",   "trampoline", 2, 30, 1.8f},
    {"StandUpState",       "iron_gate",  1, 10, 0},
    {"FightEnemyState",    "rival",      1, 9,  0},
    {"WallPunchState",     "brick_wall", 1, 9,  0},
    {"BeamRotateMovement", "rollers",    5, 1,  SKILFULLY},
    {"SlideMovement",      "chute",      8, 10, SKILFULLY, 7.2f},
    {"DroneMovement",      "drone",      5, 6,  SKILFULLY},
};
// clang-format on

class DeathInEveryStateTest : public DeathTest, public testing::WithParamInterface<DeathIn> {};

// A trip kills her in whatever state she is; each must end the run with one loss.
TEST_P(DeathInEveryStateTest, EndsTheRunWithOneLoss) {
    const DeathIn& death = GetParam();
    Approach(death.obstacle, death.tiles, death.size, death.height);
    if (death.line) RunAlong(*death.line);
    if (death.fingerUp) LiftFinger();
    ASSERT_TRUE(PlayInto(death.state));
    CountLosses();

    states.clear();
    Girl().HealthSystem().OnCriticalDamage();
    PlayToTheLoseScreen();
    EXPECT_EQ(losses, 1);
    EXPECT_THAT(states, Each(Eq("DeadState")));
    EXPECT_EQ(State(), "DeadState");
}

INSTANTIATE_TEST_SUITE_P(Deaths, DeathInEveryStateTest, testing::ValuesIn(DEATHS),
                         [](const auto& each) { return std::string(each.param.state); });

using DeathsTest = DeathTest;

TEST_F(DeathsTest, ALethalBumpInATrampolineFlightLosesTheRun) {
    // The rival stands where she comes down, and is far too big for her.
    Approach("trampoline", 2, 30, 0, "  - {template: obstacles/parts/rival, position: [0, 0, 22.0], with: {size: 40}}");
    RunAlong(0);
    ASSERT_TRUE(PlayInto("PhysicsJumpCurve"));
    CountLosses();
    PlayToTheLoseScreen();
    ASSERT_TRUE(diedAt);
    EXPECT_EQ(losses, 1);
    EXPECT_EQ(diedIn, "FightEnemyState");
    EXPECT_THAT(StatesSinceDeath(), ElementsAre("DeadState"));
}

class FinishRunDeathTest : public DeathTest, public testing::WithParamInterface<bool> {};

TEST_P(FinishRunDeathTest, ALethalBumpStandsHerUpAndTurnsHerBeforeSheDies) {
    WriteAsset("levels/level_01.yaml",
               "template: track/level\nwith: {finish: [0, 0, 3.97]}\n"
               "children: [{template: obstacles/rival, position: [0, 0, 12], with: {size: 40}}]\n");
    OpenLevelAfter(0);
    Girl().HealthSystem().Heal(10);
    ASSERT_TRUE(bot.StartRun());
    if (GetParam()) {
        // Stood still in mid-air, as a bump that ends in a flight leaves her: her fall starts, and stays behind.
        Girl().Owner().SetPosition(GirlPosition() + UP * 6.0f);
        Machine().SwitchState<IdleState>();
        ASSERT_EQ(State(), "IdleState");
        LiftFinger();
        PlayFor(1.5);
        ASSERT_EQ(State(), "IdleState");
    }
    Machine().OnStateChanged.Add([this](BaseState& state) { states.push_back(state.Name()); });
    RunAlong(0);
    CountLosses();

    ASSERT_TRUE(Play([this] { return diedAt.has_value(); }));
    EXPECT_EQ(State(), "FightEnemyState");
    RunFor(0.2);
    EXPECT_EQ(GirlClip(), "StandUp");
    ASSERT_TRUE(RunUntil([this] { return deadStateAt.has_value(); }, 2));
    EXPECT_NEAR(*deadStateAt - *diedAt, 0.6f, 0.05f);
    RunFor(1.5);
    EXPECT_NEAR(Girl().RootPlayer().Forward().z, -1, 0.05f);
    // After the start of the finish run a death loses nothing.
    RunFor(3);
    EXPECT_EQ(losses, 0);
    EXPECT_FALSE(HasLost());
}

INSTANTIATE_TEST_SUITE_P(Deaths, FinishRunDeathTest, testing::Bool(),
                         [](const auto& each) { return each.param ? "AfterAStopInMidAir" : "Running"; });

}  // namespace
