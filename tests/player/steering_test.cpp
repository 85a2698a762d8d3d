#include "engine/input/pointer.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect.h"
#include "foundation/settings/player_settings.h"
#include "foundation/startup/game_manager.h"
#include "player/input/touch_input.h"
#include "player/states/player_system.h"
#include "sdk/crosspromo/banner_view.h"
#include "support/play_test.h"

using namespace engine;

namespace {

/// A thumb's sideways path: seconds from the press, and pixels from where it went down. Between two samples it moves
/// evenly.
struct Sample {
    double seconds;
    float x;
};
using Path = std::vector<Sample>;

/// A real steer to the right: slow to start, quick in the middle, and settling onto its new place.
const Path STEER{{0, 0},    {0.05, 1.5},  {0.1, 5},  {0.15, 11},   {0.2, 19}, {0.25, 28},
                 {0.3, 38}, {0.35, 46.5}, {0.4, 53}, {0.45, 57.5}, {0.5, 60}, {0.7, 60}};

/// Where the finger is along the path at this time.
float FingerAt(const Path& path, double seconds) {
    const auto after = std::ranges::find_if(path, [seconds](const Sample& sample) { return sample.seconds > seconds; });
    if (after == path.begin()) return path.front().x;
    if (after == path.end()) return path.back().x;
    const Sample& before = *std::prev(after);
    const double share = (seconds - before.seconds) / (after->seconds - before.seconds);
    return before.x + static_cast<float>(share) * (after->x - before.x);
}

/// A flick, and a slow drag and a brisk steer that are no flicks.
const Path FLICK{{0, 0}, {0.06, 120}, {0.3, 120}};
const Path SLOW_DRAG{{0, 0}, {0.25, 120}, {0.5, 120}};
const Path BRISK_STEER{{0, 0}, {0.2, 140}, {0.45, 140}};

Path Mirrored(Path path) {
    for (Sample& sample : path) sample.x = -sample.x;
    return path;
}

/// A quick steer whose finger lifts with its last movement.
const Path STEER_AND_LIFT{{0, 0}, {0.15, 60}};

/// How the game sees the finger: frames a second, and how often its place is reported, every frame when 0.
struct Rate {
    int frames;
    int reports = 0;
};

std::ostream& operator<<(std::ostream& out, Rate rate) {
    out << rate.frames << " fps";
    if (rate.reports != 0) out << ", " << rate.reports << " reports a second";
    return out;
}

constexpr std::array FRAME_RATES{20, 30, 60, 144};
/// Phones draw from 15 to 144 frames a second, and many report the finger 60 times a second whatever they draw.
const std::array RATES{Rate{15},  Rate{20},     Rate{24},      Rate{30},     Rate{60},
                       Rate{144}, Rate{90, 60}, Rate{120, 60}, Rate{144, 60}};
/// Where in a frame a gesture starts.
constexpr int PHASES = 10;

class SteeringTest : public PlayTest {
protected:
    /// Leaves her running straight, with the finger held in the middle of the screen.
    void StartRunning() {
        OpenRoadWith("");
        ASSERT_TRUE(bot.StartRun());
        Press(MIDDLE);
        RunFor(0.5);
        ASSERT_TRUE(Pointer::IsDown());
    }

    /// Moves the held finger along the path, from `phase` of a frame, or of the time between two reports when that is
    /// longer, after the frame just drawn, and gives the last of it time to land. A finger that `lifts` is let go with
    /// its last movement.
    void Play(const Path& path, Rate rate, double phase = 0, bool lifts = false) {
        const double frame = 1.0 / rate.frames;
        const double start = phase * (rate.reports != 0 ? std::max(frame, 1.0 / rate.reports) : frame);
        const Vec2 from = Pointer::Position();
        // The finger's place at a frame is the one last reported.
        const auto reported = [&](double now) {
            return rate.reports == 0 ? now : std::floor(now * rate.reports + 1e-9) / rate.reports;
        };
        for (double now = frame;; now += frame) {
            const double seconds = reported(now) - start;
            const Vec2 at = from + Vec2{FingerAt(path, seconds), 0};
            const bool isLast = seconds >= path.back().seconds;
            if (isLast && lifts) {
                Pointer::Release(at);
            } else {
                Pointer::Move(at);
            }
            StepOnce(frame);
            if (isLast) break;
        }
        for (int frames = 0; frames < 6; ++frames) StepOnce(frame);
    }

    /// Metres she moves sideways for the path at this rate.
    float SidewaysFor(const Path& path, Rate rate, bool lifts = false) {
        const float from = GirlPosition().x;
        Play(path, rate, 0, lifts);
        return GirlPosition().x - from;
    }

    /// How many flicks the path makes at this rate when it starts so far into a frame.
    int FlicksIn(const Path& path, Rate rate, double phase = 0) {
        int flicks = 0;
        TouchInput& touch = *Scenes::Find<TouchInput>();
        const HandlerId heard = touch.SwipeEnd.Add([&flicks](float) { ++flicks; });
        Play(path, rate, phase);
        touch.SwipeEnd.Remove(heard);
        return flicks;
    }

    static constexpr Vec2 MIDDLE{540, 900};
};

/// Metres that the steer takes her, as players know it at 60 frames a second.
constexpr float STEER_AS_PLAYED = 0.3825f;
constexpr float TOLERANCE = 0.05f;

class AtFrameRate : public SteeringTest, public testing::WithParamInterface<int> {};

TEST_P(AtFrameRate, ADragSteersAsAtSixtyFramesASecond) {
    StartRunning();
    EXPECT_NEAR(SidewaysFor(STEER, {GetParam()}), STEER_AS_PLAYED, STEER_AS_PLAYED * TOLERANCE);
}

TEST_P(AtFrameRate, ASteerThatEndsInALiftTakesHerAsFarAsAHeldOne) {
    StartRunning();
    EXPECT_NEAR(SidewaysFor(STEER_AND_LIFT, {GetParam()}, true), STEER_AS_PLAYED, STEER_AS_PLAYED * TOLERANCE);
    EXPECT_EQ(Scenes::Find<PlayerSystem>()->GetCurrentState()->Name(), "IdleState");
}

INSTANTIATE_TEST_SUITE_P(Steering, AtFrameRate, testing::ValuesIn(FRAME_RATES));

struct Gesture {
    const char* name;
    const Path* path;
    int flicks;
};

std::ostream& operator<<(std::ostream& out, const Gesture& gesture) {
    return out << gesture.name;
}

const std::array GESTURES{Gesture{"Flick", &FLICK, 1}, Gesture{"SlowDrag", &SLOW_DRAG, 0},
                          Gesture{"BriskSteer", &BRISK_STEER, 0}};

/// Flicks as players know them at 60 frames a second: short and quick ones count, long brisk drags don't.
const Path SHORT_FLICK{{0, 0}, {0.033, 50}, {0.3, 50}};
const Path QUICK_FLICK{{0, 0}, {0.03, 80}, {0.3, 80}};
const Path LONG_BRISK_DRAG{{0, 0}, {0.2, 200}, {0.45, 200}};
const std::array AS_PLAYED{Gesture{"ShortFlick", &SHORT_FLICK, 1}, Gesture{"QuickFlick", &QUICK_FLICK, 1},
                           Gesture{"LongBriskDrag", &LONG_BRISK_DRAG, 0}};

class Flicks : public SteeringTest, public testing::WithParamInterface<std::tuple<Gesture, Rate>> {};

TEST_P(Flicks, AreHeardWhereverTheyStartInAFrameAndNothingElseIs) {
    const auto& [gesture, rate] = GetParam();
    StartRunning();
    for (int phase = 0; phase < PHASES; ++phase) {
        SCOPED_TRACE(testing::Message() << "starting " << phase << "/" << PHASES << " into a frame");
        // To the right and back to the left in turn, so that she stays on the road.
        const Path path = phase % 2 == 0 ? *gesture.path : Mirrored(*gesture.path);
        EXPECT_EQ(FlicksIn(path, rate, static_cast<double>(phase) / PHASES), gesture.flicks);
    }
}

std::string CaseName(const testing::TestParamInfo<Flicks::ParamType>& info) {
    const auto& [gesture, rate] = info.param;
    const std::string reports = rate.reports != 0 ? "Reported" + std::to_string(rate.reports) : "";
    return std::string(gesture.name) + "At" + std::to_string(rate.frames) + "Fps" + reports;
}

INSTANTIATE_TEST_SUITE_P(Steering, Flicks, testing::Combine(testing::ValuesIn(GESTURES), testing::ValuesIn(RATES)),
                         CaseName);
INSTANTIATE_TEST_SUITE_P(AsPlayed, Flicks, testing::Combine(testing::ValuesIn(AS_PLAYED), testing::Values(Rate{60})),
                         CaseName);

// Gestures frame by frame, where the rules could be fooled: each case says how many flicks a player means.
TEST_F(SteeringTest, AFlickIsToldFromWhatTheFramesShow) {
    using Finger = std::function<void(float)>;
    const auto at = [](float x) { return MIDDLE + Vec2{x, 0}; };
    const Finger down = [&](float x) { Pointer::Press(at(x)); };
    const Finger move = [&](float x) { Pointer::Move(at(x)); };
    const Finger up = [&](float x) { Pointer::Release(at(x)); };
    struct Step {
        double seconds;
        float x;
        const Finger* finger = nullptr;  ///< Moves it when not set.
    };
    const double at15 = 1.0 / 15;
    const double at60 = 1.0 / 60;
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int flicks;
    };
    // The finger goes on at 500 px/s while one frame takes 0.2 s.
    std::vector<Step> stalled;
    double since = 0;
    for (int frame = 1; frame <= 12; ++frame) {
        const double seconds = frame == 6 ? 0.2 : at60;
        since += seconds;
        stalled.push_back({seconds, static_cast<float>(500 * since)});
    }
    for (const Case& each : {
             Case{"two flicks at 15 frames a second that each end in a lift",
                  {{0.3, 0, &up},
                   {at15, 0, &down},
                   {at15, 120, &up},
                   {0.3, 120, &up},
                   {at15, 120, &down},
                   {at15, 0, &up},
                   {0.3, 0, &up}},
                  2},
             Case{"a steer at 500 px/s across a frame that stalled", stalled, 0},
             Case{"a flick at 60 frames a second from a finger drifting a pixel at a time",
                  {{at60, 1}, {at60, 1}, {at60, 2}, {at60, 2}, {at60, 27}, {at60, 52}, {at60, 52}},
                  1},
             Case{"a steer at 700 px/s at 15 frames a second straight from the press",
                  {{0.3, 0, &up}, {at15, 0, &down}, {at15, 80}, {at15, 127}, {at15, 140}, {0.3, 140}},
                  0},
         }) {
        SCOPED_TRACE(each.name);
        StartRunning();
        int flicks = 0;
        TouchInput& touch = *Scenes::Find<TouchInput>();
        const HandlerId heard = touch.SwipeEnd.Add([&flicks](float) { ++flicks; });
        for (const Step& step : each.steps) {
            (step.finger ? *step.finger : move)(step.x);
            StepOnce(step.seconds);
        }
        touch.SwipeEnd.Remove(heard);
        EXPECT_EQ(flicks, each.flicks);
    }
}

TEST_F(SteeringTest, TheDragOfAFrameMovesHerInTheVeryNextStep) {
    StartRunning();
    // One physics step a frame from here on.
    StepOnce(Time::STEP);
    const float from = Girl().GetRigitbody().Position().x;
    Pointer::Move(MIDDLE + Vec2{30, 0});
    StepOnce(Time::STEP);
    EXPECT_EQ(Girl().GetRigitbody().Position().x, from) << "the step came before the frame read the drag";
    StepOnce(Time::STEP);
    const float moved = Girl().GetRigitbody().Position().x - from;
    EXPECT_GT(moved, 0);
    StepOnce(Time::STEP);
    EXPECT_FLOAT_EQ(Girl().GetRigitbody().Position().x - from, moved);
}

TEST_F(SteeringTest, AFingerThatStraysOverTheBannerStopsSteeringAndGoesOnFromWhereItComesBack) {
    StartRunning();
    const auto banner = [] { return Scenes::Find<MorvaneSDK::CrossPromoBannerView>(); };
    ASSERT_TRUE(RunUntil([&] { return bool(banner()); }, 5));
    const Ref<Object> strip = banner()->Owner().GetInChildren<Button>()->Owner();
    const Vec2 onBanner = strip->Get<Rect>()->ScreenCenter();
    ASSERT_EQ(TapTargetAt(onBanner), strip);

    // 40 pixels to the right, down onto the banner, across it, back up and 40 more.
    const float start = GirlPosition().x;
    DragTo(MIDDLE + Vec2{40, 0}, 10);
    DragTo({MIDDLE.x + 40, onBanner.y}, 10);
    DragTo({MIDDLE.x + 440, onBanner.y}, 10);
    DragTo(MIDDLE + Vec2{440, 0}, 10);
    DragTo(MIDDLE + Vec2{480, 0}, 10);
    RunFor(0.3);
    const float steered = GirlPosition().x - start;
    const float offTheBanner = 80 * Time::STEP * ShimraManager::GameManager::Instance()->PlayerSettings()->SpeedSide();
    EXPECT_LE(steered, offTheBanner);
    EXPECT_GT(steered, 0.8f * offTheBanner);
}

}  // namespace
