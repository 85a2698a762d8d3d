/*
 * Checks that background jobs run one after another on a worker thread, and that ending the run
 * waits for the current job but abandons the queued ones. Results and failures come back through
 * futures.
 */
#include "engine/core/background.h"

#include <atomic>
#include <latch>

#include <gtest/gtest.h>

#include "engine/core/per_run.h"

using namespace engine;

namespace {

TEST(BackgroundTest, JobsRunInTurnOffTheCallingThread) {
    const std::thread::id caller = std::this_thread::get_id();
    // Needs no lock: the jobs never overlap, and the test reads it after both futures have
    // delivered.
    std::vector<int> done;
    std::future<std::thread::id> first = Background::Run([&] {
        done.push_back(1);
        return std::this_thread::get_id();
    });
    std::future<size_t> second = Background::Run([&] {
        done.push_back(2);
        return done.size();
    });
    EXPECT_TRUE(first.get() != caller);
    EXPECT_EQ(second.get(), 2U);
    EXPECT_EQ(done, (std::vector<int>{1, 2}));
}

TEST(BackgroundTest, TheEndOfTheRunFinishesTheJobInHandAndDropsTheRest) {
    std::latch started(1);
    std::atomic<bool> finished = false;
    std::future<void> inHand = Background::Run([&] {
        started.count_down();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        finished = true;
    });
    std::future<void> waiting = Background::Run([] {});
    // Without this wait EndRun could come before the first job starts and drop it too.
    started.wait();
    // Long before the job in hand ends.
    EndRun();
    EXPECT_TRUE(finished);
    EXPECT_NO_THROW(inHand.get());
    // The dropped job's promise is broken, which the future reports as future_error.
    EXPECT_THROW(waiting.get(), std::future_error);
    // A new run has a worker of its own.
    EXPECT_EQ(Background::Run([] { return 3; }).get(), 3);
    EndRun();
}

}  // namespace
