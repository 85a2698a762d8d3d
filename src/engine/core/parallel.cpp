#include "engine/core/parallel.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#ifdef __linux__
#include <sched.h>
#endif

#include "engine/core/per_run.h"

namespace engine {
namespace {

/// The software renderer shades on every core once drawing is handed over, so a few helpers are enough.
constexpr unsigned MOST_HELPERS = 7;

/// The cores that this process may run on, which may be fewer than the machine has.
unsigned UsableCores() {
#ifdef __linux__
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof(cores), &cores) == 0) return std::max(CPU_COUNT(&cores), 1);
#endif
    return std::max(std::thread::hardware_concurrency(), 1U);
}

class Crew {
public:
    Crew() {
        const unsigned helpers = std::min(MOST_HELPERS, UsableCores() - 1);
        try {
            for (unsigned i = 0; i < helpers; ++i) _threads.emplace_back([this] { Help(); });
        } catch (...) {
            Stop();
            throw;
        }
    }
    Crew(const Crew&) = delete;
    Crew& operator=(const Crew&) = delete;
    ~Crew() { Stop(); }

    void Run(std::size_t count, std::size_t grain, const std::function<void(std::size_t, std::size_t)>& job) {
        grain = std::max<std::size_t>(grain, 1);
        const std::size_t ranges = (count + grain - 1) / grain;
        if (ranges <= 1 || _threads.empty()) {
            if (count > 0) job(0, count);
            return;
        }
        {
            const std::scoped_lock lock(_mutex);
            _job = &job;
            _count = count;
            _grain = grain;
            _ranges = ranges;
            _next = 0;
            _unfinished = ranges;
            _failure = nullptr;
            ++_round;
        }
        // Only as many helpers as there are ranges for them.
        for (std::size_t i = 1; i < std::min(ranges, _threads.size() + 1); ++i) _wake.notify_one();
        TakeRanges();
        std::unique_lock lock(_mutex);
        _done.wait(lock, [this] { return _unfinished == 0 && _busy == 0; });
        _job = nullptr;
        if (_failure) std::rethrow_exception(std::exchange(_failure, nullptr));
    }

private:
    void Stop() {
        {
            const std::scoped_lock lock(_mutex);
            _ending = true;
        }
        _wake.notify_all();
        for (std::thread& thread : _threads) thread.join();
    }

    void Help() {
        std::uint64_t seen = 0;
        for (;;) {
            {
                std::unique_lock lock(_mutex);
                _wake.wait(lock, [&] { return _ending || _round != seen; });
                if (_ending) return;
                seen = _round;
                // A round that ended before this thread woke is left alone.
                if (!_job) continue;
                ++_busy;
            }
            TakeRanges();
            const std::scoped_lock lock(_mutex);
            if (--_busy == 0) _done.notify_one();
        }
    }

    /// Runs ranges until none is left to take.
    void TakeRanges() {
        std::size_t finished = 0;
        std::exception_ptr failure;
        for (std::size_t range = _next++; range < _ranges; range = _next++) {
            const std::size_t begin = range * _grain;
            try {
                (*_job)(begin, std::min(begin + _grain, _count));
            } catch (...) {
                if (!failure) failure = std::current_exception();
            }
            ++finished;
        }
        if (finished == 0) return;
        const std::scoped_lock lock(_mutex);
        if (failure && !_failure) _failure = failure;
        _unfinished -= finished;
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _done;
    bool _ending = false;
    std::uint64_t _round = 0;

    // Set under the lock before a round begins; read by the threads that take part in it.
    const std::function<void(std::size_t, std::size_t)>* _job = nullptr;
    std::size_t _count = 0;
    std::size_t _grain = 1;
    std::size_t _ranges = 0;
    std::atomic<std::size_t> _next = 0;
    std::size_t _unfinished = 0;
    unsigned _busy = 0;  ///< Helpers inside the round; the next can't begin until they have left it.
    std::exception_ptr _failure;

    std::vector<std::thread> _threads;  ///< Last, so that they start once the rest is ready.
};

PerRun<Crew> crew;

}  // namespace

void ParallelFor(std::size_t count, std::size_t grain, const std::function<void(std::size_t, std::size_t)>& job) {
    crew->Run(count, grain, job);
}

}  // namespace engine
