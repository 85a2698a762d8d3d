/*
 * Starts coroutines on a component, as tasks and detached, then steps frames and counts how far
 * they got. The cases cover what ends a routine, which clock each wait follows, and how an
 * exception passes through nested routines to the log.
 */
#include "support/engine_test.h"

using namespace engine;
using testing::ElementsAre;

namespace {

struct Host : Component {};

// Never returns, so it runs until its owner or handle stops it. The first tick comes at once,
// before any wait.
Routine Count(int* ticks) {
    while (true) {
        ++*ticks;
        co_await NextFrame{};
    }
}

class RoutineTest : public EngineTest {
protected:
    static Ref<Host> MakeHost() { return Object::Create("Host")->Add<Host>(); }
};

TEST_F(RoutineTest, RoutinesEndWithDeactivationAndTasksWithDestruction) {
    const auto host = MakeHost();
    int routine = 0, task = 0, detached = 0;
    host->StartRoutine(Count(&routine));
    StartTask(*host, Count(&task));
    StartDetachedTask(Count(&detached));

    host->SetEnabled(false);
    Step();
    host->Owner().SetActive(false);
    host->Owner().SetActive(true);
    Step();
    host->Owner().DestroyNow();
    Step();
    // All three tick at the start and in the first step, as disabling the component stops none.
    // Deactivation ends the routine for good at 2, destruction ends the task at 3, and the
    // detached one reaches 4.
    EXPECT_THAT((std::array{routine, task, detached}), ElementsAre(2, 3, 4));
}

TEST_F(RoutineTest, StoppedFromInsideItEndsAtItsNextWaitAndFreesItsLocals) {
    const std::function<void(Host&, RoutineHandle)> ways[] = {
        [](Host&, const RoutineHandle& self) { self.Stop(); },
        [](Host& host, const RoutineHandle&) { host.Owner().SetActive(false); },
        [](Host& host, const RoutineHandle&) { host.Owner().DestroyNow(); },
    };
    for (const auto& stop : ways) {
        const auto host = MakeHost();
        auto progress = std::make_shared<int>(0);
        RoutineHandle handle;
        // State comes in as parameters, which are copied into the coroutine's frame. Captures
        // would die with the temporary lambda.
        handle = host->StartRoutine([](std::shared_ptr<int> progress, std::function<void()> stop) -> Routine {
            // Gives the assignment to handle time to finish before stop uses it.
            co_await NextFrame{};
            stop();
            co_await Count(progress.get());
        }(progress, [&] { stop(*host, handle); }));
        Step(3);
        // The stopped routine still runs on into Count, which ticks once and then ends at its
        // first wait.
        EXPECT_EQ(*progress, 1);
        EXPECT_EQ(progress.use_count(), 1);
        EXPECT_FALSE(handle.IsRunning());
    }
}

TEST_F(RoutineTest, WaitsFollowTheirOwnClocks) {
    static constexpr auto HALF_SECOND = []() -> Task<std::int64_t> {
        co_await Seconds{0.5f};
        co_return Time::Frame();
    };
    std::vector<std::int64_t> frames;
    Time::SetScale(0.5f);
    StartDetachedTask([](std::vector<std::int64_t>* frames) -> Routine {
        frames->push_back(co_await HALF_SECOND());
        co_await RealSeconds{0.5f};
        frames->push_back(Time::Frame());
        co_await Until{[] { return true; }};
        co_await EndOfFrame{};
        frames->push_back(Time::Frame());
        co_await Until{[] { return Time::Frame() == 100; }};
        co_await Seconds{0};
        frames->push_back(Time::Frame());
    }(&frames));
    Step(110);
    // At half speed, 0.5 game seconds take 60 frames, and 0.5 real seconds take 30 more. A
    // condition already true and EndOfFrame stay within frame 90, while Seconds{0} still waits for
    // the next frame after 100.
    EXPECT_THAT(frames, ElementsAre(60, 90, 90, 101));
}

TEST_F(RoutineTest, AnExceptionEndsTheWholeChainAndIsLogged) {
    static constexpr auto DROP = []() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("dropped the weight");
    };
    int ticks = 0;
    const RoutineHandle failing = StartDetachedTask([](int* ticks) -> Routine {
        co_await DROP();
        *ticks += 100;
    }(&ticks));
    StartDetachedTask([](RoutineHandle other, int* ticks) -> Routine {
        co_await other;
        ++*ticks;
    }(failing, &ticks));
    Step(2);
    // The throw passes through the awaiting routine, so 100 is never added, yet whoever waits on
    // the failed handle carries on.
    EXPECT_EQ(ticks, 1);
    EXPECT_THAT(TakeErrors(), ElementsAre("dropped the weight"));
}

}  // namespace
