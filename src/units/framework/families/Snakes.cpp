/*
 * Makes the main body serve as the head body too, and fetches the joint strengths for the types to
 * use.
 */
#include "units/framework/families/Snakes.h"

#include "units/framework/kit/Rig.h"

namespace tussle {
namespace {

constexpr Family kSnakes{.fallDamageDivisor = 200};

}  // namespace

Snakes::Snakes(const UnitTraits& traits) : RagdollAnimal(traits, kSnakes) {}

void Snakes::link(Rig& rig) {
  headRigidBody = mainRigidBody;
  jointStrengthControl = rig.strength();
}

}  // namespace tussle
