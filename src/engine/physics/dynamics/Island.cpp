#include "engine/physics/dynamics/Island.h"

#include <numeric>

#include "engine/physics/Physics.h"
#include "engine/physics/dynamics/Parallel.h"
#include "engine/physics/dynamics/Sleep.h"

namespace tussle::physics {
namespace {

constexpr float kLargestTurn = 0.785f;  // radians in one step; joints can't follow more
constexpr float kFastest = 1000;        // m/s
/// Jointed bodies tremble with a fuller warm start.
constexpr ContactStyle kLimbOnGround{.correction = 0.2f, .softness = 0, .warmStart = 0.5f, .fastestParting = 3};
/// Stiff limbs wedge in a crowd and would pull their joints apart, so these give way a little.
constexpr ContactStyle kLimbOnMover{.correction = 0.2f, .softness = 0.1f, .warmStart = 0.5f, .fastestParting = 3};

Vec3 capped(Vec3 v, float most) {
  const float squared = dot(v, v);
  return squared > most * most ? v * (most / std::sqrt(squared)) : v;
}

SolverBody withForcesApplied(const Body& body, float step) {
  Mat3 inverseInertia = body.inverseInertia;
  if (!body.roundInertia) {
    const Mat3 axes = glm::mat3_cast(body.rotation);
    inverseInertia = axes * inverseInertia * transpose(axes);
  }
  const Vec3 acceleration = body.force * body.inverseMass - Vec3(0, body.gravity ? kGravity : 0, 0);
  const Vec3 velocity = (body.velocity + acceleration * step) / (1 + body.drag * step);
  const Vec3 spin = (body.spin + inverseInertia * body.torque * step) / (1 + body.angularDrag * step);
  return {lanes(capped(velocity, kFastest)), lanes(capped(spin, body.maxSpin)), LaneMatrix::of(inverseInertia),
          body.inverseMass};
}

void advance(Body& body, Vec3 travel, Vec3 turn) {
  body.center += travel;
  const Vec3 half = capped(turn, kLargestTurn) * 0.5f;
  const float squared = dot(half, half);
  const Vec3 tangent = half * (1 + squared * (1.0f / 3 + squared * (2.0f / 15)));
  body.rotation = glm::normalize(Quat(1, tangent.x, tangent.y, tangent.z) * body.rotation);
}

/// Sets of clusters, by their slots, that can be merged.
class Unions {
public:
  explicit Unions(std::size_t count) : parent_(count) { std::iota(parent_.begin(), parent_.end(), 0); }

  std::uint32_t find(std::uint32_t slot) {
    while (parent_[slot] != slot) slot = parent_[slot] = parent_[parent_[slot]];
    return slot;
  }

  void merge(const Body& a, const Body& b) {
    if (isSimulated(a) && isSimulated(b) && a.cluster != b.cluster)
      parent_[find(a.cluster->slot)] = find(b.cluster->slot);
  }

private:
  std::vector<std::uint32_t> parent_;
};

}  // namespace

void Island::clear() {
  clusters.clear();
  links.clear();
  pairs.clear();
  broken.clear();
}

void Island::solve(float step) {
  loadBodies(step);
  loadConstraints(step);
  iterate();
  failed = !std::ranges::all_of(bodies_, [](const SolverBody& body) {
    return std::isfinite(dot(body.velocity, body.velocity) + dot(body.spin, body.spin));
  });
  if (failed) {
    forgetImpulses();
  } else {
    storeImpulses(step);
  }
  moveBodies(step);
  putToSleep(clusters);
}

void Island::loadBodies(float step) {
  std::uint32_t count = 1;
  for (const Cluster* cluster : clusters) {
    for (Body* body : cluster->bodies) body->solverIndex = count++;
  }
  bodies_.resize(count);
  bodies_[0] = {};
  parallelEach(clusters, kClustersPerTask * 4, [&](const Cluster* cluster) {
    for (const Body* body : cluster->bodies)
      bodies_[body->solverIndex] = body->isDynamic() ? withForcesApplied(*body, step) : SolverBody{};
  });
}

void Island::loadConstraints(float step) {
  blocks_.clear();
  rows_.clear();
  contacts_.clear();
  stacks_.clear();
  for (Link* link : links) {
    SolverBody& parent = solverBody(*link->parent.body);
    SolverBody& child = solverBody(*link->child.body);
    blocks_.emplace_back(*link, parent, child);
    if (needsRows(*link)) appendRows(*link, parent, child, step, rows_);
  }
  for (Pair* pair : pairs) {
    SolverBody& first = solverBody(pair->body(0));
    SolverBody& second = solverBody(pair->body(1));
    if (Stacks::takes(*pair)) {
      stacks_.add(*pair, first, second);
    } else {
      for (ContactPoint& point : pair->points()) contacts_.emplace_back(*pair, point, first, second);
    }
  }
  parallelEach(blocks_, kConstraintsPerTask, [&](JointBlock& block) { block.prepare(step); });
  parallelEach(contacts_, kConstraintsPerTask, [&](ContactRow& contact) {
    contact.prepare(contact.isBetweenMovers() ? kLimbOnMover : kLimbOnGround, step);
  });
  stacks_.prepare(step);
}

void Island::iterate() {
  for (JointBlock& block : blocks_) block.warmStart();
  for (ContactRow& contact : contacts_) contact.warmStart();
  for (int substep = 0; substep < Stacks::kSubsteps; ++substep) {
    stacks_.beginSubstep();
    iterateOnce();
    stacks_.move();
    iterateOnce();
  }
}

void Island::iterateOnce() {
  for (JointBlock& block : blocks_) block.solve();
  for (JointRow& row : rows_) row.solve();
  for (ContactRow& contact : contacts_) contact.solve();
  stacks_.iterate();
}

void Island::storeImpulses(float step) {
  parallelEach(blocks_, kConstraintsPerTask * 4, [](const JointBlock& block) { block.store(); });
  parallelEach(contacts_, kConstraintsPerTask * 4, [&](const ContactRow& contact) { contact.store(step); });
  stacks_.store();
  for (const JointRow& row : rows_) row.store();
  for (Link* link : links) {
    if (std::isfinite(link->breakForce) && length(link->linearImpulse) > link->breakForce * step)
      broken.push_back(link);
  }
}

void Island::forgetImpulses() {
  std::ranges::fill(bodies_, SolverBody{});
  for (Link* link : links) link->linearImpulse = link->angularImpulse = Vec3(0);
  for (Pair* pair : pairs) pair->pointCount = 0;
}

void Island::moveBodies(float step) {
  parallelEach(clusters, kClustersPerTask * 2, [&](Cluster* cluster) {
    for (Body* body : cluster->bodies) {
      if (!body->isDynamic()) continue;
      body->velocity = vec3(solverBody(*body).velocity);
      body->spin = vec3(solverBody(*body).spin);
      body->force = body->torque = Vec3(0);
      const auto [velocity, spin] = stacks_.meanMotion(solverBody(*body));
      advance(*body, vec3(velocity * step), vec3(spin * step));
    }
    trackCalm(*cluster, step);
    cluster->placeShapes();
  });
}

std::span<Island> gatherIslands(std::span<Cluster* const> searchers, std::vector<Island>& islands) {
  const auto count = static_cast<std::uint32_t>(searchers.size());
  for (std::uint32_t slot = 0; slot < count; ++slot) searchers[slot]->slot = slot;
  Unions unions(count);
  for (const Cluster* cluster : searchers) {
    for (const Pair* pair : cluster->found) unions.merge(pair->body(0), pair->body(1));
    if (cluster->linked.empty()) continue;
    for (const Link* link : cluster->links) unions.merge(*link->parent.body, *link->child.body);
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
    islands[i].clear();
    islandOfRoot[roots[i]] = &islands[i];
  }

  const auto islandOf = [&](const Cluster& cluster) -> Island& { return *islandOfRoot[unions.find(cluster.slot)]; };
  for (Cluster* cluster : searchers) {
    for (Pair* pair : cluster->found) {
      const Body& mover = pair->body(isSimulated(pair->body(0)) ? 0 : 1);
      if (isSimulated(mover)) islandOf(*mover.cluster).pairs.push_back(pair);
    }
    if (!cluster->dynamic) continue;
    Island& island = islandOf(*cluster);
    island.clusters.push_back(cluster);
    island.links.insert(island.links.end(), cluster->links.begin(), cluster->links.end());
  }
  return std::span(islands).first(roots.size());
}

}  // namespace tussle::physics
