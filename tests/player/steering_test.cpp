#include "engine/input/pointer.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect.h"
#include "foundation/settings/player_settings.h"
#include "foundation/startup/game_manager.h"
#include "player/input/touch_input.h"
#include "player/states/player_system.h"
#include "sdk/crosspromo/banner_view.h"
#include "support/finger.h"
#include "support/play_test.h"

using namespace engine;

namespace {

using Path = Finger::Path;
using Pace = Finger::Pace;

/// A sideways path: seconds from its start, and pixels to the right.
Path Sideways(std::initializer_list<std::pair<double, float>> points) {
    Path path;
    for (const auto& [seconds, x] : points) path.push_back({seconds, {x, 0}});
    return path;
}

Path Mirrored(Path path) {
    for (Finger::Point& point : path) point.offset = -point.offset;
    return path;
}

/// Where a gesture starts between two reports and two frames.
constexpr int PHASES = 10;
/// Frames can come as much as this share early or late.
constexpr double UNEVEN = 0.3;

std::string Named(const Pace& pace) {
    return fmt::format("{} fps{}, {} reports a second", pace.frames, pace.unevenness != 0 ? " uneven" : "",
                       pace.reports);
}

class SteeringTest : public PlayTest {
protected:
    /// Leaves her running on the spot, with the finger held in the middle of the screen: gestures only move her
    /// sideways, so that any number of them fit on the road.
    void StartRunning() {
        OpenRoadWith("");
        ASSERT_TRUE(bot.StartRun());
        // The run takes up its speed anew each time she stops.
        ShimraManager::GameManager::Instance()->PlayerSettings()->SetSpeedForward(0);
        Press(MIDDLE);
        RunFor(0.2);
        Release();
        RunFor(0.2);
        Press(MIDDLE);
        const float z = GirlPosition().z;
        RunFor(0.5);
        ASSERT_EQ(GirlPosition().z, z);
        ASSERT_TRUE(Pointer::IsDown());
    }

    /// Counts the flicks heard while it runs.
    int FlicksIn(const std::function<void()>& gesture) {
        int flicks = 0;
        TouchInput& touch = *Scenes::Find<TouchInput>();
        const HandlerId heard = touch.SwipeEnd.Add([&flicks](float) { ++flicks; });
        gesture();
        touch.SwipeEnd.Remove(heard);
        return flicks;
    }

    static constexpr Vec2 MIDDLE{540, 900};
};

// Flicks and steers as players make them: a flick is heard once, wherever it starts between the screen's reports and
// the frames, and a steer never, however fast the frames come.

struct Gesture {
    const char* name;
    Path path;
    bool isFlick;
};

const std::array GESTURES{
    Gesture{"50 px in 33 ms", Sideways({{0, 0}, {0.033, 50}}), true},
    Gesture{"80 px in 30 ms", Sideways({{0, 0}, {0.03, 80}}), true},
    Gesture{"120 px in 60 ms", Sideways({{0, 0}, {0.06, 120}}), true},
    Gesture{"120 px in 0.25 s", Sideways({{0, 0}, {0.25, 120}}), false},
    Gesture{"140 px in 0.2 s", Sideways({{0, 0}, {0.2, 140}}), false},
    Gesture{"200 px in 0.2 s", Sideways({{0, 0}, {0.2, 200}}), false},
    Gesture{"360 px in 0.4 s", Sideways({{0, 0}, {0.4, 360}}), false},
};
/// After a flick nothing is heard for a while: a quarter of a second in the game.
constexpr double QUIET_AFTER_FLICK = 0.3;
constexpr double PAUSE_AFTER_STEER = 0.05;

constexpr std::array REPORT_RATES{60, 120, 240};
constexpr std::array FRAME_RATES{15, 20, 24, 30, 45, 60, 90, 120, 144, 240};

class Flicks : public SteeringTest, public testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(Flicks, AreHeardOnceWhereverTheyStartAndSteersNever) {
    const auto& [reports, frames] = GetParam();
    StartRunning();
    for (const double unevenness : {0.0, UNEVEN}) {
        const Pace pace{reports, frames, unevenness};
        for (std::size_t each = 0; each < GESTURES.size(); ++each) {
            const Gesture& gesture = GESTURES[each];
            std::string heard;
            for (int phase = 0; phase < PHASES; ++phase) {
                const double share = static_cast<double>(phase) / PHASES;
                Finger finger(*this, pace, share, static_cast<std::uint32_t>(phase + 1));
                // To the right and back to the left in turn, so that she stays on the road.
                const Path path = (phase + each) % 2 == 0 ? gesture.path : Mirrored(gesture.path);
                heard += std::to_string(FlicksIn([&] {
                    finger.Follow(path, {.after = share / frames});
                    finger.Wait(gesture.isFlick ? QUIET_AFTER_FLICK : PAUSE_AFTER_STEER);
                }));
            }
            const std::string row = fmt::format("{}, {}", gesture.name, Named(pace));
            RecordProperty(row, heard);
            EXPECT_EQ(heard, std::string(PHASES, gesture.isFlick ? '1' : '0')) << row;
        }
    }
}

std::string FlicksCase(const testing::TestParamInfo<Flicks::ParamType>& info) {
    return fmt::format("Reported{}At{}Fps", std::get<0>(info.param), std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Steering, Flicks,
                         testing::Combine(testing::ValuesIn(REPORT_RATES), testing::ValuesIn(FRAME_RATES)), FlicksCase);

// One steer lands alike at any frame rate, however the finger comes to it.

struct Steer {
    const char* name;
    Path path;
    bool standing;  ///< She stands when it starts, and the finger presses with it.
    bool lifts;
};

std::ostream& operator<<(std::ostream& out, const Steer& steer) {
    return out << steer.name;
}

/// A real steer to the right: slow to start, quick in the middle, and settling onto its new place.
const Steer HELD{"Held",
                 Sideways({{0, 0},
                           {0.05, 1.5},
                           {0.1, 5},
                           {0.15, 11},
                           {0.2, 19},
                           {0.25, 28},
                           {0.3, 38},
                           {0.35, 46.5},
                           {0.4, 53},
                           {0.45, 57.5},
                           {0.5, 60}}),
                 false, false};
const std::array STEERS{
    HELD,
    Steer{"Lifting", Sideways({{0, 0}, {0.15, 60}}), false, true},
    Steer{"FromStanding", Sideways({{0, 0}, {0.15, 60}}), true, false},
    Steer{"Tap", Sideways({{0, 0}, {0.1, 40}}), true, true},
};
constexpr Pace AS_PLAYED{60, 60};
constexpr std::array STEER_FRAME_RATES{15, 20, 30, 144, 240};
constexpr std::array STEER_REPORT_RATES{60, 240};
constexpr int STEER_PHASES = 3;
constexpr float TOLERANCE = 0.03f;

class Steers : public SteeringTest, public testing::WithParamInterface<Steer> {
protected:
    /// Metres she moves sideways for the steer at this pace, to the left when `mirrored`.
    float SidewaysFor(const Steer& steer, Pace pace, double phase, bool mirrored) {
        // She stands with the finger up, or runs with it held still.
        if (Pointer::IsDown() == steer.standing) {
            Pointer::IsDown() ? Release() : Press(MIDDLE);
            RunFor(0.3);
        }
        Finger finger(*this, pace, phase);
        const float from = GirlPosition().x;
        finger.Follow(mirrored ? Mirrored(steer.path) : steer.path,
                      {.after = phase / pace.frames, .presses = steer.standing, .lifts = steer.lifts});
        finger.Wait(0.3);
        return GirlPosition().x - from;
    }
};

TEST_P(Steers, LandAsAtSixtyFramesASecond) {
    const Steer& steer = GetParam();
    StartRunning();
    // As played, a steer lands a little differently by where the physics steps fall among the reports.
    bool mirrored = false;
    std::string distances;
    float asPlayed = 0;
    for (int phase = 0; phase < STEER_PHASES; ++phase) {
        const float sideways = SidewaysFor(steer, AS_PLAYED, double(phase) / STEER_PHASES, mirrored);
        asPlayed += (std::exchange(mirrored, !mirrored) ? -sideways : sideways) / STEER_PHASES;
        distances += fmt::format("{}{:.4f}", distances.empty() ? "" : " ", sideways);
    }
    RecordProperty(Named(AS_PLAYED), distances);
    EXPECT_GT(asPlayed, 0.1f);
    for (const int reports : STEER_REPORT_RATES) {
        for (const int frames : STEER_FRAME_RATES) {
            for (const double unevenness : {0.0, UNEVEN}) {
                const Pace pace{reports, frames, unevenness};
                std::string distances;
                for (int phase = 0; phase < STEER_PHASES; ++phase) {
                    const float sideways = SidewaysFor(steer, pace, double(phase) / STEER_PHASES, mirrored);
                    const float distance = mirrored ? -sideways : sideways;
                    mirrored = !mirrored;
                    distances += fmt::format("{}{:.4f}", distances.empty() ? "" : " ", distance);
                    EXPECT_NEAR(distance, asPlayed, asPlayed * TOLERANCE) << Named(pace) << ", phase " << phase;
                }
                RecordProperty(Named(pace), distances);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Steering, Steers, testing::ValuesIn(STEERS),
                         [](const testing::TestParamInfo<Steer>& info) { return std::string(info.param.name); });

// Gestures that could fool the rule: each says how many flicks a player means.
TEST_F(SteeringTest, AFlickIsToldByTheFingersOwnTimes) {
    struct Case {
        const char* name;
        std::function<void(SteeringTest&)> gesture;
        int flicks;
    };
    const auto move = [](float x, double seconds) { Pointer::Move(MIDDLE + Vec2{x, 0}, seconds); };
    for (const Case& each : {
             Case{"two flicks 0.1 s apart",
                  [](SteeringTest& test) {
                      Finger finger(test, {60, 60});
                      finger.Follow(Sideways({{0, 0}, {0.033, 60}, {0.1, 60}, {0.133, 0}}));
                      finger.Wait(0.3);
                  },
                  1},
             Case{"two flicks at 15 frames a second that each press and lift",
                  [](SteeringTest& test) {
                      Finger finger(test, {60, 15});
                      for (const float side : {1.0f, -1.0f}) {
                          finger.Release();
                          finger.Wait(0.3);
                          finger.Follow(Sideways({{0, 0}, {0.05, side * 120}}), {.presses = true, .lifts = true});
                          finger.Wait(0.3);
                      }
                  },
                  2},
             Case{"a steer at 900 px/s across a frame that stalls",
                  [](SteeringTest& test) {
                      Finger finger(test, {120, 60});
                      finger.Follow(Sideways({{0, 0}, {0.4, 360}}), {.after = 0.2});
                      finger.Wait(0.3);
                  },
                  0},
             Case{"a drag at 300 px/s in whole window pixels and milliseconds, with two reports in one millisecond",
                  [&move](SteeringTest& test) {
                      const double now = test.clock.Real();
                      for (int report = 1; report <= 40; ++report) {
                          const double seconds = std::floor(report * 4.2) / 1000;
                          const float x = 3 * std::round(100 * static_cast<float>(seconds));
                          move(x, now + seconds);
                          if (report == 20) move(x + 3, now + seconds);
                      }
                      test.RunFor(0.3);
                  },
                  0},
             Case{"a steer at 1000 px/s on a screen that reports 240 times a second, in whole window pixels and "
                  "milliseconds",
                  [&move](SteeringTest& test) {
                      const double now = test.clock.Real();
                      for (int report = 1; report <= 96; ++report) {
                          const double seconds = std::floor(report * 1000.0 / 240) / 1000;
                          move(3 * std::round(1000.0f / 3 * static_cast<float>(seconds)), now + seconds);
                      }
                      test.RunFor(0.3);
                  },
                  0},
         }) {
        SCOPED_TRACE(each.name);
        StartRunning();
        EXPECT_EQ(FlicksIn([&] { each.gesture(*this); }), each.flicks);
    }
}

TEST_F(SteeringTest, AReportMovesHerInTheStepThatHoldsItsTime) {
    StartRunning();
    // One physics step a frame from here on.
    StepOnce(Time::STEP);
    const float from = Girl().GetRigitbody().Position().x;
    // The next step stands for the next frame's time less what the steps trail the frames by.
    const double trail = Time::PreciseNow() - Time::LastStep();
    Pointer::Move(MIDDLE + Vec2{30, 0}, clock.Real() + Time::STEP - trail - 0.005);
    StepOnce(Time::STEP);
    const float moved = Girl().GetRigitbody().Position().x - from;
    EXPECT_GT(moved, 0) << "the girl moved before the touch input read the finger";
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
