/*
 * Turns a built-in piece of a unit into a loose body that keeps the motion of the part that held
 * it, then removes the component that did so.
 */
#include "units/framework/weapons/DetachableWeapon.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "units/framework/core/IAnimal.h"
#include "units/framework/weapons/IWeapon.h"

namespace tussle {

void DetachableWeapon::awake() {
  animal_ = object().findInParents<IAnimal>()->object();
}

void DetachableWeapon::detach() {
  constexpr float kAngularDrag = 0.5f;
  constexpr float kTumble = 4;  // rad/s
  if (std::exchange(detached_, true)) return;
  // Looked up before the piece changes parent and gets a body of its own; afterwards the search
  // would no longer lead through the limb that held it.
  const RigidBody* holder = object().findInParents<RigidBody>();
  object().setParent(animal_.get());
  RigidBody& body = object().add<RigidBody>(detachedMass);
  body.setAngularDrag(kAngularDrag);
  body.makeLitter();
  if (holder) body.setVelocity(holder->velocity());
  // Let go of level, a shield would land on its edge and stay standing.
  body.setAngularVelocity(gameRandom().direction() * kTumble);
  if (looseCollider) looseCollider->setEnabled(true);
  object().add<MiscWeapon>();
  detachExtra();
  destroy(this);
}

}  // namespace tussle
