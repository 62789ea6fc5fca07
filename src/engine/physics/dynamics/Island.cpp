#include "engine/physics/dynamics/Island.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "engine/physics/dynamics/JointClosing.h"
#include "engine/physics/dynamics/Parallel.h"
#include "engine/physics/dynamics/Room.h"
#include "engine/physics/dynamics/Sleep.h"

namespace tussle::physics {
namespace {

/// Sets of clusters, by their slots, that can be merged.
class Unions {
public:
  explicit Unions(std::size_t count) : parent_(count) { std::iota(parent_.begin(), parent_.end(), 0); }

  std::uint32_t find(std::uint32_t slot) {
    while (parent_[slot] != slot) slot = parent_[slot] = parent_[parent_[slot]];
    return slot;
  }

  void merge(const Cluster& a, const Cluster& b) {
    if (a.isSimulated() && b.isSimulated()) parent_[find(a.slot)] = find(b.slot);
  }

private:
  std::vector<std::uint32_t> parent_;
};

/// A fixed thing that was moved has searched too, but belongs to no island.
void handPairsToMovers(Cluster& fixed) {
  std::erase_if(fixed.found, [](Pair* pair) {
    if (pair->canMove()) pair->body(pair->body(0).isDynamic() ? 0 : 1).cluster->found.push_back(pair);
    return pair->canMove();
  });
}

/// A lock that holds two clusters of the island to each other, such as a jaw its victim.
bool holdsTogether(const Link& link, std::span<Cluster* const> island) {
  const Cluster* parent = link.parent.body->cluster;
  const Cluster* child = link.child.body->cluster;
  return parent != child && link.linear.all(JointMotion::Locked) && !link.tearing && link.parent.body->isDynamic() &&
         link.child.body->isDynamic() && std::ranges::find(island, parent) != island.end();
}

/// The clusters that locks hold to each other, in groups, each marked `heldToOthers`.
std::vector<std::vector<Cluster*>> heldTogether(std::span<Cluster* const> island) {
  std::vector<std::vector<Cluster*>> groups;
  const auto groupOf = [&](Cluster& cluster) -> std::size_t {
    if (!std::exchange(cluster.heldToOthers, true)) {
      groups.push_back({&cluster});
      return groups.size() - 1;
    }
    const auto found = std::ranges::find_if(
        groups, [&](const auto& group) { return std::ranges::find(group, &cluster) != group.end(); });
    return static_cast<std::size_t>(found - groups.begin());
  };
  for (Cluster* cluster : island) {
    for (const Link* link : cluster->links) {
      if (!holdsTogether(*link, island)) continue;
      const std::size_t parent = groupOf(*link->parent.body->cluster);
      const std::size_t child = groupOf(*link->child.body->cluster);
      if (parent == child) continue;
      groups[parent].insert(groups[parent].end(), groups[child].begin(), groups[child].end());
      groups.erase(groups.begin() + static_cast<std::ptrdiff_t>(child));
    }
  }
  return groups;
}

/// Of one step: a lock that tears can load its neighbour past its own break force.
constexpr int kMostSolves = 3;

bool markTearing(std::span<const Strip> strips) {
  bool any = false;
  for (const Strip& strip : strips) any |= strip.inner.markTearing() | strip.crossing.markTearing();
  return any;
}

}  // namespace

void Island::solve(float step, const Placed& placed) {
  const std::span<Strip> strips = cutIntoStrips(clusters, strips_);
  stripsInUse_ = strips.size();
  // A lock pulled past its break force tears loose, so the step is solved again from its start with that lock holding
  // no harder than its break force: what it held meets only that, and every contact and joint meets what it passed on.
  for (int solve = 1;; ++solve) {
    sideBySide(strips, [&](Strip& strip) { strip.loadBodies(step); });
    sideBySide(strips, [&](Strip& strip) { strip.loadConstraints(step); });
    stacks_.load(clusters, step);
    iterate(strips);
    if (solve == kMostSolves || !markTearing(strips)) break;
  }

  failed = !std::ranges::all_of(strips, &Strip::isFinite);
  if (!failed) stacks_.store();
  const auto held = heldTogether(clusters);
  sideBySide(strips, [&](Strip& strip) {
    failed ? strip.forgetImpulses() : strip.storeImpulses(step);
    strip.moveBodies(stacks_, step, placed);
  });
  for (const std::vector<Cluster*>& group : held) {
    closeJointGaps(group);
    for (Cluster* cluster : group) {
      cluster->heldToOthers = false;
      settle(*cluster, step, placed);
    }
  }
  broken.clear();
  for (const Strip& strip : strips) broken.insert(broken.end(), strip.broken.begin(), strip.broken.end());
  putToSleep(clusters);
}

void Island::iterate(std::span<Strip> strips) {
  // The strips warm start on their own in the first iteration, which spares the threads one wait for each other.
  for (Strip& strip : strips) strip.crossing.warmStart();
  bool warmStarted = false;
  const auto iterateOnce = [&] {
    sideBySide(strips, [&](Strip& strip) {
      if (!warmStarted) strip.inner.warmStart();
      strip.inner.iterate();
    });
    warmStarted = true;
    for (Strip& strip : strips) strip.crossing.iterate();
    stacks_.iterate();
  };
  for (int substep = 0; substep < Stacks::kSubsteps; ++substep) {
    stacks_.beginSubstep();
    iterateOnce();
    stacks_.move();
    iterateOnce();
  }
}

void Island::trim(Slack slack) {
  trimRoom(clusters, slack);
  trimRoom(broken, slack);
  trimAll(strips_, stripsInUse_, slack);
  stacks_.trim(slack);
}

std::span<Island> gatherIslands(std::span<Cluster* const> searchers, std::vector<Island>& islands) {
  const auto count = static_cast<std::uint32_t>(searchers.size());
  for (std::uint32_t slot = 0; slot < count; ++slot) searchers[slot]->slot = slot;
  Unions unions(count);
  for (Cluster* cluster : searchers) {
    for (const Cluster::Touch& touch : cluster->touches) unions.merge(*cluster, *touch.other);
    for (const Cluster* other : cluster->linked) unions.merge(*cluster, *other);
    if (!cluster->dynamic) handPairsToMovers(*cluster);
  }

  std::vector<std::uint32_t> sizes(count);
  std::vector<std::uint32_t> roots;
  for (const Cluster* cluster : searchers) {
    if (cluster->dynamic && sizes[unions.find(cluster->slot)]++ == 0) roots.push_back(unions.find(cluster->slot));
  }
  std::ranges::stable_sort(roots, std::greater{}, [&](std::uint32_t root) { return sizes[root]; });
  if (islands.size() < roots.size()) islands.resize(roots.size());
  std::vector<Island*> islandOfRoot(count);
  for (std::size_t i = 0; i < roots.size(); ++i) {
    islands[i].clusters.clear();
    islandOfRoot[roots[i]] = &islands[i];
  }
  for (Cluster* cluster : searchers) {
    if (cluster->dynamic) islandOfRoot[unions.find(cluster->slot)]->clusters.push_back(cluster);
  }
  return std::span(islands).first(roots.size());
}

}  // namespace tussle::physics
