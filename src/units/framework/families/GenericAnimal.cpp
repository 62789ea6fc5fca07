/*
 * Joins the monsters' shared behaviour to the base: it passes on their common family numbers,
 * fetches the joint strength control while linking, and turns the fight gaits into stances. `link`
 * must run before either joint strength method, since both go through the control that it stores.
 * The fight gaits call the virtual `takeStance`, so a type's override of it also receives them.
 */
#include "units/framework/families/GenericAnimal.h"

#include "engine/physics/RigidBody.h"
#include "units/framework/kit/Rig.h"

namespace tussle {
namespace {

/// Each type gives its own delay before getting up, and a divisor of 0 if falls do not hurt it.
constexpr Family kMonsters{.fallDamageDivisor = 100, .torquesGrowWithSize = true};

}  // namespace

GenericAnimal::GenericAnimal(const UnitTraits& traits) : BalancedAnimal(traits, kMonsters) {}

void GenericAnimal::link(Rig& rig) {
  jointStrengthControl = rig.strength();
  if (const DriveProfile* attack = rig.findDriveProfile("attack")) attackDrives_ = *attack;
}

void GenericAnimal::setJointAttackStrength() {
  jointStrengthControl->apply(attackDrives_);
}

void GenericAnimal::setJointNormalStrength() {
  jointStrengthControl->restore(attackDrives_);
}

void GenericAnimal::pressFeetDown(float force) {
  for (const Ref<RigidBody>& foot : feet) foot->addForce(kDown * force);
}

void GenericAnimal::takeStance(ActivityMode activity, const Stance& stance, float crossPhade, float legsSpeed,
                               float armsSpeed) {
  // Legs and arms are compared apart, so during `LegsWalk` a call for the same legs with other
  // arms passes on only the arms' clip.
  const Stance changes{.legs = stance.legs == legsAnimation ? "" : stance.legs,
                       .arms = stance.arms == armsAnimation ? "" : stance.arms};
  BalancedAnimal::takeStance(activity, changes, crossPhade, legsSpeed, armsSpeed);
}

void GenericAnimal::walkFight(std::string_view arms, float legsSpeed) {
  takeStance(ActivityMode::WALK, {traits().stances.walk.legs, arms}, kFade, legsSpeed, 1);
}

void GenericAnimal::runFight(std::string_view arms, float legsSpeed) {
  takeStance(ActivityMode::RUN, {traits().stances.run.legs, arms}, kFade, legsSpeed, 1);
}

}  // namespace tussle
