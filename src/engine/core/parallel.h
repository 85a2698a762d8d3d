#pragma once

#include <cstddef>
#include <functional>

namespace engine {

/// Runs `job(begin, end)` over the whole of [0, count), in ranges of about `grain` items, on a few worker threads and
/// the calling thread, and returns once every range is done. The ranges never overlap, so a job that writes only to
/// the items of its own range gives the same result however the ranges fall to threads. An exception thrown by a job
/// reaches the caller, after the other ranges have run. Main thread only: it is meant for a frame's heavy loops.
void ParallelFor(std::size_t count, std::size_t grain, const std::function<void(std::size_t, std::size_t)>& job);

}  // namespace engine
