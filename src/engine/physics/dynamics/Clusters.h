#pragma once

#include <atomic>
#include <memory>
#include <unordered_map>

#include "engine/physics/dynamics/Lanes.h"
#include "engine/physics/dynamics/Link.h"
#include "engine/physics/dynamics/Room.h"
#include "engine/physics/geometry/BoxTree.h"

namespace tussle::physics {

/// Shapes this near (m) get contact points, so that resting ones keep them.
inline constexpr float kContactMargin = 0.02f;

/// Bodies that are searched for, woken and handed to a thread as one: the jointed bodies of a unit, or any other single
/// body. What a unit drops or throws is a cluster of its own, so the unit's box stays tight.
struct Cluster {
  /// What the pair search needs of a fixture, packed.
  struct Entry {
    LaneBounds bounds;
    std::uint32_t layerBit;
    std::uint32_t meets;
    Fixture* fixture;
  };

  /// All that a search found with one other cluster, so that waking and islands need not visit the pairs.
  struct Touch {
    Cluster* other;
    bool ownPartMoves;
    bool otherPartMoves;
  };

  // First what a neighbour's search reads, so that it lies together.
  std::uint32_t id = 0;
  GroupId group = kNoGroup;
  std::uint64_t searchRound = 0;
  Bounds bounds;
  std::uint32_t layers = 0;
  bool dynamic = false;
  bool awake = true;

  std::vector<Body*> bodies;

  // Derived from the bodies whenever they change.
  std::vector<Entry> entries;  ///< Solid ones first.
  std::size_t solidCount = 0;
  std::vector<Link*> links;      ///< Those whose mover is here, in the order of the bodies.
  std::vector<Cluster*> linked;  ///< Other clusters at the far end of a link.

  /// Another cluster whose box in the tree overlaps this one's, and where this one stands in its `nearby`.
  struct Near {
    Cluster* other;
    std::uint32_t slot;
  };

  BoxTree<Cluster>::Leaf leaf = nullptr;
  /// Found when either was last filed in the tree, and kept while both stay in their boxes there. A search need not
  /// walk the tree for its neighbours.
  std::vector<Near> nearby;
  bool changed = false;
  bool solidsMoved = false;  ///< Since the last search for contacts.
  bool anyMoved = false;     ///< Since the last search for overlaps.
  float calmTime = 0;

  // Scratch of the pair search and of the islands.
  float farthestTravel = 0;  ///< Of any of its bodies in the coming step.
  std::vector<Pair*> found;
  std::size_t movingPairs = 0;  ///< Of moving fixtures, that the search found.
  std::vector<Touch> touches;
  std::vector<Pair*> begun;
  std::vector<std::unique_ptr<Pair>> fresh;
  std::uint32_t slot = 0;
  std::uint32_t strip = 0;
  std::size_t nearbyFound = 0;  ///< Of `nearby`, by its own walk through the tree.
  bool refiled = false;
  bool heldToOthers = false;  ///< By a lock, with which its joints are closed once the strips have moved it.

  Cluster();
  ~Cluster();

  bool isSimulated() const { return dynamic && awake; }
  std::span<const Entry> solids() const { return std::span(entries).first(solidCount); }
  std::span<const Entry> triggers() const { return std::span(entries).subspan(solidCount); }

  /// Brings the shapes to where the bodies are.
  void placeShapes();
  /// Stretches the solid shapes' bounds over the coming step.
  void sweepBounds(float step);
};

inline bool isSimulated(const Body& body) {
  return body.isDynamic() && body.cluster->awake;
}

/// Wakes a body's cluster and keeps it from sleeping for a while.
/// Scripts' work on several threads may rouse one cluster together.
inline void rouse(const Body& body) {
  if (!body.cluster) return;
  std::atomic_ref(body.cluster->awake).store(true, std::memory_order_relaxed);
  std::atomic_ref(body.cluster->calmTime).store(0, std::memory_order_relaxed);
}

/// Sorts the world's bodies into clusters and finds clusters by place.
class Clusters {
public:
  /// Puts a body where its group and links say it belongs.
  void file(Body& body);
  void remove(Body& body);
  /// The body's pose, fixtures, links or kind of motion were changed from outside.
  void noteChange(const Body& body);

  /// Catches up with the changes. Needed before any search.
  void refresh();
  /// Tells the tree of the new bounds of clusters, and clusters of their new neighbours.
  void refit(std::span<Cluster* const> clusters);
  /// Gives back the room of the clusters' lists that goes far beyond what they hold.
  void trim(Slack slack);

  /// In order of id.
  const std::vector<std::unique_ptr<Cluster>>& all() const { return all_; }
  const BoxTree<Cluster>& tree() const { return tree_; }

private:
  Cluster& create(GroupId group);
  bool isShared(const Cluster& cluster) const;
  void findNearby(std::span<Cluster* const> refiled);

  std::vector<std::unique_ptr<Cluster>> all_;
  std::unordered_map<GroupId, Cluster*> shared_;
  std::vector<Cluster*> changed_;
  std::vector<Cluster*> refiled_;  ///< Scratch of `refit`.
  BoxTree<Cluster> tree_;
  std::uint32_t nextId_ = 0;
};

}  // namespace tussle::physics
