#pragma once

#include "engine/scene/Object.h"
#include "units/framework/weapons/DetachableWeapon.h"

// What units carry and drop.
namespace tussle {

class RigidBody;

/// A piece that does no harm once it has dropped.
class DisarmedOnDrop : public DetachableWeapon {
public:
  /// The object with its damaging triggers, which the drop destroys.
  Ref<Object> damagingParts;

protected:
  void detachExtra() override { destroy(damagingParts); }
};

class Sword final : public DisarmedOnDrop {};

/// Falls silent as well as harmless.
class BaseballBat final : public DisarmedOnDrop {
public:
  /// What sounds its blows.
  Ref<Object> baseballBatSound;

private:
  void detachExtra() override;
};
class BonePiercer final : public DisarmedOnDrop {};

/// Its carrier's arm is made heavy to hold it level, and is light again without it.
class Pike final : public DisarmedOnDrop {
public:
  Ref<RigidBody> upperArmR;
  Ref<RigidBody> lowerArmR;

private:
  void detachExtra() override;
};

/// A piece on its object that drops off as a `T` of `mass` kilograms, and lies on `loose` once it has.
template <class T>
T& addDetachable(Object& piece, float mass, Collider& loose) {
  T& detachable = piece.add<T>();
  detachable.detachedMass = mass;
  detachable.looseCollider = loose;
  return detachable;
}

class Shield final : public DetachableWeapon {};
class Umbrella final : public DetachableWeapon {};
class Helmet final : public DetachableWeapon {};
class Spear final : public DetachableWeapon {};
class Scimitar final : public DetachableWeapon {};
class HelmetFlailGorilla final : public DetachableWeapon {};

}  // namespace tussle
