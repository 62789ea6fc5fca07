#include "engine/physics/dynamics/PairSearch.h"

#include <algorithm>
#include <utility>

#include "engine/core/Prefetch.h"
#include "engine/physics/dynamics/Pairs.h"
#include "engine/physics/dynamics/Sleep.h"

namespace tussle::physics {
namespace {

using Entry = Cluster::Entry;

/// A contact point that moved less than this (m) is the same point, and starts from its last force.
constexpr float kSamePointReach = 0.08f;

// However many bodies are heaped on one spot, whether from a file, a spawner or a blast, each cluster tests only so
// many others, and keeps only so many pairs with them: the cost of a heap grows with its bodies, not with their
// square. A dense melee stays well within both; what lies in a heap beyond them passes through, until it spreads.

/// Moving clusters that one tests itself. The fixed world is always tested, whatever its count.
constexpr std::size_t kMostMovingNeighbours = 48;
/// Pairs of moving fixtures that one cluster's search may find or keep, for contacts and for triggers alike.
constexpr std::size_t kMostMovingPairs = 384;

/// Of the moving clusters in `near`, keeps the nearest to `cluster`, the fixed world too, and the order.
void keepNearest(const Cluster& cluster, std::vector<const Cluster*>& near) {
  const auto fixedEnd = std::ranges::stable_partition(near, [](const Cluster* other) { return !other->dynamic; });
  const auto moving = std::ranges::subrange(fixedEnd.begin(), near.end());
  if (moving.size() <= kMostMovingNeighbours) return;
  const Vec3 center = cluster.bounds.center();
  const auto distance = [&](const Cluster* other) {
    const Vec3 apart = other->bounds.center() - center;
    return std::pair(dot(apart, apart), other->id);
  };
  const auto kept = moving.begin() + kMostMovingNeighbours;
  std::ranges::nth_element(moving, kept, {}, distance);
  near.erase(kept, near.end());
}

/// The clusters near one that it must test itself, in order of id. Of two that search, the earlier does the work.
std::span<const Cluster* const> neighboursOf(const Cluster& cluster, std::uint64_t firstRound) {
  thread_local std::vector<const Cluster*> near;
  near.clear();
  if (cluster.entries.empty()) return near;
  prefetchAll(cluster.nearby, &Cluster::Near::other);
  for (const Cluster::Near& listed : cluster.nearby) {
    const Cluster& other = *listed.other;
    const bool ours =
        other.searchRound < firstRound || (other.searchRound == cluster.searchRound && cluster.id < other.id);
    if (ours && other.bounds.overlaps(cluster.bounds)) near.push_back(&other);
  }
  if (near.size() > kMostMovingNeighbours) keepNearest(cluster, near);
  std::ranges::sort(near, {}, &Cluster::id);
  return near;
}

/// Whether a cluster's search has found all the pairs of moving fixtures that it may.
bool isFull(const Cluster& cluster, const Fixture& a, const Fixture& b) {
  return cluster.movingPairs >= kMostMovingPairs && a.body->isDynamic() && b.body->isDynamic();
}

bool mayMeet(const Entry& a, const Entry& b) {
  return ((a.meets & b.layerBit) != 0) & a.bounds.overlaps(b.bounds);
}

/// The entries that reach into another cluster's box and may meet one of its layers.
std::span<const Entry* const> reaching(std::span<const Entry> entries, const Cluster& other,
                                       std::vector<const Entry*>& buffer) {
  if (buffer.size() < entries.size()) buffer.resize(entries.size());
  const Entry whole{other.bounds, other.layers, 0, nullptr};
  std::size_t count = 0;
  for (const Entry& entry : entries) {
    buffer[count] = &entry;
    count += mayMeet(entry, whole);
  }
  return {buffer.data(), count};
}

/// Visits the fixtures of two clusters whose layers and bounds let them meet.
template <class Visit>
void forCandidates(const Cluster& a, std::span<const Entry> ofA, const Cluster& b, std::span<const Entry> ofB,
                   Visit visit) {
  thread_local std::vector<const Entry*> bufferA;
  thread_local std::vector<const Entry*> bufferB;
  const auto nearA = reaching(ofA, b, bufferA);
  if (nearA.empty()) return;
  const auto nearB = reaching(ofB, a, bufferB);
  // Listed first, as a branch on each answer would be guessed wrongly so often.
  thread_local std::vector<std::array<Fixture*, 2>> candidates;
  if (candidates.size() < nearA.size() * nearB.size()) candidates.resize(nearA.size() * nearB.size());
  auto* end = candidates.data();
  for (const Entry* first : nearA) {
    for (const Entry* second : nearB) {
      *end = {first->fixture, second->fixture};
      end += mayMeet(*first, *second);
    }
  }
  const std::span listed(candidates.data(), end);
  prefetchAll(listed, [](const auto& fixtures) { return fixtures[1]; });
  for (const auto& [first, second] : listed) visit(*first, *second);
}

bool ignores(const Fixture& a, const Fixture& b) {
  if (a.id < b.id) return ignores(b, a);
  return std::ranges::find(a.ignored, b.id) != a.ignored.end();
}

bool jointed(const Body& a, const Body& b) {
  return std::ranges::any_of(a.links, [&](const Link* link) { return &link->otherThan(a) == &b; });
}

std::array<Fixture*, 2> inOrder(Fixture& a, Fixture& b) {
  if (std::pair(a.shape.kind, a.id) < std::pair(b.shape.kind, b.id)) return {&a, &b};
  return {&b, &a};
}

/// The pair of two fixtures, new if need be, marked as seen.
Pair& meet(Cluster& cluster, KnownPairs known, std::array<Fixture*, 2> fixtures) {
  const std::uint64_t key = pairKey(*fixtures[0], *fixtures[1]);
  Pair* found = known.index.find(key);
  Pair& pair = found && found->fixtures[0] ? *found : *cluster.fresh.emplace_back(known.stock.take());
  pair.key = key;
  cluster.movingPairs += fixtures[0]->body->isDynamic() && fixtures[1]->body->isDynamic();
  pair.fixtures = fixtures;
  pair.trigger = fixtures[0]->trigger || fixtures[1]->trigger;
  pair.seenInRound = cluster.searchRound;
  return pair;
}

void replacePoints(Pair& pair, const Manifold& manifold) {
  const Vec3 origin = pair.body(pair.body(0).isDynamic() ? 0 : 1).center;
  auto old = pair.storage;
  std::size_t oldCount = std::exchange(pair.pointCount, 0);
  for (const Separation& at : manifold.points()) {
    ContactPoint& point = pair.storage[pair.pointCount++];
    point = {at, at.point - origin, 0, Vec3(0)};
    const auto distanceSquared = [&](const ContactPoint& other) {
      return dot(other.mark - point.mark, other.mark - point.mark);
    };
    if (oldCount == 0) continue;
    ContactPoint& nearest = *std::ranges::min_element(old.begin(), old.begin() + oldCount, {}, distanceSquared);
    if (distanceSquared(nearest) > kSamePointReach * kSamePointReach) continue;
    point.normalForce = nearest.normalForce;
    point.frictionForce = nearest.frictionForce;
    point.againstSleeper = nearest.againstSleeper;
    nearest = old[--oldCount];
  }
}

void testContact(Cluster& cluster, KnownPairs known, Fixture& first, Fixture& second, float step) {
  const Body& a = *first.body;
  const Body& b = *second.body;
  if ((!a.isDynamic() && !b.isDynamic()) || isFull(cluster, first, second)) return;
  // Nothing may pass through the fixed world, so against that a contact is made a step before it is needed.
  const bool foresee = !a.isDynamic() || !b.isDynamic() || a.continuous || b.continuous;
  const auto fixtures = inOrder(first, second);
  const Vec3 travel = foresee ? fixtures[0]->body->travel(step) - fixtures[1]->body->travel(step) : Vec3(0);
  Manifold manifold(kContactMargin + length(travel), travel);
  collide(fixtures[0]->shape, fixtures[1]->shape, manifold);
  if (manifold.empty() || ignores(first, second) || jointed(a, b)) return;
  Pair& pair = meet(cluster, known, fixtures);
  replacePoints(pair, manifold);
  cluster.found.push_back(&pair);

  if (cluster.touches.empty() || cluster.touches.back().other != b.cluster) cluster.touches.push_back({b.cluster});
  cluster.touches.back().ownPartMoves |= !isSlow(a);
  cluster.touches.back().otherPartMoves |= !isSlow(b);
}

/// The bounds of a landscape hold every limb of everybody. Most limbs are well above the ground that is under them.
void searchField(Cluster& cluster, KnownPairs known, Entry ground, float step) {
  const Shape& shape = ground.fixture->shape;
  const float top = shape.field->highestUnder({cluster.bounds.min - shape.center, cluster.bounds.max - shape.center});
  ground.bounds.max[1] = std::min(ground.bounds.max[1], shape.center.y + top + kContactMargin + cluster.farthestTravel);
  for (const Entry& entry : cluster.solids()) {
    if (mayMeet(entry, ground)) testContact(cluster, known, *entry.fixture, *ground.fixture, step);
  }
}

}  // namespace

void searchContacts(Cluster& cluster, KnownPairs known, std::uint64_t firstRound, float step) {
  if (cluster.solidCount == 0) return;
  prefetchAll(cluster.bodies);
  prefetchAll(cluster.solids(), &Entry::fixture);
  for (const Cluster* other : neighboursOf(cluster, firstRound)) {
    if (!cluster.dynamic && !other->dynamic) continue;
    if (cluster.group != kNoGroup && cluster.group == other->group) continue;
    if (!other->dynamic && other->solidCount == 1 && other->entries[0].fixture->shape.kind == ShapeKind::Field) {
      searchField(cluster, known, other->entries[0], step);
    } else {
      forCandidates(cluster, cluster.solids(), *other, other->solids(),
                    [&](Fixture& a, Fixture& b) { testContact(cluster, known, a, b, step); });
    }
  }
}

void searchOverlaps(Cluster& cluster, KnownPairs known, std::uint64_t firstRound) {
  const auto test = [&](Fixture& a, Fixture& b) {
    if (a.body == b.body || isFull(cluster, a, b)) return;
    const auto fixtures = inOrder(a, b);
    if (overlap(fixtures[0]->shape, fixtures[1]->shape) && !ignores(a, b)) meet(cluster, known, fixtures);
  };
  for (std::size_t i = cluster.solidCount; i < cluster.entries.size(); ++i) {
    const Entry& trigger = cluster.entries[i];
    if (!(trigger.meets & cluster.layers)) continue;
    for (const Entry& earlier : std::span(cluster.entries).first(i)) {
      if ((trigger.meets & earlier.layerBit) && trigger.bounds.overlaps(earlier.bounds))
        test(*trigger.fixture, *earlier.fixture);
    }
  }
  for (const Cluster* other : neighboursOf(cluster, firstRound)) {
    forCandidates(cluster, cluster.triggers(), *other, other->entries, test);
    forCandidates(*other, other->triggers(), cluster, cluster.solids(), test);
  }
}

}  // namespace tussle::physics
