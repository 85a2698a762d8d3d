/*
 * Checks one-shot, repeating, per-frame and fixed-step callbacks by having each say a letter. The
 * letters gather in one string in the fixture, and stepping a frame hands them over and empties
 * it, so an expectation shows both who ran and in which order. Frame lengths are chosen by hand to
 * put each due time inside a known frame.
 */
#include "foundation/utils/function_timer.h"
#include "foundation/utils/function_updater.h"
#include "support/game_test.h"

using namespace engine;
using namespace Shimrea::Utils;

namespace {

class TimersTest : public GameTest {
protected:
    static Scene& Here() { return Scenes::Active(); }
    std::function<void()> Say(char letter) {
        return [this, letter] { _said += letter; };
    }
    std::function<bool()> KeepSaying(char letter) {
        // Returning false keeps an updater alive, while returning true ends it.
        return [say = Say(letter)] { return say(), false; };
    }
    /// What was said in one frame of this length.
    std::string Frame(double seconds = FRAME) {
        // Anything said since the last call is included, even if it was said outside this step.
        StepOnce(seconds);
        return std::exchange(_said, "");
    }

private:
    std::string _said;
};

TEST_F(TimersTest, ATimerFiresOnceOnItsOwnClock) {
    FunctionTimer::Create(Here(), Say('z'), 0);
    FunctionTimer::Create(Here(), Say('g'), 0.25f);
    FunctionTimer::Create(Here(), Say('r'), 0.25f, "", true);
    // With game time stopped, the zero delay still fires and only the timer created with true goes
    // on counting: 0.4 real seconds pass its 0.25. The other starts from nothing once the scale is
    // 1 and fires in the second frame after that.
    Time::SetScale(0);
    EXPECT_EQ(Frame(0.2), "z");
    EXPECT_EQ(Frame(0.2), "r");
    Time::SetScale(1);
    EXPECT_EQ(Frame(0.2), "");
    EXPECT_EQ(Frame(0.2), "g");
    EXPECT_EQ(Frame(0.2), "");
}

TEST_F(TimersTest, APeriodicActionCatchesUpOneRunAFrameAndKeepsItsGrid) {
    int runsLeft = 3;
    // Runs fall due at 1, 2 and 3 seconds, besides the one at the start. The frame to 2.5 makes
    // only the first, 2.625 makes up the second, and the third still waits for 3.0 instead of a
    // second after the late one. Four runs are heard on a countdown from 3, so the opening run
    // does not count.
    FunctionPeriodic::Create(Here(), Say('p'), [&] { return --runsLeft == 0; }, 1, "", true, true, false);
    EXPECT_EQ(Frame(0), "p");
    EXPECT_EQ(Frame(2.5), "p");
    EXPECT_EQ(Frame(0.125), "p");
    EXPECT_EQ(Frame(0.25), "");
    EXPECT_EQ(Frame(0.125), "p");
    EXPECT_EQ(Frame(5), "");
}

TEST_F(TimersTest, StoppingByNameTakesTheOldestOrAll) {
    for (const char letter : {'a', 'b', 'c'}) FunctionUpdater::Create(Here(), KeepSaying(letter), "Move");
    FunctionUpdater::Create(Here(), KeepSaying('o'), "MoveOther");
    FunctionUpdater::Create(Here(), KeepSaying('x'), "Asleep", false);
    FunctionUpdater::StopUpdaterWithName("Move");
    FunctionTimer::StopAllTimersWithName("Move");
    EXPECT_EQ(Frame(), "bco");
    // The last true stops all of that name first, so b and c go. The name must match whole, which
    // spares o.
    FunctionUpdater::Create(Here(), KeepSaying('d'), "Move", true, true);
    EXPECT_EQ(Frame(), "od");
}

TEST_F(TimersTest, WhatWasStoppedDoesNotRunLaterInTheSameFrame) {
    FunctionTimer::Create(
        Here(),
        [] {
            FunctionTimer::StopAllTimersWithName("Late");
            FunctionPeriodic::StopAllFunc("Late");
            FunctionUpdater::StopAllUpdatersWithName("Late");
        },
        0);
    // Fixed updaters are stopped from a fixed step of their own, and this one ends after its first
    // call. The frame of 0.07 seconds holds three steps, all said by the survivor.
    FunctionFixedUpdater::Create([] { return FunctionFixedUpdater::StopAllUpdatersWithName("Late"), true; }, "");
    FunctionTimer::Create(Here(), Say('t'), 0, "Late");
    FunctionPeriodic::Create(Here(), Say('p'), 0, "Late");
    FunctionUpdater::Create(Here(), KeepSaying('u'), "Late");
    FunctionFixedUpdater::Create(KeepSaying('f'), "Late");
    FunctionFixedUpdater::Create(KeepSaying('s'), "Steps");
    EXPECT_EQ(Frame(0.07), "sss");
}

TEST_F(TimersTest, OneMayReplaceItselfFromInside) {
    FunctionUpdater::Create(
        Here(),
        [this, say = Say('a')] {
            // This stops the very updater that is running, so what its function captured must stay
            // valid for the call to say after it. The replacement first runs in the next frame.
            FunctionUpdater::Create(Here(), KeepSaying('b'), "Move", true, true);
            say();
            return true;
        },
        "Move");
    EXPECT_EQ(Frame(), "a");
    EXPECT_EQ(Frame(), "b");
    FunctionUpdater::StopUpdaterWithName("Move");
    EXPECT_EQ(Frame(), "");
}

TEST_F(TimersTest, AFailingTimerEndsButAFailingUpdaterIsCalledAgain) {
    FunctionTimer::Create(Here(), [] { throw std::runtime_error("timer failed"); }, 0);
    FunctionUpdater::Create(Here(), []() -> bool { throw std::runtime_error("updater failed"); }, "");
    Step(3);
    EXPECT_EQ(CountLogged("timer failed"), 1);
    EXPECT_EQ(TakeErrors().size(), 3u);
}

TEST_F(TimersTest, ATimerEndsSilentlyWithTheSceneItWasGiven) {
    FunctionTimer::Create(Here(), Say('h'), 0.2f);
    WriteAsset("scenes/Side.yaml", "children: [{name: Marker}]");
    Scenes::Load("Side", LoadMode::Additive);
    Step();
    const Ref<Scene> side = Scenes::FindNamed("Marker")->GetScene();
    // The log line is counted before the scene goes, so it comes from creating the timer and not
    // from the unloading.
    FunctionTimer::Create(side, Say('s'), 0.2f, "Guest");
    EXPECT_EQ(CountLogged("FunctionTimer 'Guest'"), 1);
    Scenes::Unload(side);
    EXPECT_EQ(Frame(0.3), "h");
    FunctionTimer::StopAllTimersWithName("Guest");
}

}  // namespace
