#include "units/framework/families/Humans.h"

#include "content/creatures/CreatureDefinition.h"
#include "units/framework/damage/SharpDamageInflicter.h"
#include "units/framework/kit/Rig.h"

namespace tussle {
namespace {

constexpr Family kHumans{.getUp = {.wait = {2, 2.5f}, .healthBonus = 0.5f}};

}  // namespace

Humans::Humans(const UnitTraits& traits) : BalancedAnimal(traits, kHumans) {}

void Humans::link(Rig& rig) {
  jointStrengthControl = rig.strength();
  if (const DriveProfile* attack = rig.findDriveProfile("attack")) attackDrives_ = *attack;
  rig.requireStance(traits().stances.backwards);
}

void Humans::setJointAttackStrength() {
  jointStrengthControl->apply(attackDrives_);
}

void Humans::setJointNormalStrength() {
  jointStrengthControl->restore(attackDrives_);
}

void Humans::calmDown() {
  setJointNormalStrength();
}

bool Humans::trackEnemyInSpaceOrLeave() {
  if (!trackEnemyOrLeave()) return false;
  distanceToTarget = distance(mainRigidBody->position(), motionTarget->position());
  return true;
}

SharpDamageInflicterMaster& Humans::addBlade(Object& edge, RigidBody& hand, float damage) {
  auto& blade = edge.add<SharpDamageInflicterMaster>();
  blade.animalScript = this;
  blade.swordRigidBody = hand;
  auto& inflicter = edge.add<SharpDamageInflicter>();
  inflicter.sharpDamageInflicterMaster = blade;
  inflicter.damage = damage;
  return blade;
}

}  // namespace tussle
