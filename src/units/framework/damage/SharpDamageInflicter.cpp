/*
 * Turns the touch of a blade's edge into a wound, a clang or nothing. `strike` sorts by what was
 * touched: an enemy's hit zone is cut, an ally's is ignored, and a collider without a zone may
 * ring.
 */
#include "units/framework/damage/SharpDamageInflicter.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "shell/Util.h"
#include "units/framework/core/IAnimal.h"
#include "units/framework/damage/DamageTaker.h"
#include "units/framework/effects/Blood.h"

namespace tussle {
namespace {

constexpr float kBlowGap = 0.3f;
constexpr float kSpacialBlend = 0.5f;

}  // namespace

void SharpDamageInflicterMaster::strike(Collider& other, const Vec3& where, float damage) {
  if (!animalScript) return;
  DamageTaker* zone = other.object().find<DamageTaker>();
  if (!zone) {
    ring(other);
  } else if (zone->getTeam() != animalScript->getTeam()) {
    cut(*zone, where, damage);
  }
}

void SharpDamageInflicterMaster::cut(DamageTaker& zone, const Vec3& where, float damage) {
  // Cuts and clangs have separate gaps, so a clang never holds back a wound. Enemy touches at 0,
  // 0.1 and 0.35 s cut at 0 and 0.35.
  if (!nextCut_.tryStart(kBlowGap)) return;
  playFleshHitSound();
  openWound(zone, {where, lookRotation(kUp)});
  zone.dealDirectDamage(damage, *swordRigidBody, animalScript);
}

void SharpDamageInflicterMaster::ring(const Collider& other) {
  // Tested before the gap starts, so that brushing the ground or the bearer does not silence the
  // next real clang.
  if (other.layer() == Layer::Ground || belongsToFigther(other.object())) return;
  if (nextRing_.tryStart(kBlowGap)) playMetalHitSound();
}

bool SharpDamageInflicterMaster::belongsToFigther(const Object& part) const {
  return part.isUnder(animalScript->object());
}

void SharpDamageInflicterMaster::playFleshHitSound() const {
  Util::playOneOf(fleshHit, position(), volume, kSpacialBlend);
}

void SharpDamageInflicterMaster::playMetalHitSound() const {
  Util::playOneOf(metalHit, position(), volume, kSpacialBlend);
}

}  // namespace tussle
