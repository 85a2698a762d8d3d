/*
 * Runs posted jobs one after another on a single thread, in the order of posting. `Post` fills a
 * queue under the mutex and wakes the thread, which sleeps while there is nothing to do.
 */
#include "engine/core/background.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/core/per_run.h"

namespace engine {
namespace {

class Worker {
public:
    Worker() : _thread([this] { Work(); }) {}
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    ~Worker() {
        {
            const std::scoped_lock lock(_mutex);
            _ending = true;
        }
        _wake.notify_one();
        // Waits for the job in hand; those still queued are dropped, since `Work` checks `_ending`
        // before it takes another.
        _thread.join();
    }

    void Post(std::function<void()> job) {
        {
            const std::scoped_lock lock(_mutex);
            _jobs.push_back(std::move(job));
        }
        _wake.notify_one();
    }

private:
    void Work() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(_mutex);
                _wake.wait(lock, [this] { return _ending || !_jobs.empty(); });
                if (_ending) return;
                job = std::move(_jobs.front());
                _jobs.pop_front();
            }
            // Called after the lock is released; otherwise `Post` would block until the job had
            // ended.
            job();
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _jobs;
    bool _ending = false;
    std::thread _thread;  ///< Last, so that it starts once the rest is ready.
};

PerRun<Worker> worker;

}  // namespace

void Background::Post(std::function<void()> job) {
    worker->Post(std::move(job));
}

}  // namespace engine
