/*
 * Freezes and releases the body of a weapon that lies loose, and turns a dropped object into such
 * a weapon.
 */
#include "units/framework/weapons/IWeapon.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Object.h"

namespace tussle {

void IWeapon::onEnable() {
  weaponRigidBody_ = object().find<RigidBody>();
}

void IWeapon::enableWeapon() {
  constexpr float kArmingTime = 0.1f;
  // The body is released at once, but isActivated turns true only after the 0.1 s delay.
  after(seconds(kArmingTime), [this] { activated_ = true; });
  freeze(false);
  enableWeaponExtra();
}

void IWeapon::disableWeapon() {
  activated_ = false;
  freeze(true);
  disableWeaponExtra();
}

void IWeapon::freeze(bool frozen) {
  // A weapon without a body still switches on and off; only the freezing is skipped.
  if (!weaponRigidBody_) return;
  weaponRigidBody_->setUseGravity(!frozen);
  weaponRigidBody_->setKinematic(frozen);
}

void makeLooseWeapon(Object& piece) {
  constexpr float kMarkerRadius = 0.01f;
  piece.setLayer(Layer::Weapon);
  piece.add<MiscWeapon>();
  piece.add<SphereCollider>(kMarkerRadius);
}

}  // namespace tussle
