#pragma once

#include <functional>
#include <future>
#include <memory>
#include <type_traits>

namespace engine {

/// One thread for work that would hold up a frame, such as preparing an asset that is not needed at once. Jobs run in
/// the order given. When the run ends, the job in hand is finished and those not begun are dropped, so their futures
/// report a broken promise.
class Background {
public:
    /// `job` must own or share all that it reads: it may still be running when its caller is gone.
    template <class Job>
    static std::future<std::invoke_result_t<Job>> Run(Job job) {
        auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Job>()>>(std::move(job));
        auto result = task->get_future();
        Post([task] { (*task)(); });
        return result;
    }

private:
    static void Post(std::function<void()> job);
};

}  // namespace engine
