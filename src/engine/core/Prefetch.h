#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <span>

// A big battle is larger than the processor's cache, so its loops spend their time waiting for memory. Asking for many
// things at once makes those waits overlap. All is forced inline, or the compiler drops it as having no effect.

namespace tussle {

template <class T>
[[gnu::always_inline]] inline void prefetch(const T* item) {
  constexpr std::size_t kCacheLine = 64;
  const auto* bytes = reinterpret_cast<const char*>(item);
  for (std::size_t offset = 0; offset < sizeof(T); offset += kCacheLine) __builtin_prefetch(bytes + offset);
}

/// `pointerOf` leads from an item to what is wanted.
template <class Items, class PointerOf = std::identity>
[[gnu::always_inline]] inline void prefetchAll(const Items& items, PointerOf pointerOf = {}) {
  for (const auto& item : items) prefetch(std::invoke(pointerOf, item));
}

/// Visits a long list of components, asking ahead for them and their objects.
template <class T, class Visit>
void forEachPrefetched(std::span<T* const> components, Visit visit) {
  constexpr std::size_t kBatch = 16;
  for (std::size_t first = 0; first < components.size(); first += kBatch) {
    const auto batch = components.subspan(first, std::min(kBatch, components.size() - first));
    prefetchAll(batch);
    prefetchAll(batch, [](const T* component) { return &component->object(); });
    for (const T* component : batch) visit(*component);
  }
}

}  // namespace tussle
