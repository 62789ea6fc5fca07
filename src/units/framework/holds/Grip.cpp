#include "units/framework/holds/Grip.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "units/framework/core/IAnimal.h"
#include "units/framework/damage/DamageTaker.h"
#include "units/framework/damage/IDamageTakerProcessor.h"

namespace tussle {

RigidBody* findHeldBody(const Object& touched) {
  constexpr int kAncestors = 4;
  const Object* object = &touched;
  for (int level = 0; object && level <= kAncestors; ++level, object = object->parent()) {
    if (RigidBody* body = object->find<RigidBody>()) return body;
  }
  return nullptr;
}

bool isHeld(const RigidBody& body) {
  return body.object().findAll<ConfigurableJoint>().size() >= 2;
}

bool Grip::take(Collider& touched, DamageTaker& touchedZone, RigidBody& holder, float breakForce) {
  RigidBody* touchedBody = findHeldBody(touched.object());
  if (!touchedBody || touchedBody == &holder) return false;
  collider = touched;
  zone = touchedZone;
  victim = touchedZone.getAnimalScript();
  body = touchedBody;
  bodyMass = RigidBodyBittenScript::ownMassOf(*touchedBody);
  victimMass = victim->getAnimalMass();
  victimFullHealth = touchedZone.damageProcessor->actualInitHealth;

  isFixed = touchedBody->isKinematic();
  if (isFixed) return true;
  auto& lock = touchedBody->object().add<ConfigurableJoint>(&holder);
  lock.setMotion(JointMotion::Locked);
  lock.setBreakForce(breakForce);
  joint = lock;
  return true;
}

void Grip::halveMassGap(RigidBody& holder) {
  if (!isFixed) loan_.lend(holder, *body);
}

void Grip::letGo() {
  loan_.payBack();
  destroy(joint);
  joint = nullptr;
}

bool Grip::isVictimAlive() const {
  return zone && zone->isAnimalAlive();
}

void MassLoan::lend(RigidBody& first, RigidBody& second) {
  payBack();
  bodies_ = {first, second};
  mass_ = std::max(RigidBodyBittenScript::ownMassOf(first), RigidBodyBittenScript::ownMassOf(second)) / 2;
  for (const auto& body : bodies_) RigidBodyBittenScript::of(*body).addMass(mass_);
}

void MassLoan::payBack() {
  for (const auto& body : bodies_) {
    if (body && mass_ > 0) RigidBodyBittenScript::of(*body).removeMass(mass_);
  }
  mass_ = 0;
}

RigidBodyBittenScript& RigidBodyBittenScript::of(RigidBody& body) {
  auto* script = body.object().find<RigidBodyBittenScript>();
  return script ? *script : body.object().add<RigidBodyBittenScript>();
}

float RigidBodyBittenScript::ownMassOf(const RigidBody& body) {
  const auto* script = body.object().find<RigidBodyBittenScript>();
  return script && !script->masses_.empty() ? script->initMass_ : body.mass();
}

void RigidBodyBittenScript::setOwnMass(RigidBody& body, float mass) {
  auto* script = body.object().find<RigidBodyBittenScript>();
  if (!script) return body.setMass(mass);
  script->initMass_ = mass;
  script->setMass();
}

void RigidBodyBittenScript::addMass(float mass) {
  if (masses_.empty()) initMass_ = object().get<RigidBody>().mass();
  masses_.push_back(mass);
  setMass();
}

void RigidBodyBittenScript::removeMass(float mass) {
  const auto entry = std::ranges::find(masses_, mass);
  if (entry == masses_.end()) return;
  masses_.erase(entry);
  setMass();
}

void RigidBodyBittenScript::setMass() {
  RigidBody* body = object().find<RigidBody>();
  if (body) body->setMass(masses_.empty() ? initMass_ : std::max(initMass_, std::ranges::max(masses_)));
}

}  // namespace tussle
