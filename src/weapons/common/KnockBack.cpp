/*
 * Works out the masses by which pushes are scaled, and runs a timed push. A started `Shove` adds
 * its force at each `apply` until its time is over or its body goes; `Recoil` drives one from its
 * own physics step, then destroys itself.
 */
#include "weapons/common/KnockBack.h"

#include <algorithm>

#include "engine/physics/RigidBody.h"
#include "units/framework/body/IAnimalRigidBodyControl.h"
#include "units/framework/core/IAnimal.h"
#include "units/framework/holds/Grip.h"

namespace tussle {

float weighedMass(const IAnimalRigidBodyControl& unit) {
  float mass = 0;
  for (const Ref<RigidBody>& body : unit.planBodies) mass += body ? RigidBodyBittenScript::ownMassOf(*body) : 0;
  return mass > 0 ? mass : unit.getTotalMass();
}

float struckMass(const IAnimal& unit) {
  const IAnimalRigidBodyControl* registry = unit.rigidBodyControlScript.get();
  return registry ? std::min(unit.getAnimalMass(), weighedMass(*registry)) : unit.getAnimalMass();
}

// A `unitMass` of 0, the default of `start`, leaves the force whole. If the body holds 20 kg of a
// unit's 80, a quarter of the force is applied.
float heldShare(const RigidBody& body, float unitMass) {
  return unitMass > 0 ? std::min(body.heldMass(unitMass) / unitMass, 1.f) : 1;
}

void Shove::start(RigidBody* body, const Vec3& force, float duration, float unitMass) {
  body_ = body;
  force_ = force;
  unitMass_ = unitMass;
  time_.start(duration);
}

void Shove::apply() const {
  if (!body_ || isOver()) return;
  body_->addForce(force_ * heldShare(*body_, unitMass_));
}

Recoil::Recoil(RigidBody& recoilBody, const Vec3& recoilForce, float duration, float unitMass) {
  shove_.start(&recoilBody, recoilForce, duration, unitMass);
}

void Recoil::fixedUpdate() {
  shove_.apply();
  if (shove_.isOver()) destroy(this);
}

}  // namespace tussle
