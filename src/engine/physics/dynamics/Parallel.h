#pragma once

#include <cstddef>
#include <functional>

namespace tussle::physics {

/// Calls `work` on stretches of about `grain` indices that together cover 0..count, on the physics threads, and waits.
void parallelRanges(std::size_t count, std::size_t grain, const std::function<void(std::size_t, std::size_t)>& work);

/// Calls `work` for every item. The calls must not depend on each other, so that the result is the same on any number
/// of threads.
template <class Items, class Work>
void parallelEach(Items& items, std::size_t grain, Work work) {
  const auto stretch = [&](std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) work(items[i]);
  };
  if (items.size() <= grain) return stretch(0, items.size());
  parallelRanges(items.size(), grain, stretch);
}

/// How many are worth handing to another thread.
inline constexpr std::size_t kClustersPerTask = 12;
inline constexpr std::size_t kConstraintsPerTask = 400;

void setThreadCount(int threads);

}  // namespace tussle::physics
