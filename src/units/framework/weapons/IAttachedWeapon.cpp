/*
 * Handles the life of a weapon attached to a unit: it is bound to its owner, processed each
 * physics step while activated, and on deactivation either left in place or dropped.
 */
#include "units/framework/weapons/IAttachedWeapon.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "units/framework/body/IAnimalRigidBodyControl.h"
#include "units/framework/core/IAnimal.h"
#include "units/framework/weapons/IWeapon.h"

namespace tussle {

void IAttachedWeapon::setAnimalScript(IAnimal& animal) {
  animalScript = animal;
  animEnemySearcher = animal.enemySearcher;
}

void IAttachedWeapon::activate() {
  activated = true;
  activateExtra();
}

void IAttachedWeapon::deactivate(bool detach) {
  constexpr float kDroppedMass = 1;
  activated = false;
  deactivateExtra();
  if (detach) {
    object().setParent(&animalScript->object());
    // A weapon that already has a body keeps it, with its own mass.
    if (!object().find<RigidBody>()) object().add<RigidBody>(kDroppedMass);
    makeLooseWeapon(object());
  }
  // Destroys this component and not the object, so a dropped weapon stays in the scene.
  destroy(this);
}

void IAttachedWeapon::onDestroyImp() {
  if (!animalScript.isReadable() || !animalScript->rigidBodyControlScript) return;
  animalScript->rigidBodyControlScript->removeWeapon(*this);
}

void IAttachedWeapon::fixedUpdate() {
  if (activated) process();
}

}  // namespace tussle
