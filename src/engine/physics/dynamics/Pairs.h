#pragma once

#include <atomic>

#include "engine/physics/dynamics/Clusters.h"
#include "engine/physics/dynamics/KeyIndex.h"
#include "engine/physics/geometry/Manifold.h"

namespace tussle::physics {

struct ContactPoint {
  Separation at;
  Vec3 mark;  ///< Recognises the point in the next step: its place, measured from a moving body of the pair.
  float normalForce;
  Vec3 frictionForce;
  bool touched = false;  ///< In the last solve.
  /// Its forces were found against a sleeper held still, which may have borne all of a heavy body's weight: they are no
  /// guess for the step in which it wakes and moves under that weight with its own few kilograms.
  bool againstSleeper = false;
};

/// Two fixtures that overlap, if one is a trigger, or that have contact points. It lives for as long as they do.
struct Pair {
  std::array<Fixture*, 2> fixtures{};    ///< In order of shape kind. Null once the pair has been dropped.
  std::array<std::uint32_t, 2> slots{};  ///< In the fixtures' lists of neighbours.
  std::uint64_t seenInRound = 0;
  std::uint64_t key = 0;  ///< Of its fixtures, in `PairIndex`.
  bool trigger = false;
  bool touching = false;  ///< The solid contact has been reported.
  std::uint8_t pointCount = 0;
  std::array<ContactPoint, Manifold::kMaxPoints> storage;

  Body& body(int side) const { return *fixtures[side]->body; }
  bool canMove() const { return isSimulated(body(0)) || isSimulated(body(1)); }
  std::span<ContactPoint> points() { return {storage.data(), pointCount}; }
};

/// Finds the pair of two fixtures; a pair that has been dropped stays in it until it is freed.
using PairIndex = KeyIndex<Pair>;

/// Pairs that have ended, kept for those that begin, so that a crowd's search allocates none. Any number of threads
/// may take pairs at once; all else is for one thread, outside a search.
class PairStock {
public:
  /// A pair as new.
  std::unique_ptr<Pair> take();
  /// After a search's threads have taken what they needed.
  void settle();
  void giveBack(std::unique_ptr<Pair> pair);
  /// Keeps as many as the busiest search since the last trim took, but no more than are in use, times the slack less
  /// one.
  void trim(Slack slack, std::size_t inUse);
  std::size_t size() const { return spare_.size(); }

private:
  std::vector<std::unique_ptr<Pair>> spare_;
  /// Of `spare_`, those not yet taken, from the front; less than 0 by those that had to be made.
  std::atomic<std::ptrdiff_t> left_ = 0;
  std::size_t mostTaken_ = 0;
};

/// What a pair is filed under.
std::uint64_t pairKey(const Fixture& a, const Fixture& b);

/// Once the solve has stored a cluster's contacts: lists in `begun` those that touched for the first time.
void noteBegunContacts(Cluster& cluster);

struct ContactEvent {
  enum class Kind : std::uint8_t { TriggerExit, TriggerEnter, CollisionEnter };

  Kind kind;
  std::array<Fixture*, 2> fixtures;
};

/// Keeps the pairs from step to step. Only clusters that moved search, so whatever sleeps costs nothing and keeps its
/// pairs.
class Pairs {
public:
  /// Finds the contact points for the coming step and wakes whatever is touched. Answers the clusters that searched,
  /// in order of id; their `found` lists hold every pair to be solved, once.
  const std::vector<Cluster*>& findContacts(Clusters& clusters, float step);

  /// After the solve: adds an event for each contact that began (see `noteBegunContacts`), and wakes what lost one.
  void reportContacts(std::vector<ContactEvent>& events);

  /// Finds the triggers' overlaps and adds an event for each that ended or began.
  void findOverlaps(const Clusters& clusters, std::vector<ContactEvent>& events);

  /// Forgets a fixture's pairs without a report, and wakes what rested on it.
  static void drop(Fixture& fixture);

  /// Gives back the room of the lists and the index that goes far beyond what they hold.
  void trim(Slack slack);

private:
  using List = std::vector<std::unique_ptr<Pair>>;

  void beginRound(std::span<Cluster* const> clusters);

  template <class Ended>
  void retire(List& pairs, Ended ended);

  void adopt(Cluster& cluster, List& pairs);

  List contacts_;
  List overlaps_;
  PairIndex index_;
  PairStock stock_;
  std::vector<Cluster*> searchers_;
  std::vector<const Body*> unsupported_;
  std::vector<std::uint8_t> isOver_;  ///< Scratch of `retire`, by pair.
  /// A search goes in rounds, as what it wakes must search too. Rounds are numbered through all searches.
  std::uint64_t round_ = 0;
  std::uint64_t firstRound_ = 0;
};

}  // namespace tussle::physics
