#include "engine/physics/dynamics/Parallel.h"

#include <oneapi/tbb/blocked_range.h>
#include <oneapi/tbb/info.h>
#include <oneapi/tbb/parallel_for.h>
#include <oneapi/tbb/task_arena.h>

#include <algorithm>

namespace tussle::physics {
namespace {

int defaultThreadCount() {
  return tbb::info::default_concurrency();
}

tbb::task_arena& arena() {
  static tbb::task_arena threads(defaultThreadCount());
  return threads;
}

}  // namespace

void parallelRanges(std::size_t count, std::size_t grain, const std::function<void(std::size_t, std::size_t)>& work) {
  if (count <= grain || arena().max_concurrency() == 1) return work(0, count);
  arena().execute([&] {
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, count, grain),
                      [&](const auto& range) { work(range.begin(), range.end()); });
  });
}

void parallelTurns(std::size_t count, const std::function<void(std::size_t)>& work) {
  arena().execute([&] { tbb::parallel_for(std::size_t{0}, count, work, tbb::static_partitioner()); });
}

void setThreadCount(int threads) {
  arena().terminate();
  arena().initialize(threads > 0 ? std::min(threads, tbb::info::default_concurrency()) : defaultThreadCount());
}

}  // namespace tussle::physics
