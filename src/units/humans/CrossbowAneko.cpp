/*
 * Sets up a bowman wholly by constants, which the constructor hands to the base class; nothing is
 * overridden here.
 */
#include "units/humans/CrossbowAneko.h"

#include "units/framework/families/HumanTraits.h"

namespace tussle {
namespace {

constexpr UnitTraits kTraits = humanTraits(humans::kCrossbowAneko);

// Starting and ending limits lie apart, such as fleeing within 9 m but ending it beyond 12 m, so
// small shifts at one limit need not flip her behaviour.
constexpr Marksman::Range kRange{.stopWithin = 30,
                                 .shootWithin = 30,
                                 .backOffWithin = 15,
                                 .giveUpBeyond = 32,
                                 .fleeWithin = 9,
                                 .standAgainBeyond = 20,
                                 .fleeEndsBeyond = 12,
                                 .fleesFromBelow = true,
                                 .aimingDelay = RandomRange{0.5f, 1},
                                 .reload = {2.7f, 3.2f}};
// Both poses share the arms' state, so only the legs change when she backs off.
constexpr Marksman::Poses kPoses{
    .aim = {.stance = {"LegsIdleAttack", "ArmsAim"}},
    .backOff = {.stance = {"LegsWalkBackwards", "ArmsAim"}, .activity = ActivityMode::WALK}};

constexpr Bowman::Weapon kWeapon{.kind = &kCrossbow, .object = "crossbow", .looseBody = "crossbowBody", .mass = 0.5f};

}  // namespace

CrossbowAneko::CrossbowAneko() : Bowman(kTraits, kRange, kPoses, kWeapon) {}

}  // namespace tussle
