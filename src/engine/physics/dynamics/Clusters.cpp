/*
 * Sorts bodies into clusters and keeps the clusters' packed fixtures, bounds and neighbour lists
 * in step with them. Filing, removing or altering a body only queues its cluster; `refresh` then
 * rebuilds the queued clusters in parallel, hands them to `refit` and drops the empty ones.
 * `refit` updates the box tree and has `findNearby` search again for the clusters it refiled.
 * Neighbour lists are symmetric: both clusters hold an entry with the index of its twin, so a pair
 * is undone without a search.
 */
#include "engine/physics/dynamics/Clusters.h"

#include <utility>

#include "engine/core/Prefetch.h"
#include "engine/physics/dynamics/Pairs.h"
#include "engine/physics/dynamics/Parallel.h"
#include "engine/physics/dynamics/Room.h"

namespace tussle::physics {
namespace {

constexpr float kTreeSlack = 0.15f;  // m

void collectEntries(Cluster& cluster, bool triggers) {
  for (const Body* body : cluster.bodies) {
    for (Fixture* fixture : body->fixtures) {
      if (fixture->trigger != triggers) continue;
      cluster.entries.push_back({{}, fixture->layerBit, fixture->meets, fixture});
      cluster.layers |= fixture->layerBit;
    }
  }
}

// The last entry of the neighbour's list fills the gap, and that entry's own twin learns the new
// index. With the twin at 1 in a list of four, entry 3 moves to 1 and its twin's `slot` turns from
// 3 to 1.
void unlink(Cluster& cluster) {
  for (const Cluster::Near& near : cluster.nearby) {
    std::vector<Cluster::Near>& theirs = near.other->nearby;
    const Cluster::Near last = theirs.back();
    theirs[near.slot] = last;
    last.other->nearby[last.slot].slot = near.slot;
    theirs.pop_back();
  }
  cluster.nearby.clear();
}

/// Lists in `nearby` those whose boxes overlap the cluster's, except those filed anew that come first by id: they list
/// it themselves.
void walkForNearby(Cluster& cluster, const BoxTree<Cluster>& tree) {
  tree.overlapping(cluster.leaf, [&](Cluster& other) {
    if (&other != &cluster && (!other.refiled || cluster.id < other.id)) cluster.nearby.push_back({&other, 0});
  });
  cluster.nearbyFound = cluster.nearby.size();
}

void rebuild(Cluster& cluster) {
  cluster.entries.clear();
  cluster.layers = 0;
  collectEntries(cluster, false);
  cluster.solidCount = cluster.entries.size();
  collectEntries(cluster, true);

  cluster.links.clear();
  cluster.linked.clear();
  for (const Body* body : cluster.bodies) {
    for (Link* link : body->links) {
      // A link inside the cluster is met from both its bodies; taking it only at its mover lists
      // it once.
      if (link->mover() == body) cluster.links.push_back(link);
      if (Cluster* other = link->otherThan(*body).cluster; other != &cluster) cluster.linked.push_back(other);
    }
  }
  cluster.dynamic = std::ranges::any_of(cluster.bodies, &Body::isDynamic);
  cluster.changed = false;
  cluster.solidsMoved = true;
  cluster.placeShapes();
}

}  // namespace

Cluster::Cluster() = default;
Cluster::~Cluster() = default;

[[gnu::flatten]] void Cluster::placeShapes() {
  const Body* body = nullptr;
  Mat3 axes(1);
  bounds = {};
  for (Entry& entry : entries) {
    Fixture& fixture = *entry.fixture;
    // A body's entries lie together, so its rotation becomes a matrix once among the solids and
    // once among the triggers.
    if (fixture.body != body) {
      body = fixture.body;
      axes = glm::mat3_cast(body->rotation);
    }
    fixture.shape.center = body->center + axes * (fixture.localCenter - body->localCenter);
    if (fixture.shape.kind != ShapeKind::Field) fixture.shape.axes = axes * fixture.localAxes;
    // Two solid shapes take half the margin each, 0.01 m, so their boxes meet once the gap is down
    // to 0.02 m.
    const Bounds placed = fixture.shape.bounds().grown(fixture.trigger ? 0 : kContactMargin / 2);
    entry.bounds = placed;
    bounds.include(placed);
  }
  anyMoved = true;
}

// Widens the boxes in place, so `placeShapes` has to set them afresh before the next sweep.
void Cluster::sweepBounds(float step) {
  prefetchAll(bodies);
  prefetchAll(solids(), &Entry::fixture);
  float farthestSquared = 0;
  for (Entry& entry : std::span(entries).first(solidCount)) {
    const Vec3 travel = entry.fixture->body->travel(step);
    const Bounds swept = entry.bounds.plain().swept(travel);
    entry.bounds = swept;
    bounds.include(swept);
    farthestSquared = std::max(farthestSquared, lengthSquared(travel));
  }
  farthestTravel = std::sqrt(farthestSquared);
}

void Clusters::file(Body& body) {
  const auto staysInGroup = [&](const Link* link) { return link->otherThan(body).group == body.group; };
  // A body belongs in its group's cluster only while a link ties it to another body of that group.
  // When the last such link of a body in group 7 goes, `shares` is false but `isShared` still
  // true, so it moves to a new cluster, also of group 7.
  const bool shares = body.group != kNoGroup && std::ranges::any_of(body.links, staysInGroup);
  if (!body.cluster || body.cluster->group != body.group || isShared(*body.cluster) != shares) {
    remove(body);
    if (shares && !shared_.contains(body.group)) shared_[body.group] = &create(body.group);
    body.cluster = shares ? shared_[body.group] : &create(body.group);
    body.cluster->bodies.push_back(&body);
    // Their clusters' `linked` lists may still name the cluster that this body has left.
    for (const Link* link : body.links) noteChange(link->otherThan(body));
  }
  noteChange(body);
  rouse(body);
}

void Clusters::remove(Body& body) {
  if (!body.cluster) return;
  // Must precede clearing the pointer, or the cluster left behind would not be queued.
  noteChange(body);
  std::erase(body.cluster->bodies, &body);
  body.cluster = nullptr;
}

void Clusters::noteChange(const Body& body) {
  // The flag lets a cluster into the list once, so no two parallel rebuilds share one.
  if (body.cluster && !std::exchange(body.cluster->changed, true)) changed_.push_back(body.cluster);
}

void Clusters::refresh() {
  if (changed_.empty()) return;
  parallelEach(changed_, kClustersPerTask * 4, [](Cluster* cluster) { rebuild(*cluster); });
  // Takes emptied clusters out of the tree and their neighbours' lists before they are destroyed
  // below.
  refit(changed_);
  bool emptied = false;
  for (const Cluster* cluster : changed_) {
    if (!cluster->bodies.empty()) continue;
    if (isShared(*cluster)) shared_.erase(cluster->group);
    emptied = true;
  }
  changed_.clear();
  if (emptied) std::erase_if(all_, [](const auto& cluster) { return cluster->bodies.empty(); });
}

void Clusters::refit(std::span<Cluster* const> clusters) {
  refiled_.clear();
  for (Cluster* cluster : clusters) {
    if (cluster->entries.empty()) {
      if (!cluster->leaf) continue;
      unlink(*cluster);
      tree_.remove(std::exchange(cluster->leaf, nullptr));
    } else if (cluster->leaf) {
      if (tree_.move(cluster->leaf, cluster->bounds, kTreeSlack)) refiled_.push_back(cluster);
    } else {
      cluster->leaf = tree_.insert(cluster->bounds, *cluster);
      tree_.rebalanceALittle();
      refiled_.push_back(cluster);
    }
  }
  tree_.rebalanceALittle();
  findNearby(refiled_);
}

void Clusters::findNearby(std::span<Cluster* const> refiled) {
  // The walks read other clusters' `refiled`, so every flag is set before the first walk.
  for (Cluster* cluster : refiled) {
    unlink(*cluster);
    cluster->refiled = true;
  }
  parallelEach(refiled, kClustersPerTask, [&](Cluster* cluster) { walkForNearby(*cluster, tree_); });
  for (Cluster* cluster : refiled) {
    // Entries past `nearbyFound` are twins that other clusters added in this loop; going on to
    // them would list those pairs twice. Appending to others' lists also keeps this pass on one
    // thread.
    for (std::size_t i = 0; i < cluster->nearbyFound; ++i) {
      Cluster::Near& near = cluster->nearby[i];
      near.slot = static_cast<std::uint32_t>(near.other->nearby.size());
      near.other->nearby.push_back({cluster, static_cast<std::uint32_t>(i)});
    }
  }
  for (Cluster* cluster : refiled) cluster->refiled = false;
}

Cluster& Clusters::create(GroupId group) {
  Cluster& cluster = *all_.emplace_back(std::make_unique<Cluster>());
  cluster.id = nextId_++;
  cluster.group = group;
  return cluster;
}

bool Clusters::isShared(const Cluster& cluster) const {
  const auto found = shared_.find(cluster.group);
  // Comparing the group alone would not do, since a body without links in its group has its own
  // cluster with the same group.
  return found != shared_.end() && found->second == &cluster;
}

void Clusters::trim(Slack slack) {
  for (const auto& cluster : all_) {
    // The ground's list grows with the most bodies that ever stood on it at once. Through the bodies: the entries may
    // still name fixtures that have gone.
    for (Body* body : cluster->bodies) {
      for (Fixture* fixture : body->fixtures) trimRoom(fixture->neighbours, slack);
    }
    trimRoom(cluster->entries, slack);
    trimRoom(cluster->nearby, slack);
    trimRoom(cluster->found, slack);
    trimRoom(cluster->touches, slack);
    trimRoom(cluster->begun, slack);
    trimRoom(cluster->fresh, slack);
  }
  trimRoom(all_, slack);
  trimRoom(changed_, slack);
  trimRoom(refiled_, slack);
}

}  // namespace tussle::physics
