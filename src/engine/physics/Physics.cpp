/*
 * Answers questions about the current scene's physics: rays, overlaps, static surfaces, and
 * figures on motion and joints. Queries reach the simulation through `PhysicsSystem::current()`,
 * which first applies queued changes. Rays and overlaps use the cluster tree to narrow the
 * candidates, then test exact shapes; the reports walk every cluster instead. The thread functions
 * at the end pass straight on to the physics layer.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Hash.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/dynamics/Parallel.h"

namespace tussle {
namespace {

using physics::Cluster;
using physics::Fixture;
using physics::PhysicsSystem;
using physics::Shape;

// Stands in for infinity: it caps a ray's length and sizes the search for static triangles.
constexpr float kWorldSize = 1e6f;  // m

const auto& allClusters() {
  return PhysicsSystem::current().world().clusters().all();
}

// The bounds pick candidates and the exact test decides. Results keep the order of `fixturesIn`,
// which sorts by fixture id.
std::vector<Collider*> overlapping(const Shape& shape, LayerMask layers) {
  std::vector<Collider*> found;
  const Bounds bounds = shape.bounds();
  if (!isFinite(bounds.size())) {
    logFault("An overlap query is not finite");
    return found;
  }
  for (const Fixture* fixture : PhysicsSystem::current().fixturesIn(bounds, layers)) {
    if (overlap(shape, fixture->shape)) found.push_back(fixture->owner);
  }
  return found;
}

/// Whose two ends should always meet: the anchor of a joint within one unit, and a lock that holds a unit to another,
/// such as a bite.
bool isHeldShut(const physics::Link& link) {
  // Across clusters both bodies must be dynamic, so a lock to a kinematic body is not counted.
  const bool withinOne = link.parent.body->cluster == link.child.body->cluster;
  return link.linear.all(JointMotion::Locked) &&
         (withinOne || (link.parent.body->isDynamic() && link.child.body->isDynamic()));
}

}  // namespace

std::optional<RayHit> raycast(const Ray& ray, float maxDistance, LayerMask layers) {
  // An infinite `maxDistance` is allowed, as it is cut to `kWorldSize` below.
  if (!isFinite(ray.origin) || !isFinite(ray.direction) || std::isnan(maxDistance)) {
    logFault("A ray is not finite");
    return {};
  }
  physics::RaySegment segment{ray.origin, normalized(ray.direction), std::min(maxDistance, kWorldSize)};
  if (segment.direction == Vec3(0)) return {};

  const Fixture* nearest = nullptr;
  Vec3 normal;
  PhysicsSystem::current().world().clusters().tree().along(segment, [&](const Cluster& cluster) {
    if (!(cluster.layers & layers.bits())) return;
    for (const Cluster::Entry& entry : cluster.entries) {
      if (!(entry.layerBit & layers.bits()) || !segment.spanIn(entry.bounds.plain().grown(1e-3f))) continue;
      // With fixture 7 nearest at 5 m, fixture 3 at the same distance replaces it and fixture 9 is
      // passed over.
      const auto hit = castRay(segment, entry.fixture->shape);
      // The order of the visits is arbitrary, so age settles a tie.
      if (!hit || (nearest && hit->distance == segment.length && nearest->id < entry.fixture->id)) continue;
      nearest = entry.fixture;
      normal = hit->normal;
      // Later shapes are tested against the shortened segment, so the last hit kept is the
      // nearest.
      segment.length = hit->distance;
    }
  });
  if (!nearest) return {};
  return RayHit{nearest->owner, segment.at(segment.length), normal, segment.length};
}

std::vector<Collider*> overlapSphere(const Vec3& center, float radius, LayerMask layers) {
  Shape sphere = Shape::round(radius);
  sphere.center = center;
  return overlapping(sphere, layers);
}

std::vector<Collider*> overlapBox(const Pose& pose, const Vec3& size, LayerMask layers) {
  // `Shape::box` takes half extents: a size of 2 m becomes 1 m to each side of the centre.
  Shape box = Shape::box(size / 2.0f);
  box.center = pose.position;
  box.axes = glm::mat3_cast(normalized(pose.rotation));
  return overlapping(box, layers);
}

std::vector<Triangle> staticTriangles(LayerMask layers) {
  std::vector<Triangle> triangles;
  for (const Fixture* fixture : PhysicsSystem::current().fixturesIn(Bounds::around({}, Vec3(kWorldSize)), layers)) {
    if (!fixture->trigger && !fixture->body->isDynamic()) fixture->shape.appendTriangles(triangles);
  }
  return triangles;
}

// Kinematic and static bodies are left out. Bodies are added in the order of the clusters and of
// their lists, so equal runs must keep that order too.
std::uint64_t physicsHash() {
  Hash hash;
  for (const auto& cluster : allClusters()) {
    for (const physics::Body* body : cluster->bodies) {
      if (body->isDynamic()) hash.add(body->center).add(body->rotation).add(body->velocity).add(body->spin);
    }
  }
  return hash.value();
}

std::vector<float> jointGaps() {
  std::vector<float> gaps;
  for (const auto& cluster : allClusters()) {
    // Stays empty for a cluster with no joint that counts, which then adds no entry. A cluster
    // whose joints are all closed adds 0.
    std::optional<float> widest;
    for (const physics::Link* link : cluster->links) {
      if (isHeldShut(*link)) widest = std::max(widest.value_or(0), length(link->gap()));
    }
    if (widest) gaps.push_back(*widest);
  }
  return gaps;
}

JointGap widestJointGap() {
  JointGap widest;
  for (const auto& cluster : allClusters()) {
    for (const physics::Link* link : cluster->links) {
      // The comparison is strict, so a gap of exactly 0 never names a joint, and the first of
      // equal gaps is kept.
      if (const float width = length(link->gap()); isHeldShut(*link) && width > widest.width)
        widest = {width, link->owner};
    }
  }
  return widest;
}

PhysicsCounts physicsCounts() {
  PhysicsCounts counts;
  for (const auto& cluster : allClusters()) {
    // Clusters sleep as a whole: one asleep with 12 dynamic bodies adds 12 to `bodies` and 0 to
    // `awakeBodies`.
    const auto bodies = static_cast<int>(std::ranges::count_if(cluster->bodies, &physics::Body::isDynamic));
    counts.bodies += bodies;
    counts.awakeBodies += cluster->awake ? bodies : 0;
    counts.colliders += static_cast<int>(cluster->entries.size());
  }
  return counts;
}

// Does not go through `PhysicsSystem`, so queued changes stay queued.
void onPhysicsThreads(std::size_t count, std::size_t grain, const std::function<void(std::size_t, std::size_t)>& work) {
  physics::parallelRanges(count, grain, work);
}

void setPhysicsThreads(int threads) {
  physics::setThreadCount(threads);
}

void handBackPhysicsRoom() {
  physics::PhysicsSystem::current().handBackRoom();
}

// `current()` applies what was queued earlier before the work starts, so the new changes come
// after it.
void changeInOrder(std::size_t count, const std::function<void(std::size_t)>& work) {
  physics::PhysicsSystem::current().changeInOrder(count, work);
}

}  // namespace tussle
