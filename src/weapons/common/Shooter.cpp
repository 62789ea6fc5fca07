#include "weapons/common/Shooter.h"

#include "engine/physics/Collider.h"
#include "units/framework/core/IAnimal.h"
#include "units/framework/damage/DamageTaker.h"

namespace tussle {
namespace {

/// Past this many of its own colliders a ray gives up: nothing is carried that deep.
constexpr int kMostOwnHits = 8;
/// How far a ray goes on into an own collider before it looks again, so that it starts inside and skips it.
constexpr float kStepInto = 1e-3f;

}  // namespace

Shooter::Shooter(IAnimal& unit) : animal(unit), root(unit.object()), team(unit.getTeam()) {}

DamageTaker* Shooter::enemyZone(const Collider& touched) const {
  return findEnemyZone(touched, team);
}

bool Shooter::owns(const Collider& touched) const {
  return root && touched.object().isUnder(*root);
}

std::optional<RayHit> Shooter::raycastPast(const Ray& ray, float maxDistance, LayerMask layers) const {
  Ray rest{ray.origin, normalized(ray.direction)};
  float travelled = 0;
  for (int own = 0; own < kMostOwnHits && travelled < maxDistance; ++own) {
    std::optional<RayHit> hit = raycast(rest, maxDistance - travelled, layers);
    if (!hit || !owns(*hit->collider)) {
      if (hit) hit->distance += travelled;
      return hit;
    }
    travelled += hit->distance + kStepInto;
    rest.origin = hit->point + rest.direction * kStepInto;
  }
  return {};
}

}  // namespace tussle
