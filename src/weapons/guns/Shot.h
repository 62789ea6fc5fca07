#pragma once

#include "engine/physics/Layers.h"
#include "weapons/common/KnockBack.h"
#include "weapons/common/Shooter.h"

namespace tussle {

struct RayHit;

/// A bullet goes through a soldier's shield. Mounted armour stops it, by the one collider that a part keeps on that
/// layer in battle.
inline constexpr LayerMask kBulletLayers = kGroundLayers | LayerMask{Layer::Flesh, Layer::AttachedPart};

/// What a bullet from any gun does where it lands.
struct Shot {
  float hitDamage = 0;
  KnockBack knockBack;
  bool allowFriendlyFire = false;
  /// A burst of blood, besides the stream from the wound.
  bool burstsBlood = true;

  /// Hurts a foe, or splashes on anything else, and answers the force with which the struck body should be pushed.
  /// Shots that name the same `hitter` hurt a unit at most once in 0.25 s; without one, all count.
  Vec3 land(const RayHit& hit, const Vec3& direction, const Shooter& shooter, const RigidBody* hitter) const;
};

}  // namespace tussle
