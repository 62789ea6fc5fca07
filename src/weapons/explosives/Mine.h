#pragma once

#include "engine/physics/ContactListener.h"
#include "units/framework/core/Timing.h"
#include "units/framework/weapons/IWeapon.h"

namespace tussle {

class IAnimal;
class MineExplosion;

/// A land mine. In battle any touch sets it off; a blast does so at any time, after a delay of its own.
class Mine final : public IWeapon, public ContactListener {
public:
  /// The template table has no index for it yet.
  static PrefabEntry prefab();

  /// Onto a unit: on the object of the pressure trigger, with the object that shows it, which goes with it when it goes
  /// off. Neither its carrier nor the carrier's side set it off, and its blast is the carrier's.
  static Mine& strap(Object& plate, Object& look, IAnimal& carrier);

  Ref<MineExplosion> mineExplosion;

  void detonateMine();

private:
  void start() override;
  void enableWeaponExtra() override;
  void onTriggerEnter(Collider& other) override;

  Cooldown settling_;
  /// Its own object, or what shows a strapped mine.
  Ref<Object> whole_;
  /// The root of the unit that carries it, which its corpse keeps.
  Ref<Object> carrier_;
  Ref<IAnimal> carrierAnimal_;
};

}  // namespace tussle
