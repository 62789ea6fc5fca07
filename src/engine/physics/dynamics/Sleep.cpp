#include "engine/physics/dynamics/Sleep.h"

#include "engine/physics/dynamics/Pairs.h"

namespace tussle::physics {
namespace {

constexpr float kTimeToSleep = 1;      // s
constexpr float kRestlessTime = 0.3f;  // s after a movement in which a cluster disturbs its neighbours
constexpr float kStirTime = 0.2f;      // s

/// Calm is judged by how far a body strays, as a heap of limbs twitches for ever. Speed decides only the moment.
struct Calm {
  float distance;  // m
  float turn;      // radians
  float speed;
  float spin;
};
constexpr Calm kCalmLimb{.distance = 0.08f, .turn = 0.4f, .speed = 0.2f, .spin = 0.6f};
/// Strict enough that a block which begins to topple goes on.
constexpr Calm kCalmBody{.distance = 0.02f, .turn = 0.03f, .speed = 0.06f, .spin = 0.12f};

const Calm& calmFor(const Body& body) {
  return body.litter || body.cluster->bodies.size() > 1 ? kCalmLimb : kCalmBody;
}

bool hasStrayed(const Body* body) {
  const Calm& calm = calmFor(*body);
  const float halfCosine = dot(body->rotation, body->calmPose.rotation);
  return lengthSquared(body->center - body->calmPose.position) > calm.distance * calm.distance ||
         4 * (1 - halfCosine * halfCosine) > calm.turn * calm.turn;
}

bool isDrowsy(const Cluster* cluster) {
  return cluster->calmTime >= kTimeToSleep &&
         std::ranges::all_of(cluster->bodies, [](const Body* body) { return isSlow(*body); });
}

bool sleepsAlone(const Cluster& cluster) {
  return cluster.linked.empty() && (cluster.bodies.size() > 1 || cluster.bodies.front()->litter);
}

/// A corpse with one foot kicked leaves alone the corpses that lie against the rest of it. What a script pushed in this
/// step disturbs even where it is held still.
bool isRestless(const Cluster& by, bool withMovingPart, const Cluster& toward) {
  if (!by.dynamic || by.calmTime == 0) return true;
  return by.calmTime < kRestlessTime && (withMovingPart || !sleepsAlone(toward));
}

void disturb(Cluster& cluster, const Cluster& by, bool withMovingPart, std::vector<Cluster*>& woken) {
  if (!cluster.dynamic || (by.dynamic && !by.awake)) return;
  if (!isRestless(by, withMovingPart, cluster) && (cluster.awake || sleepsAlone(cluster))) return;
  if (!cluster.awake) woken.push_back(&cluster);
  stir(cluster);
}

}  // namespace

bool isSlow(const Body& body) {
  const Calm& calm = calmFor(body);
  return lengthSquared(body.velocity) < calm.speed * calm.speed && lengthSquared(body.spin) < calm.spin * calm.spin;
}

void trackCalm(Cluster& cluster, float step) {
  if (cluster.calmTime > 0 && std::ranges::none_of(cluster.bodies, hasStrayed)) {
    cluster.calmTime += step;
    return;
  }
  cluster.calmTime = step;
  for (Body* body : cluster.bodies) body->calmPose = {body->center, body->rotation};
}

void putToSleep(std::span<Cluster* const> island) {
  const bool all = std::ranges::all_of(island, isDrowsy);
  for (Cluster* cluster : island) {
    if (!all && !(sleepsAlone(*cluster) && isDrowsy(cluster))) continue;
    cluster->awake = false;
    for (Body* body : cluster->bodies) {
      body->velocity = body->spin = Vec3(0);
      body->calmPose = {body->center, body->rotation};
    }
  }
}

void stir(Cluster& cluster) {
  cluster.awake = true;
  cluster.calmTime = std::min(cluster.calmTime, kTimeToSleep - kStirTime);
}

void wakeTouched(Cluster& searcher, std::vector<Cluster*>& woken) {
  const auto meet = [&](const Cluster::Touch& touch) {
    disturb(*touch.other, searcher, touch.ownPartMoves, woken);
    if (touch.other->dynamic) disturb(searcher, *touch.other, touch.otherPartMoves, woken);
  };
  for (Cluster* other : searcher.linked) meet({other, true, true});
  std::ranges::for_each(searcher.touches, meet);
}

}  // namespace tussle::physics
