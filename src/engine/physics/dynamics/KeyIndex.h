#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/physics/dynamics/Room.h"

namespace tussle::physics {

/// Finds things by a key other than 0 at once, however many there are. Any number of threads may look up while none
/// changes it.
template <class Thing>
class KeyIndex {
public:
  Thing* find(std::uint64_t key) const {
    if (slots_.empty()) return nullptr;
    for (std::size_t slot = home(key); slots_[slot].key != 0; slot = next(slot)) {
      if (slots_[slot].key == key) return slots_[slot].thing;
    }
    return nullptr;
  }

  /// In place of any other with the same key.
  void insert(std::uint64_t key, Thing& thing) {
    if ((count_ + 1) * 100 > slots_.size() * kMostTakenPercent) grow();
    std::size_t slot = home(key);
    while (slots_[slot].key != 0 && slots_[slot].key != key) slot = next(slot);
    count_ += slots_[slot].key == 0;
    slots_[slot] = {key, &thing};
  }

  /// Unless another has taken its place.
  void erase(std::uint64_t key, const Thing& thing) {
    if (slots_.empty()) return;
    std::size_t hole = home(key);
    for (; slots_[hole].key != key; hole = next(hole)) {
      if (slots_[hole].key == 0) return;
    }
    if (slots_[hole].thing != &thing) return;
    // Moves back each later entry that a search would no longer reach past the hole.
    for (std::size_t slot = next(hole); slots_[slot].key != 0; slot = next(slot)) {
      const std::size_t wanted = home(slots_[slot].key);
      const bool passesHole = hole <= slot ? (wanted <= hole || wanted > slot) : (wanted <= hole && wanted > slot);
      if (!passesHole) continue;
      slots_[hole] = slots_[slot];
      hole = slot;
    }
    slots_[hole] = {};
    --count_;
  }

  /// Halves the table while a quarter of what it may hold would still fit in it, or with no slack while all of it
  /// would.
  void trim(Slack slack) {
    const std::size_t kept = slack == Slack::None ? 1 : 4;
    std::size_t size = slots_.size();
    while (size > kFirstSize && count_ * 100 * kept < (size / 2) * kMostTakenPercent) size /= 2;
    if (size < slots_.size()) refill(size);
  }

  /// Slots, taken or not.
  std::size_t room() const { return slots_.size(); }

private:
  struct Slot {
    std::uint64_t key = 0;  ///< 0 for an empty slot.
    Thing* thing = nullptr;
  };

  static constexpr std::size_t kFirstSize = 1024;
  /// Of the slots, that may be taken before the table doubles. Searches stay short below half.
  static constexpr std::size_t kMostTakenPercent = 50;

  std::size_t home(std::uint64_t key) const {
    constexpr std::uint64_t kSpreader = 0x9e3779b97f4a7c15;
    return static_cast<std::size_t>((key * kSpreader) >> 32) & (slots_.size() - 1);
  }
  std::size_t next(std::size_t slot) const { return (slot + 1) & (slots_.size() - 1); }

  void grow() { refill(std::max(kFirstSize, slots_.size() * 2)); }

  void refill(std::size_t size) {
    const std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(size));
    count_ = 0;
    for (const Slot& slot : old) {
      if (slot.key != 0) insert(slot.key, *slot.thing);
    }
  }

  std::vector<Slot> slots_;
  std::size_t count_ = 0;
};

}  // namespace tussle::physics
