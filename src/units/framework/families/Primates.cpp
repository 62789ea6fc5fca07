#include "units/framework/families/Primates.h"

#include "units/framework/kit/Rig.h"

namespace tussle {
namespace {

constexpr Family kPrimates{.getUp = {.wait = {2.5f, 3}, .healthBonus = 1}, .fallDamageDivisor = 150};

}  // namespace

Primates::Primates(const UnitTraits& traits) : BalancedAnimal(traits, kPrimates) {}

void Primates::link(Rig& rig) {
  jointStrengthControl = rig.strength();
}

}  // namespace tussle
