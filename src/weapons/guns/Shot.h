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

  /// How the struck body should be pushed: the force, and the mass of the unit that it was reckoned by (0 for a body
  /// on its own).
  struct Push {
    Vec3 force{0};
    float unitMass = 0;
  };

  /// Hurts a foe, or splashes on anything else, and answers how to push the struck body.
  /// Shots that name the same `hitter` hurt a unit at most once in 0.25 s; without one, all count.
  Push land(const RayHit& hit, const Vec3& direction, const Shooter& shooter, const RigidBody* hitter) const;
};

}  // namespace tussle
