/*
 * Cuts an island's clusters into strips and carries out each strip's turns in a step. `loadBodies`
 * copies the dynamic bodies into solver bodies with the step's forces applied, and points
 * `solving` at them. `loadConstraints` sorts joints and pairs by whether they reach into another
 * strip. After the solve, `moveBodies` reads the speeds back through `solving`, so `bodies_` must
 * stay where it is from loading until then.
 */
#include "engine/physics/dynamics/Strip.h"

#include "engine/core/Prefetch.h"
#include "engine/physics/Physics.h"
#include "engine/physics/dynamics/JointClosing.h"
#include "engine/physics/dynamics/Room.h"
#include "engine/physics/dynamics/Sleep.h"

namespace tussle::physics {
namespace {

constexpr float kLargestTurn = 0.785f;  // radians in one step; joints can't follow more
constexpr float kFastest = 1000;        // m/s

/// Per second. Round litter would roll on level ground for ever.
constexpr float kRollingResistance = 3;

/// More would leave too many contacts crossing.
constexpr std::size_t kMostStrips = 16;
/// Joints and pairs. With fewer, waiting for the other threads after each iteration costs more than they save.
constexpr std::size_t kLeastWorkPerStrip = 400;
constexpr std::size_t kClustersInterleaved = 4;

// Keeps the direction: (3, 4, 0) capped to 1 becomes (0.6, 0.8, 0). The test on squares spares
// most vectors the root, and a zero vector the division. A NaN fails the test and passes through,
// so that `isFinite` can still find it.
Vec3 capped(Vec3 v, float most) {
  const float squared = dot(v, v);
  return squared > most * most ? v * (most / std::sqrt(squared)) : v;
}

// Counts a solid neighbour on any side, not only below. Triggers hold nothing up and are passed
// over.
bool liesOnSomething(const Body& body) {
  const auto isSolid = [](const Fixture::Neighbour& neighbour) { return !neighbour.pair->trigger; };
  return std::ranges::any_of(body.fixtures,
                             [&](const Fixture* fixture) { return std::ranges::any_of(fixture->neighbours, isSolid); });
}

SolverBody withForcesApplied(const Body& body, float step) {
  Mat3 inverseInertia = body.inverseInertia;
  // Round inertia is the same about every axis, so turning it into world axes would change
  // nothing.
  if (!body.roundInertia) {
    const Mat3 axes = glm::mat3_cast(body.rotation);
    inverseInertia = axes * inverseInertia * transpose(axes);
  }
  const Vec3 acceleration = body.force * body.inverseMass - Vec3(0, body.gravity ? kGravity * body.weighed : 0, 0);
  // Dividing by the drag, rather than subtracting it, can't reverse a body. With a drag of 100 and
  // a step of 0.02 s the speed falls to a third, where subtracting would turn it into its
  // opposite.
  const Vec3 velocity = (body.velocity + acceleration * step) / (1 + body.drag * step);
  const float angularDrag = body.angularDrag + (body.litter && liesOnSomething(body) ? kRollingResistance : 0);
  const Vec3 spin = (body.spin + inverseInertia * body.torque * step) / (1 + angularDrag * step);
  return {lanes(capped(velocity, kFastest)), lanes(capped(spin, body.maxSpin)), LaneMatrix::of(inverseInertia),
          body.inverseMass};
}

void advance(Body& body, Vec3 travel, Vec3 turn) {
  body.center += travel;
  const Vec3 half = capped(turn, kLargestTurn) * 0.5f;
  const float squared = dot(half, half);
  // The first terms of the tangent's series. A quaternion of 1 and the tangent of half the angle
  // along the axis becomes the exact rotation once normalized. The cap on the turn keeps the
  // series close: at half of 0.785 it gives 0.4139 for 0.4140.
  const Vec3 tangent = half * (1 + squared * (1.0f / 3 + squared * (2.0f / 15)));
  body.rotation = glm::normalize(Quat(1, tangent.x, tangent.y, tangent.z) * body.rotation);
}

/// Visits a list of each cluster, taking from a few clusters in turn. A constraint must wait for the one before it when
/// they share a body; this way the processor works on several at once.
template <class Item, class Visit>
void interleave(std::span<Cluster* const> clusters, std::vector<Item*> Cluster::*list, Visit visit) {
  for (std::size_t first = 0; first < clusters.size(); first += kClustersInterleaved) {
    const auto group = clusters.subspan(first, std::min(kClustersInterleaved, clusters.size() - first));
    std::size_t longest = 0;
    for (const Cluster* cluster : group) {
      longest = std::max(longest, (cluster->*list).size());
      prefetchAll(cluster->*list);
      prefetchAll(cluster->bodies);
    }
    // Lists of 3, 1, 0 and 2 items are visited as a0 b0 d0 a1 d1 a2: each cluster keeps its own
    // order, and those that run out are passed over.
    for (std::size_t i = 0; i < longest; ++i) {
      for (const Cluster* cluster : group) {
        if (i < (cluster->*list).size()) visit(*(cluster->*list)[i]);
      }
    }
  }
}

std::size_t workOf(const Cluster& cluster) {
  return cluster.links.size() + cluster.found.size();
}

/// Tells each cluster its strip.
void assignStrips(std::span<Cluster* const> clusters, std::size_t count, std::size_t allWork) {
  Bounds whole;
  for (const Cluster* cluster : clusters) whole.include(cluster->bounds.center());
  // Height doesn't count, so the cuts are always upright.
  const int axis = whole.size().x > whole.size().z ? 0 : 2;
  std::vector<std::pair<float, Cluster*>> line;
  for (Cluster* cluster : clusters) line.emplace_back(cluster->bounds.center()[axis], cluster);
  // Stable, so that clusters at the same place keep the order they came in and the strips come out
  // the same each time.
  std::ranges::stable_sort(line, {}, [](const auto& placed) { return placed.first; });
  std::size_t work = 0;
  for (const auto& [place, cluster] : line) {
    // Goes by the work that lies before the cluster. With 1000 in all and two strips, one that
    // starts at 500 falls in strip 0 and one at 600 in strip 1. The added 1 keeps a last cluster
    // without work, which starts at 1000, from getting strip 2. A heavy cluster can leave a strip
    // empty.
    cluster->strip = static_cast<std::uint32_t>(work * count / (allWork + 1));
    work += workOf(*cluster);
  }
}

}  // namespace

void Strip::loadBodies(float step) {
  std::size_t count = 0;
  for (const Cluster* cluster : clusters) count += cluster->bodies.size();
  bodies_.clear();
  // `solving` points into this list, so it must not grow while it is filled. The count includes
  // bodies that aren't dynamic, and so is never too small.
  bodies_.reserve(count);
  for (const Cluster* cluster : clusters) {
    prefetchAll(cluster->bodies);
    for (Body* body : cluster->bodies) {
      if (body->isDynamic()) body->solving = &bodies_.emplace_back(withForcesApplied(*body, step));
    }
  }
}

void Strip::loadConstraints(float step) {
  inner.clear();
  crossing.clear();
  broken.clear();
  // All clusters of a strip carry the same index. An empty strip has nothing to visit, so its 0 is
  // never compared.
  const std::uint32_t own = clusters.empty() ? 0 : clusters.front()->strip;
  // A body that isn't simulated has no strip to clash with: a contact with it counts as inner
  // unless the other body is foreign.
  const auto isForeign = [&](const Body& body) { return isSimulated(body) && body.cluster->strip != own; };
  const auto between = [&](const Body& a, const Body& b) -> Constraints& {
    return isForeign(a) || isForeign(b) ? crossing : inner;
  };
  interleave(clusters, &Cluster::links,
             [&](Link& link) { between(*link.parent.body, *link.child.body).add(link, step); });
  interleave(clusters, &Cluster::found, [&](Pair& pair) {
    if (pair.canMove() && !Stacks::takes(pair)) between(pair.body(0), pair.body(1)).add(pair, step);
  });
}

bool Strip::isFinite() const {
  return std::ranges::all_of(bodies_, [](const SolverBody& body) {
    // Squares can't cancel each other, so a single NaN or infinity in either vector shows in the
    // sum.
    return std::isfinite(dot(body.velocity, body.velocity) + dot(body.spin, body.spin));
  });
}

void Strip::storeImpulses(float step) {
  inner.store(step, broken);
  crossing.store(step, broken);
}

void Strip::forgetImpulses() {
  // Overwrites in place, so that `solving` still points at a body. The fresh ones also have no
  // place in the stacks, so `meanMotion` answers with their zero speeds and not with the means of
  // the failed solve.
  std::ranges::fill(bodies_, SolverBody{});
  for (const Cluster* cluster : clusters) {
    for (Link* link : cluster->links) {
      link->linearImpulse = link->angularImpulse = Vec3(0);
      link->tearing = false;
    }
    for (Pair* pair : cluster->found) pair->pointCount = 0;
  }
}

void Strip::moveBodies(const Stacks& stacks, float step, const Placed& placed) {
  for (Cluster* cluster : clusters) {
    prefetchAll(cluster->bodies);
    prefetchAll(cluster->entries, &Cluster::Entry::fixture);
    for (Body* body : cluster->bodies) {
      if (!body->isDynamic()) continue;
      body->velocity = vec3(body->solving->velocity);
      body->spin = vec3(body->solving->spin);
      // Forces last for one step, and `loadBodies` has already used them.
      body->force = body->torque = Vec3(0);
      // The body keeps its final speed but travels at its mean one. A block that lands halfway
      // through the step ends at rest, yet still covers the way it fell.
      const auto [velocity, spin] = stacks.meanMotion(*body->solving);
      advance(*body, vec3(velocity * step), vec3(spin * step));
    }
    // Such a cluster gets neither its joints closed nor `settle` in this turn, so `placed` doesn't
    // hear of it here.
    if (cluster->heldToOthers) continue;
    closeJointGaps(*cluster);
    settle(*cluster, step, placed);
  }
}

// Shapes are placed before `placed` is called, so that it sees them at the new pose. An empty
// `placed` must be skipped, as calling one throws.
void settle(Cluster& cluster, float step, const Placed& placed) {
  trackCalm(cluster, step);
  cluster.placeShapes();
  noteBegunContacts(cluster);
  if (placed) placed(cluster);
}

void Strip::trim(Slack slack) {
  trimRoom(clusters, slack);
  inner.trim(slack);
  crossing.trim(slack);
  trimRoom(broken, slack);
  trimRoom(bodies_, slack);
}

std::span<Strip> cutIntoStrips(std::span<Cluster* const> clusters, std::vector<Strip>& strips) {
  std::size_t work = 0;
  for (Cluster* cluster : clusters) {
    work += workOf(*cluster);
    // An index from an earlier step could lie beyond the strips of this one, and with a single
    // strip nothing else would set it.
    cluster->strip = 0;
  }
  // Work of 399 gives one strip, 1000 gives two, and 8000 gives sixteen rather than twenty.
  const std::size_t count = std::clamp<std::size_t>(work / kLeastWorkPerStrip, 1, kMostStrips);
  if (count > 1) assignStrips(clusters, count, work);

  if (strips.size() < count) strips.resize(count);
  // Clears those beyond `count` too, so that they hold no pointers to clusters of an earlier step.
  for (Strip& strip : strips) strip.clusters.clear();
  for (Cluster* cluster : clusters) strips[cluster->strip].clusters.push_back(cluster);
  return std::span(strips).first(count);
}

}  // namespace tussle::physics
