/*
 * Splits index ranges over helper threads and checks coverage, range width and error passing.
 * ParallelFor returns once the round is over, so the tests read plain results straight after it,
 * and EndRun closes each test.
 */
#include "engine/core/parallel.h"

#include <atomic>
#include <numeric>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/per_run.h"

using namespace engine;

namespace {

TEST(ParallelTest, EveryItemIsVisitedOnceInRangesOfTheGrain) {
    struct Case {
        size_t count;
        size_t grain;
    };
    // These are no items, fewer items than the grain, a grain of 0 that counts as 1, single-item
    // ranges, and a count that leaves a last range of 17.
    for (const Case& test : {Case{0, 4}, Case{1, 4}, Case{7, 0}, Case{1000, 1}, Case{10001, 64}}) {
        std::vector<std::atomic<int>> visits(test.count);
        std::atomic<size_t> widest = 0;
        // Many rounds in a row: a helper that wakes late must not run a round that has ended.
        for (int round = 0; round < 20; ++round) {
            ParallelFor(test.count, test.grain, [&](size_t begin, size_t end) {
                ASSERT_LT(begin, end);
                size_t width = end - begin;
                // Raises the shared maximum without a lock. A failed exchange reloads wide, so the
                // loop stops once another thread has stored something as large.
                for (size_t wide = widest; width > wide && !widest.compare_exchange_weak(wide, width);) {
                }
                for (size_t i = begin; i < end; ++i) ++visits[i];
            });
        }
        for (size_t i = 0; i < test.count; ++i) ASSERT_EQ(visits[i], 20) << test.count << " items, item " << i;
        EXPECT_LE(widest, std::max<size_t>(test.grain, 1)) << test.count << " items";
    }
    EndRun();
}

TEST(ParallelTest, AFailingRangeReachesTheCallerAfterTheOthersRan) {
    std::atomic<int> ran = 0;
    EXPECT_THROW(ParallelFor(100, 1,
                             [&](size_t begin, size_t) {
                                 ++ran;
                                 if (begin == 37) throw std::runtime_error("broken");
                             }),
                 std::runtime_error);
    // The failing range doesn't cancel the rest; its exception is held back until all 100 have
    // run.
    EXPECT_EQ(ran, 100);
    // The crew is still there for the next round.
    std::vector<int> squares(50);
    ParallelFor(squares.size(), 3, [&](size_t begin, size_t end) {
        // Ranges don't overlap, so each element has a single writer and needs no atomic.
        for (size_t i = begin; i < end; ++i) squares[i] = static_cast<int>(i * i);
    });
    EXPECT_EQ(std::accumulate(squares.begin(), squares.end(), 0), 40425);
    EndRun();
}

}  // namespace
