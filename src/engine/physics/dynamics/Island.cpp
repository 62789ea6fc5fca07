#include "engine/physics/dynamics/Island.h"

#include <numeric>

#include "engine/physics/Physics.h"
#include "engine/physics/dynamics/Parallel.h"

namespace tussle::physics {
namespace {

constexpr int kIterations = 10;
constexpr std::size_t kConstraintsPerTask = 400;
constexpr float kLargestTurn = 0.785f;  // radians in one step; joints can't follow more
constexpr float kFastest = 1000;        // m/s
constexpr float kTimeToSleep = 1;       // s

struct Calm {
  float speed;
  float spin;
};
constexpr Calm kCalmRagdoll{0.2f, 0.6f};
constexpr Calm kCalmBody{0.06f, 0.12f};  // low enough that a block beginning to topple goes on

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

void advance(Body& body, float step) {
  body.center += body.velocity * step;
  const Vec3 half = capped(body.spin * step, kLargestTurn) * 0.5f;
  const float squared = dot(half, half);
  const Vec3 tangent = half * (1 + squared * (1.0f / 3 + squared * (2.0f / 15)));
  body.rotation = glm::normalize(Quat(1, tangent.x, tangent.y, tangent.z) * body.rotation);
}

bool isCalm(const Body& body) {
  const Calm calm = body.links.empty() ? kCalmBody : kCalmRagdoll;
  return dot(body.velocity, body.velocity) < calm.speed * calm.speed &&
         dot(body.spin, body.spin) < calm.spin * calm.spin;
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
    if (a.isDynamic() && b.isDynamic() && a.cluster != b.cluster)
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
  for (Link* link : links) {
    SolverBody& parent = solverBody(*link->parent.body);
    SolverBody& child = solverBody(*link->child.body);
    blocks_.emplace_back(*link, parent, child);
    if (needsRows(*link)) appendRows(*link, parent, child, step, rows_);
  }
  for (Pair* pair : pairs) {
    for (ContactPoint& point : pair->points())
      contacts_.emplace_back(*pair, point, solverBody(pair->body(0)), solverBody(pair->body(1)));
  }
  parallelEach(blocks_, kConstraintsPerTask, [&](JointBlock& block) { block.prepare(step); });
  parallelEach(contacts_, kConstraintsPerTask, [&](ContactRow& contact) { contact.prepare(step); });
}

void Island::iterate() {
  for (JointBlock& block : blocks_) block.warmStart();
  for (ContactRow& contact : contacts_) contact.warmStart();
  for (int i = 0; i < kIterations; ++i) {
    for (JointBlock& block : blocks_) block.solve();
    for (JointRow& row : rows_) row.solve();
    for (ContactRow& contact : contacts_) contact.solve();
  }
}

void Island::storeImpulses(float step) {
  parallelEach(blocks_, kConstraintsPerTask * 4, [](const JointBlock& block) { block.store(); });
  parallelEach(contacts_, kConstraintsPerTask * 4, [](const ContactRow& contact) { contact.store(); });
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
    bool calm = true;
    for (Body* body : cluster->bodies) {
      if (!body->isDynamic()) continue;
      body->velocity = vec3(solverBody(*body).velocity);
      body->spin = vec3(solverBody(*body).spin);
      body->force = body->torque = Vec3(0);
      advance(*body, step);
      calm = calm && isCalm(*body);
    }
    cluster->calmTime = calm ? cluster->calmTime + step : 0;
    cluster->placeShapes();
  });
  if (std::ranges::any_of(clusters, [](const Cluster* cluster) { return cluster->calmTime < kTimeToSleep; })) return;
  for (Cluster* cluster : clusters) {
    cluster->awake = false;
    for (Body* body : cluster->bodies) body->velocity = body->spin = Vec3(0);
  }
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
    for (Pair* pair : cluster->found)
      islandOf(*pair->body(pair->body(0).isDynamic() ? 0 : 1).cluster).pairs.push_back(pair);
    if (!cluster->dynamic) continue;
    Island& island = islandOf(*cluster);
    island.clusters.push_back(cluster);
    island.links.insert(island.links.end(), cluster->links.begin(), cluster->links.end());
  }
  return std::span(islands).first(roots.size());
}

}  // namespace tussle::physics
