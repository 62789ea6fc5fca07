#pragma once

#include "engine/scene/Component.h"
#include "units/framework/core/PrefabsManager.h"

namespace tussle {

class RigidBody;

/// A weapon that lies in the world by itself: frozen in the editor and physical in battle.
class IWeapon : public Component, public PrefabStamp {
public:
  int team = 0;
  float scale = 0;

  /// Physical at once, and live 0.1 s later.
  void enableWeapon();
  void disableWeapon();
  bool isActivated() const { return activated_; }
  /// The body that its object had when the component was switched on; null when there was none.
  RigidBody* getRigidBody() const { return weaponRigidBody_.get(); }
  float getPrice() const { return price; }

protected:
  void onEnable() override;
  virtual void enableWeaponExtra() {}
  virtual void disableWeaponExtra() {}

private:
  void freeze(bool frozen);

  bool activated_ = true;
  Ref<RigidBody> weaponRigidBody_;
};

/// Marks a dropped piece as a loose weapon, so that blasts push it.
class MiscWeapon final : public IWeapon {};

/// Marks an object that has a body as a loose weapon, and gives it the small collider by which blasts find it.
void makeLooseWeapon(Object& piece);

}  // namespace tussle
