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

/// Calls `work` once for each of 0..count, and waits. Calls with the same index keep to one thread while that is free,
/// and so find their data in its cache.
void parallelTurns(std::size_t count, const std::function<void(std::size_t)>& work);

/// As `parallelEach`, for a few large items that are worked on again and again.
template <class Items, class Work>
void sideBySide(Items& items, Work work) {
  if (items.size() == 1) return work(items[0]);
  parallelTurns(items.size(), [&](std::size_t i) { work(items[i]); });
}

/// How many are worth handing to another thread.
inline constexpr std::size_t kClustersPerTask = 12;
inline constexpr std::size_t kConstraintsPerTask = 400;

void setThreadCount(int threads);

}  // namespace tussle::physics
