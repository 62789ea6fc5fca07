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

#if defined(__SANITIZE_THREAD__)
extern "C" void __tsan_acquire(void* address);
extern "C" void __tsan_release(void* address);

/// The thread checker sees no hand-over inside the task library, which it does not watch: each fork and join is told
/// to it, so that it reports only what work on two threads really does to the same memory at once.
class HandOver {
public:
  HandOver() { __tsan_release(this); }
  ~HandOver() { __tsan_acquire(this); }
  template <class Work>
  void run(Work&& work) {
    __tsan_acquire(this);
    work();
    __tsan_release(this);
  }
};
#else
struct HandOver {
  template <class Work>
  void run(Work&& work) {
    work();
  }
};
#endif

}  // namespace

void parallelRanges(std::size_t count, std::size_t grain, const std::function<void(std::size_t, std::size_t)>& work) {
  if (count <= grain || arena().max_concurrency() == 1) return work(0, count);
  HandOver handOver;
  arena().execute([&] {
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, count, grain),
                      [&](const auto& range) { handOver.run([&] { work(range.begin(), range.end()); }); });
  });
}

void parallelTurns(std::size_t count, const std::function<void(std::size_t)>& work) {
  HandOver handOver;
  arena().execute([&] {
    tbb::parallel_for(
        std::size_t{0}, count, [&](std::size_t i) { handOver.run([&] { work(i); }); }, tbb::static_partitioner());
  });
}

void setThreadCount(int threads) {
  arena().terminate();
  arena().initialize(threads > 0 ? std::min(threads, tbb::info::default_concurrency()) : defaultThreadCount());
}

}  // namespace tussle::physics
