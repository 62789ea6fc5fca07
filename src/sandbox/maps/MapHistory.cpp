/*
 * Puts the new map right behind the current one and makes it current.
 */
#include "sandbox/maps/MapHistory.h"

namespace tussle {

void MapHistory::add(const SandBoxMap& map) {
  entries_.resize(reached_);
  entries_.push_back(map);
  if (entries_.size() > kMaxEntries) entries_.pop_front();
  reached_ = entries_.size();
}

}  // namespace tussle
