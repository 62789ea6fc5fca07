#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/ContactListener.h"
#include "units/framework/damage/DamageOverride.h"
#include "weapons/common/KnockBack.h"
#include "weapons/common/Shooter.h"

namespace tussle {

class IAnimalRigidBodyControl;
class IWeapon;
class SphereCollider;

struct ExplosionSettings {
  /// Metres at scale 1. Damage and push fall off from the centre to nothing here.
  float radius = 6;
  float maxDamage = 0;
  KnockBack push;
  std::string_view explosionSound = "explosion";
  float audioVolume = 1;
  /// The owner is neither hurt nor pushed.
  bool ignoreOwnerAnimal = false;
  /// The owner's team is not hurt, but is still pushed.
  bool ignoreFriends = false;
  bool ignoreAnimals = false;
  bool ignoreWeapons = false;
  bool ignoreBuildings = false;
};

/// The one explosion. It goes off when its object is switched on: its sphere collects victims for a step, the blast
/// hurts them and sets off mines, and it pushes until 0.3 s have passed. It removes itself after 5 s.
class MineExplosion final : public Component,
                            public ExplosionSettings,
                            public ContactListener,
                            public AnimDamageOverride {
public:
  explicit MineExplosion(const ExplosionSettings& settings) : ExplosionSettings(settings) {}

  /// May be empty.
  Shooter owner;

  /// Goes off where it is, free of the explosive that held it, which may then be destroyed.
  void setOff();
  /// 1 at the centre, 0 from the radius on.
  float forceDistanceFactor(float distance) const;
  void applyDamageMultiplier(float multiplier) override { maxDamage *= multiplier; }

private:
  enum class Phase { Lit, Collecting, Pushing };

  void onEnable() override;
  void onTriggerEnter(Collider& other) override;
  void fixedUpdate() override;

  void damageAnimals();
  void scheduleMines();
  void pushAnimals() const;
  void pushThing(RigidBody* body) const;
  /// Adds to the blast the unit already took in this step only what `force` has beyond it.
  static void pushWithin(IAnimalRigidBodyControl& unit, const Vec3& force);
  bool spares(const IAnimalRigidBodyControl& unit) const;

  Phase phase_ = Phase::Lit;
  Cooldown pushTime_;
  float explosionRadius_ = 0;
  std::vector<Ref<IAnimalRigidBodyControl>> animals_;
  std::vector<Ref<IWeapon>> weapons_;
  std::vector<Ref<RigidBody>> buildingBlocks_;
};

/// On a new child that is off, and has no look.
MineExplosion& addExplosion(Object& explosive, const ExplosionSettings& settings, const Vec3& localPosition = {});
/// The same with a fireball, smoke, a flash of light and a scorch mark.
MineExplosion& addFieryExplosion(Object& explosive, const ExplosionSettings& settings, const Vec3& localPosition = {});

}  // namespace tussle
