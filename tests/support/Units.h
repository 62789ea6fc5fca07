/*
 * Names the unit templates by index for the tests, and offers two helpers that read how a unit is
 * doing: one tells whether it is in a given state of its fight, the other how much health it has
 * lost. The indices are plain integers, so the compiler does not notice when one no longer fits
 * its template.
 */
#pragma once

#include "units/framework/core/IAnimal.h"
#include "units/framework/damage/IDamageTakerProcessor.h"

namespace tussle {

// Template indices.
inline constexpr int kCryolophosaurus = 7;
inline constexpr int kTRex = 8;
inline constexpr int kTriceratops = 9;
inline constexpr int kKingKhung = 13;
inline constexpr int kRaptor = 18;
inline constexpr int kDeinonychus = 19;
inline constexpr int kAnkylosaurus = 21;
// The list does not run in order of index: here 21, 20, 22, 24 and 23 follow one another. Search
// the whole list for a number before adding a name for it.
inline constexpr int kParasaurolophus = 20;
inline constexpr int kAllosaurus = 22;
inline constexpr int kTherizinosaurus = 24;
inline constexpr int kCarnotaurus = 23;
inline constexpr int kPachycephalosaurus = 25;
inline constexpr int kOldColeBrawler = 10;
inline constexpr int kOldColeRunaway = 11;
inline constexpr int kCowardCole = 30;
inline constexpr int kArcher = 29;
inline constexpr int kCommando = 35;
inline constexpr int kSlowMo = 28;
inline constexpr int kSuicideSue = 26;
inline constexpr int kCrossbowAneko = 32;
inline constexpr int kRockyRocket = 34;
inline constexpr int kAngryJoe = 27;
inline constexpr int kBoldBilly = 31;
inline constexpr int kLegionnaire = 33;
inline constexpr int kTeutonicKnight = 62;
inline constexpr int kCrixus = 63;
inline constexpr int kHoplite = 70;
inline constexpr int kHussar = 69;
inline constexpr int kLavaGolem = 85;
inline constexpr int kHillGiant = 72;
inline constexpr int kDemon = 76;
inline constexpr int kAnaconda = 36;
inline constexpr int kTitanoboa = 37;
inline constexpr int kBladeWorm = 43;
inline constexpr int kDamnedOgre = 107;
inline constexpr int kDevilsNightmare = 110;
inline constexpr int kHydraNew = 109;
inline constexpr int kAxeMinotaur = 111;
inline constexpr int kSpider = 44;
inline constexpr int kBulldogAnt = 45;
inline constexpr int kStagBeetle = 46;
inline constexpr int kCrocodile = 38;
inline constexpr int kMachimosaurus = 39;
inline constexpr int kPurussaurus = 83;
inline constexpr int kKomodoDragon = 84;
inline constexpr int kSpinosaurus = 49;
inline constexpr int kScorpion = 47;
inline constexpr int kStegosaurus = 48;
inline constexpr int kWyvern = 68;
inline constexpr int kBrachiosaurus = 73;
inline constexpr int kSkeletonWarrior = 79;
inline constexpr int kMantisZombie = 80;
inline constexpr int kPteranodon = 81;
inline constexpr int kBox = 87;
inline constexpr int kMantis = 108;

/// Whether the unit lives, and is in that state of its fight.
template <class State>
bool isIn(const Ref<IAnimal>& unit, State state) {
  // The reference is tested first, so a null or destroyed unit gives false and is not read. The
  // mode comes next, because subState is a bare number that means something only together with it.
  // The state is compared as an integer: an enumerator of the wrong type but the same value would
  // also match, so pass the enum that belongs to the unit.
  return unit && unit->mode == AIMode::FIGHT && unit->subState == static_cast<int>(state);
}

inline float damageTo(const IAnimal& unit) {
  // The loss is measured from the health the unit really began with: 100 at first and 70 now give
  // 30. The result is negative if the health has risen above its start. The unit must have its
  // damage processor, which is read without a check.
  return unit.damageProcessorScript->actualInitHealth - unit.damageProcessorScript->health;
}

}  // namespace tussle
