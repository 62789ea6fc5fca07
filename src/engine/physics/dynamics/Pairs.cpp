/*
 * Carries contact and trigger pairs from one search to the next. Threads search the clusters
 * against an index that they only read; then a single thread files the new pairs and frees the
 * ended ones into the stock. Every search takes new round numbers, and a pair not marked with one
 * of them is over if either of its clusters took part. The solve goes between `findContacts` and
 * `reportContacts`, and `findOverlaps` must come after both, as it overwrites the list of
 * searchers that `reportContacts` reads.
 */
#include "engine/physics/dynamics/Pairs.h"

#include <utility>

#include "engine/physics/dynamics/PairSearch.h"
#include "engine/physics/dynamics/Parallel.h"
#include "engine/physics/dynamics/Room.h"
#include "engine/physics/dynamics/Sleep.h"

namespace tussle::physics {
namespace {

// Fills the gap in each fixture's list with the last entry, whose own pair must then learn its new
// slot: with five neighbours and this pair in slot 2, entry 4 moves to 2. A pair that is itself
// the last just overwrites itself.
void unlist(Pair& pair) {
  for (int side = 0; side < 2; ++side) {
    Fixture* fixture = pair.fixtures[side];
    const Fixture::Neighbour last = fixture->neighbours.back();
    last.pair->slots[last.pair->fixtures[0] == fixture ? 0 : 1] = pair.slots[side];
    fixture->neighbours[pair.slots[side]] = last;
    fixture->neighbours.pop_back();
  }
  pair.fixtures = {};
}

void rouseBoth(const Pair& pair) {
  for (const Fixture* fixture : pair.fixtures) {
    if (fixture->body) rouse(*fixture->body);
  }
}

}  // namespace

std::uint64_t pairKey(const Fixture& a, const Fixture& b) {
  const auto [low, high] = std::minmax(a.id, b.id);
  // The same in either order: ids 3 and 7 give 7 << 32 | 3 both ways.
  return (std::uint64_t{high} << 32) | low;
}

void noteBegunContacts(Cluster& cluster) {
  cluster.begun.clear();
  for (Pair* pair : cluster.found) {
    // `touching` stays set for the pair's life, so a contact that parts and touches again while
    // its pair lasts is listed once.
    if (pair->touching || std::ranges::none_of(pair->points(), &ContactPoint::touched)) continue;
    pair->touching = true;
    cluster.begun.push_back(pair);
  }
}

std::unique_ptr<Pair> PairStock::take() {
  // The atomic decrement gives each caller a slot of its own: with 2 left, three calls get 1, 0
  // and -1, and the third makes a new pair.
  const std::ptrdiff_t slot = left_.fetch_sub(1, std::memory_order_relaxed) - 1;
  if (slot < 0) return std::make_unique<Pair>();
  std::unique_ptr<Pair> pair = std::move(spare_[slot]);
  *pair = Pair{};
  return pair;
}

void PairStock::settle() {
  const std::ptrdiff_t left = left_.load(std::memory_order_relaxed);
  // With 10 spare and `left` at -3, 13 were taken; at 4, 6 were. Slots from `left` on are now
  // empty and must be cut before `giveBack` appends behind them.
  mostTaken_ = std::max(mostTaken_, static_cast<std::size_t>(std::ssize(spare_) - left));
  spare_.resize(static_cast<std::size_t>(std::max<std::ptrdiff_t>(left, 0)));
  left_.store(std::ssize(spare_), std::memory_order_relaxed);
}

void PairStock::giveBack(std::unique_ptr<Pair> pair) {
  spare_.push_back(std::move(pair));
  left_.store(std::ssize(spare_), std::memory_order_relaxed);
}

void PairStock::trim(Slack slack, std::size_t inUse) {
  const std::size_t kept = std::min(mostTaken_, inUse) * (static_cast<std::size_t>(slack) - 1);
  if (spare_.size() > kept) spare_.resize(kept);
  trimRoom(spare_, slack);
  left_.store(std::ssize(spare_), std::memory_order_relaxed);
  mostTaken_ = 0;
}

const std::vector<Cluster*>& Pairs::findContacts(Clusters& clusters, float step) {
  std::vector<Cluster*> pending;
  for (const auto& cluster : clusters.all()) {
    // Exchanged for dynamic clusters too, which search by being awake, so that no old flag
    // lingers.
    const bool moved = std::exchange(cluster->solidsMoved, false);
    if (cluster->dynamic ? cluster->awake : moved) pending.push_back(cluster.get());
  }
  searchers_.clear();
  firstRound_ = round_ + 1;
  if (pending.empty()) return searchers_;

  // What one round wakes searches in the next. It passes over clusters that searched in an earlier
  // round of this search, as they have already tested it.
  while (!pending.empty()) {
    beginRound(pending);
    parallelEach(pending, kClustersPerTask * 4, [&](Cluster* cluster) { cluster->sweepBounds(step); });
    clusters.refit(pending);
    parallelEach(pending, kClustersPerTask, [&](Cluster* cluster) {
      searchContacts(*cluster, {index_, stock_}, firstRound_, step);
    });
    stock_.settle();
    searchers_.insert(searchers_.end(), pending.begin(), pending.end());
    std::vector<Cluster*> woken;
    for (Cluster* cluster : pending) {
      adopt(*cluster, contacts_);
      wakeTouched(*cluster, woken);
    }
    pending = std::move(woken);
  }
  std::ranges::sort(searchers_, {}, &Cluster::id);
  // What loses a neighbour in its sleep may have lost its support. It joins in from the next step.
  retire(contacts_, [&](Pair& pair) {
    if (std::ranges::any_of(pair.points(), &ContactPoint::touched))
      unsupported_.insert(unsupported_.end(), {&pair.body(0), &pair.body(1)});
  });
  return searchers_;
}

void Pairs::reportContacts(std::vector<ContactEvent>& events) {
  for (const Body* body : unsupported_) {
    if (!body->cluster->awake) stir(*body->cluster);
  }
  unsupported_.clear();

  for (const Cluster* cluster : searchers_) {
    for (const Pair* pair : cluster->begun) events.push_back({ContactEvent::Kind::CollisionEnter, pair->fixtures});
  }
}

void Pairs::findOverlaps(const Clusters& clusters, std::vector<ContactEvent>& events) {
  searchers_.clear();
  for (const auto& cluster : clusters.all()) {
    if (std::exchange(cluster->anyMoved, false)) searchers_.push_back(cluster.get());
  }
  if (searchers_.empty()) return;
  firstRound_ = round_ + 1;
  beginRound(searchers_);
  parallelEach(searchers_, kClustersPerTask, [&](Cluster* cluster) {
    searchOverlaps(*cluster, {index_, stock_}, firstRound_);
  });
  stock_.settle();
  retire(overlaps_, [&](const Pair& pair) { events.push_back({ContactEvent::Kind::TriggerExit, pair.fixtures}); });
  for (Cluster* cluster : searchers_) {
    // Must be read before `adopt`, which moves the pairs out of `fresh`.
    for (const auto& pair : cluster->fresh) events.push_back({ContactEvent::Kind::TriggerEnter, pair->fixtures});
    adopt(*cluster, overlaps_);
  }
}

/// Enters a cluster's new pairs into their fixtures' lists and the index, which the threads of a search may only read.
void Pairs::adopt(Cluster& cluster, List& pairs) {
  for (auto& pair : cluster.fresh) {
    for (int side = 0; side < 2; ++side) {
      auto& neighbours = pair->fixtures[side]->neighbours;
      pair->slots[side] = static_cast<std::uint32_t>(neighbours.size());
      neighbours.push_back({pair->fixtures[1 - side], pair.get()});
    }
    index_.insert(pair->key, *pair);
    // Only the ownership moves. The pair keeps its address, which the neighbours, the index and
    // `found` hold.
    pairs.push_back(std::move(pair));
  }
  cluster.fresh.clear();
}

void Pairs::drop(Fixture& fixture) {
  while (!fixture.neighbours.empty()) {
    Pair& pair = *fixture.neighbours.back().pair;
    // Before `unlist`, which nulls the fixtures that this reads. The pair itself stays in its list
    // until `retire` frees it.
    if (!pair.trigger) rouseBoth(pair);
    unlist(pair);
  }
}

void Pairs::trim(Slack slack) {
  trimRoom(contacts_, slack);
  trimRoom(overlaps_, slack);
  trimRoom(searchers_, slack);
  trimRoom(unsupported_, slack);
  trimRoom(isOver_, slack);
  index_.trim(slack);
  stock_.trim(slack, contacts_.size() + overlaps_.size());
}

void Pairs::beginRound(std::span<Cluster* const> clusters) {
  ++round_;
  for (Cluster* cluster : clusters) {
    // Set for all clusters before any thread starts, as a search compares its round with its
    // neighbours' to decide which of two does the work.
    cluster->searchRound = round_;
    cluster->found.clear();
    cluster->begun.clear();
    cluster->movingPairs = 0;
    cluster->touches.clear();
  }
}

/// Frees the pairs that were dropped, and those that this search would have found if they still held.
template <class Ended>
void Pairs::retire(List& pairs, Ended ended) {
  const auto searched = [&](const Fixture* fixture) { return fixture->body->cluster->searchRound >= firstRound_; };
  isOver_.resize(pairs.size());
  parallelRanges(pairs.size(), kConstraintsPerTask * 4, [&](std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
      const Pair& pair = *pairs[i];
      // With `firstRound_` at 12, a pair last seen in round 9 is over if either cluster searched
      // in 12 or later; if neither did, it lives on. Dropped pairs must be tested first, as they
      // have no fixtures to ask.
      isOver_[i] =
          !pair.fixtures[0] || (pair.seenInRound < firstRound_ && std::ranges::any_of(pair.fixtures, searched));
    }
  });
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    if (!isOver_[i]) continue;
    std::unique_ptr<Pair> pair = std::move(pairs[i]);
    // Takes the pair as well as its key, since a dropped pair may share the key with its
    // successor, filed before this runs.
    index_.erase(pair->key, *pair);
    if (pair->fixtures[0]) {
      ended(*pair);
      unlist(*pair);
    }
    stock_.giveBack(std::move(pair));
  }
  std::erase(pairs, nullptr);
}

}  // namespace tussle::physics
