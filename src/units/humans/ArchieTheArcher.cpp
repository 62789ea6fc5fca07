/*
 * Sets up a longbow archer entirely from constant rows handed to Bowman, with no behaviour of its
 * own.
 */
#include "units/humans/ArchieTheArcher.h"

#include "units/framework/families/HumanTraits.h"

namespace tussle {
namespace {

constexpr UnitTraits kTraits = humanTraits(humans::kArchieTheArcher);

// The limits come in pairs with a gap, such as 11 and 12 m for backing off or 5 and 9 m for
// fleeing, so that an enemy hovering at one limit does not flip him between two moves.
constexpr Marksman::Range kRange{.stopWithin = 24,
                                 .shootWithin = 25,
                                 .backOffWithin = 11,
                                 .giveUpBeyond = 25,
                                 .fleeWithin = 5,
                                 .standAgainBeyond = 12,
                                 .fleeEndsBeyond = 9,
                                 .aimingDelay = RandomRange{1, 1.5f},
                                 .reload = {1.5f, 2}};
constexpr Marksman::Poses kPoses{
    .aim = {.stance = {"LegsIdleAttack", "ArmsAim"}, .head = "HeadRight"},
    .backOff = {.stance = {"LegsWalkBackwards", "ArmsAim"}, .head = "HeadRight", .activity = ActivityMode::WALK}};

// Bowman keeps a reference to this row and not a copy, so it must stay a constant that lives as
// long as the program.
constexpr Bowman::Weapon kWeapon{.kind = &kLongbow, .object = "bow", .looseBody = "bowBody", .mass = 0.3f};

}  // namespace

ArchieTheArcher::ArchieTheArcher() : Bowman(kTraits, kRange, kPoses, kWeapon) {}

}  // namespace tussle
