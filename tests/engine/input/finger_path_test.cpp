/*
 * Checks how timed pointer reports become a path that can be asked for a position or velocity, and
 * how simulation steps divide real time among themselves. Reports are queued with a time on the
 * application's clock and a frame takes those that are due, so the tests queue first, step, then
 * read the state the latest frame left. The parameterised test runs uneven frames and checks that
 * the steps' stretches leave neither gap nor overlap where a report could be lost or counted
 * twice.
 */
#include "engine/input/pointer.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

using Kind = Pointer::Report::Kind;

class FingerPathTest : public EngineTest {
protected:
    /// Seconds on the application's clock, from now.
    double In(double seconds) const { return clock.Real() + seconds; }
};

TEST_F(FingerPathTest, AFrameTakesTheReportsWhoseTimeHasComeAndKeepsTheirTimes) {
    // The first frame ends between 0.012 and 0.020 seconds after this, so it takes the press and
    // one move and leaves the other move queued.
    const double start = clock.Real();
    Pointer::Press({100, 500}, In(0.004));
    Pointer::Move({130, 500}, In(0.012));
    Pointer::Move({190, 500}, In(0.020));
    Step();
    // A report is taken by the first frame after its time, with the press's moves.
    ASSERT_EQ(Pointer::Path().size(), 2u);
    EXPECT_TRUE(Pointer::WentDown());
    EXPECT_EQ(Pointer::DownSeconds(), start + 0.004);
    EXPECT_EQ(Pointer::Position(), Vec2(130, 500));
    Step();
    ASSERT_EQ(Pointer::Path().size(), 3u);
    EXPECT_EQ(Pointer::Path().back().kind, Kind::Move);
    EXPECT_EQ(Pointer::Path().back().seconds, start + 0.020);

    EXPECT_EQ(Pointer::PositionAt(start), Vec2(100, 500)) << "before the press";
    // Between two reports the position is interpolated by time: 0.008 is halfway from 0.004 to
    // 0.012, so x is 115, and 0.016 is halfway on to 0.020, so x is 160.
    EXPECT_THAT(Pointer::PositionAt(start + 0.008), IsNear(Vec2(115, 500), 1e-3f));
    EXPECT_THAT(Pointer::PositionAt(start + 0.016), IsNear(Vec2(160, 500), 1e-3f));
    EXPECT_EQ(Pointer::PositionAt(start + 5), Vec2(190, 500)) << "after the latest";
    // 60 units in 0.008 seconds make 7500 a second. A span of no length must give zero, not a
    // division by zero.
    EXPECT_THAT(Pointer::VelocityBetween(start + 0.012, start + 0.020), IsNear(Vec2(7500, 0), 0.1f));
    EXPECT_EQ(Pointer::VelocityBetween(start + 0.02, start + 0.02), Vec2());
    EXPECT_EQ(Pointer::UpSeconds(), std::numeric_limits<double>::infinity());

    // Up, where it stays until it comes down again, and a report without a time is stamped by its frame.
    Pointer::Release({200, 500}, In(0.001));
    Pointer::Move({900, 900});
    Step();
    EXPECT_TRUE(Pointer::WentUp());
    EXPECT_EQ(Pointer::Path().back().kind, Kind::Lift);
    EXPECT_EQ(Pointer::Position(), Vec2(900, 900)) << "a finger that is up is still somewhere";
    const double lifted = Pointer::UpSeconds();
    Pointer::Press({300, 300});
    Step();
    EXPECT_EQ(Pointer::DownSeconds(), clock.Real());
    // Halfway between lift and press the answer is the lift's place, neither the 900 of the stray
    // move nor a blend towards the new press at 300.
    EXPECT_EQ(Pointer::PositionAt((lifted + clock.Real()) / 2), Vec2(200, 500)) << "where it lifted";
    EXPECT_THAT(Pointer::Path(), testing::SizeIs(5)) << "the moves of a lifted finger are no part of its path";
}

TEST_F(FingerPathTest, TheBriefestTapIsSeenDownForAFrameAtItsOwnTimes) {
    const double start = clock.Real();
    Pointer::Press({100, 100}, In(0.005));
    Pointer::Release({104, 100}, In(0.006));
    Pointer::Press({500, 100}, In(0.010));
    Pointer::Release({500, 100}, In(0.011));
    // All four reports are due within 0.011 seconds, but a frame takes only one change between
    // down and up, so the string spells them out and the fifth frame finds nothing left.
    std::string seen;
    for (int frame = 0; frame < 5; ++frame) {
        Step();
        seen += Pointer::IsDown() ? 'd' : 'u';
    }
    EXPECT_EQ(seen, "duduu") << "each change in a frame of its own";
    EXPECT_EQ(Pointer::DownSeconds(), start + 0.010);
    EXPECT_EQ(Pointer::UpSeconds(), start + 0.011);
}

TEST_F(FingerPathTest, ReportsNeverGoBackInTimeAndThePathKeepsAtLeastASecond) {
    Pointer::Press({0, 0}, In(0.01));
    Step();
    // This time lies before the press, so it is raised to the press's own and the path stays in
    // order.
    Pointer::Move({10, 0}, In(-0.5));
    Step();
    EXPECT_EQ(Pointer::Path()[1].seconds, Pointer::Path()[0].seconds) << "a report told out of order";
    for (int frame = 1; frame <= 180; ++frame) {
        Pointer::Move({10.0f + frame, 0}, In(0.01));
        Step();
    }
    const auto& path = Pointer::Path();
    EXPECT_LT(path.size(), 80u);
    // The front report is a second or more older than the last while the next one is not, so one
    // report from before that second is kept and positions can be interpolated right back to its
    // start.
    EXPECT_LE(path.front().seconds, path.back().seconds - 1);
    EXPECT_GE(path[1].seconds, path.back().seconds - 1);
    for (std::size_t i = 1; i < path.size(); ++i) EXPECT_EQ(path[i].number, path[i - 1].number + 1);
}

/// Frames a second, how unevenly they come, and the game's time scale.
struct Frames {
    int rate;
    double unevenness;
    float scale = 1;
};

// GoogleTest prints the parameter with this when a case fails.
std::ostream& operator<<(std::ostream& out, const Frames& frames) {
    return out << frames.rate << " fps, uneven by " << frames.unevenness << ", scale " << frames.scale;
}

class StepStretches : public EngineTest, public testing::WithParamInterface<Frames> {};

TEST_P(StepStretches, TileRealTimeSoThatEachReportFallsInExactlyOne) {
    const Frames& frames = GetParam();
    std::vector<RealSpan> steps;
    // Inside a step RealStretch is that step's share of real time; read after the frame, as below,
    // it is the frame's.
    App().On(Phase::Simulation, [&steps] { steps.push_back(Time::RealStretch()); });
    Time::SetScale(frames.scale);
    RandomStream random(7);
    std::vector<double> reports;
    const double start = clock.Real();
    for (int frame = 0; frame < 200; ++frame) {
        // A stall now and then, longer than the game lets a frame count for.
        const double uneven = frames.unevenness * (2 * static_cast<double>(random.Value()) - 1);
        // Frames 50 and 147 stall for half a second. Otherwise 60 fps with unevenness 0.3 gives
        // lengths between 0.7/60 and 1.3/60 of a second.
        const double length = frame % 97 == 50 ? 0.5 : (1 + uneven) / frames.rate;
        reports.push_back(clock.Real() + length * static_cast<double>(random.Value()));
        StepOnce(length);
        const RealSpan frameStretch = Time::RealStretch();
        EXPECT_LE(steps.empty() ? start : steps.back().to, frameStretch.to) << "a step after its frame";
    }
    ASSERT_GT(steps.size(), 10u);
    for (std::size_t step = 1; step < steps.size(); ++step) {
        // Compared exactly, because even a rounding error between neighbours could open a gap or
        // an overlap.
        EXPECT_EQ(steps[step].from, steps[step - 1].to);
        EXPECT_GE(steps[step].Seconds(), 0);
    }
    for (const double report : reports) {
        // Time after the latest step belongs to a step that has not run yet.
        if (report > steps.back().to) continue;
        const auto holding = std::ranges::count_if(steps, [&](const RealSpan& step) { return step.Contains(report); });
        EXPECT_EQ(holding, 1) << report;
    }
}

INSTANTIATE_TEST_SUITE_P(Input, StepStretches,
                         testing::Values(Frames{15, 0}, Frames{24, 0.3}, Frames{50, 0}, Frames{60, 0.3},
                                         Frames{144, 0.3}, Frames{240, 0}, Frames{60, 0.3, 0.5f}, Frames{30, 0, 2}));

}  // namespace
