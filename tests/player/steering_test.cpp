#include "engine/input/pointer.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect.h"
#include "foundation/settings/player_settings.h"
#include "foundation/startup/game_manager.h"
#include "player/input/touch_input.h"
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

/// A flick and a slow drag both go 120 pixels sideways.
const Path FLICK{{0, 0}, {0.06, 120}, {0.3, 120}};
const Path SLOW_DRAG{{0, 0}, {0.25, 120}, {0.5, 120}};

constexpr std::array FRAME_RATES{20, 30, 60, 144};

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

    /// Moves the held finger along the path, drawing this many frames a second, and gives the last of it time to land.
    void Play(const Path& path, int framesPerSecond) {
        const double frame = 1.0 / framesPerSecond;
        const Vec2 from = Pointer::Position();
        for (double seconds = frame; seconds < path.back().seconds + frame / 2; seconds += frame) {
            Pointer::Move(from + Vec2{FingerAt(path, seconds), 0});
            StepOnce(frame);
        }
        for (int frames = 0; frames < 6; ++frames) StepOnce(frame);
    }

    /// Metres she moves sideways for the path at this frame rate.
    float SidewaysFor(const Path& path, int framesPerSecond) {
        const float from = GirlPosition().x;
        Play(path, framesPerSecond);
        return GirlPosition().x - from;
    }

    /// How many flicks the path makes at this frame rate.
    int FlicksIn(const Path& path, int framesPerSecond) {
        int flicks = 0;
        Scenes::Find<TouchInput>()->SwipeEnd.Add([&flicks](float) { ++flicks; });
        Play(path, framesPerSecond);
        return flicks;
    }

    static constexpr Vec2 MIDDLE{540, 900};
};

/// Metres that the steer takes her, as players know it at 60 frames a second.
constexpr float STEER_AS_PLAYED = 0.3825f;
constexpr float TOLERANCE = 0.05f;

class AtFrameRate : public SteeringTest, public testing::WithParamInterface<int> {};

TEST_P(AtFrameRate, ADragSteersAndAFlickFlicksAsAtSixtyFramesASecond) {
    StartRunning();
    EXPECT_NEAR(SidewaysFor(STEER, GetParam()), STEER_AS_PLAYED, STEER_AS_PLAYED * TOLERANCE);
    EXPECT_EQ(FlicksIn(FLICK, GetParam()), 1);
    EXPECT_EQ(FlicksIn(SLOW_DRAG, GetParam()), 0);
}

INSTANTIATE_TEST_SUITE_P(Steering, AtFrameRate, testing::ValuesIn(FRAME_RATES));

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
