/*
 * Holds, as compile-time constants, the traits and ranges that describe one two-legged body, and
 * hands them to its base class on construction. There is no behaviour here. Health, run speed and
 * run drive equal those of the "humanoid1" row in LeggedBodies.cpp.
 */
#include "creations/bodies/Humanoid1.h"

namespace tussle {
namespace {

constexpr float kRunSpeed = 5;

// The balancing force rises from 5000 at rest and in a walk to 8000 in a run, at 7 throughout.
constexpr UnitTraits kTraits{
    .vitals = {.health = 800},
    .offGroundHeight = 4,
    .orderSpacing = 2,
    .locomotion = {.tilt = {0.4f, 0.4f},
                   .idle = {.balance = Balancing::even(5000, 7)},
                   .walk = {.balance = Balancing::even(5000, 7), .steer = {1500, 7}},
                   .run = {.balance = Balancing::even(8000, 7), .steer = {2000, 10}, .drive = {1000, 500, kRunSpeed}},
                   .recovery = {.force = 5000, .speed = 5, .delay = GetUpDelay{{1, 2}}}},
    .search = {.offset = {4, 9},
               .walk = BaseAnimal::kWalk,
               .pause = BaseAnimal::kSearchPause,
               .entryFade = BaseAnimal::kFade,
               .stopFade = BaseAnimal::kFade},
    .orders = {.run = {2, BaseAnimal::kFade},
               .walk = BaseAnimal::kWalk,
               .walkWithin = BaseAnimal::kWalkWithin,
               .vicinity = BaseAnimal::kVicinity,
               .headFade = std::nullopt},
};
constexpr BaseAnimal::Ranges kRanges{.attackDistance = 2, .circlingDistance = 16, .fleeDistance = 14, .fleeBuffer = 8};

}  // namespace

Humanoid1::Humanoid1() : LeggedBody(kTraits, kRanges) {}

}  // namespace tussle
