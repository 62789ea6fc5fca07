#include "units/framework/families/Humans.h"

#include "content/creatures/CreatureDefinition.h"
#include "units/framework/damage/SharpDamageInflicter.h"
#include "units/framework/kit/Rig.h"

namespace tussle {
namespace {

constexpr Family kHumans{.getUp = {.wait = {2, 2.5f}, .healthBonus = 0.5f}};
constexpr JointGroup kFightingGroups[]{JointGroup::Spine, JointGroup::Arms};

}  // namespace

Humans::Humans(const UnitTraits& traits) : BalancedAnimal(traits, kHumans) {}

void Humans::link(Rig& rig) {
  jointStrengthControl = rig.strength();
  attackStrength_ = rig.definition().drives.find(JointGroup::Attack);
  rig.requireStance(traits().stances.backwards);
}

void Humans::setJointAttackStrength() {
  for (const JointGroup group : kFightingGroups) jointStrengthControl->setGroupStrength(group, attackStrength_.value());
}

void Humans::setJointNormalStrength() {
  for (const JointGroup group : kFightingGroups) jointStrengthControl->restoreGroup(group);
}

void Humans::calmDown() {
  if (attackStrength_) setJointNormalStrength();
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
