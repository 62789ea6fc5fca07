#pragma once

#include <deque>

#include "sandbox/maps/SandBoxMap.h"

namespace tussle {

/// The maps that undo and redo move between. An entry never changes once it is stored.
class MapHistory {
public:
  static constexpr std::size_t kMaxEntries = 100;

  void clear() { *this = {}; }
  /// Drops every step that redo could have reached, and the oldest entry when there are too many.
  void add(const SandBoxMap& map);

  bool canUndo() const { return reached_ > 1; }
  bool canRedo() const { return reached_ < entries_.size(); }
  /// Each answers the map to show, or null when there is no such step.
  const SandBoxMap* undo() { return canUndo() ? &entries_[--reached_ - 1] : nullptr; }
  const SandBoxMap* redo() { return canRedo() ? &entries_[reached_++] : nullptr; }

private:
  std::deque<SandBoxMap> entries_;
  /// The entries up to and with the current one.
  std::size_t reached_ = 0;
};

}  // namespace tussle
