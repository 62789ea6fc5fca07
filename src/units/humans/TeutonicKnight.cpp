/*
 * Sets up a human swordsman whose fight is described by data: each fight step hands the same
 * constant approach to the shared melee routine, and no fight state is kept here. Linking lets the
 * base class bind the body first, then adds the sword, its cutting edges and the check of the
 * slash state.
 */
#include "units/humans/TeutonicKnight.h"

#include "units/framework/families/HumanTraits.h"
#include "units/framework/kit/Rig.h"
#include "weapons/hand/DetachablePieces.h"

namespace tussle {
namespace {

constexpr UnitTraits kTraits = humanTraits(humans::kTeutonicKnight);

// Used both by the strike pose and by the check in link, so the two cannot drift apart.
constexpr std::string_view kSlash = "ArmsSlash";
/// He is stiff only while he hews; every new approach sets off with the normal strength.
constexpr Humans::Approach kApproach{.run = {.speed = 4},
                                     .walk = {.speed = 1},
                                     .chargePoise = {.head = "HeadIdle"},
                                     .strikePoise = {.arms = kSlash},
                                     .entryTilt = 0.3f,
                                     .strikeWithin = 3,
                                     .chargeBeyond = 4,
                                     .straightLine = true,
                                     .stiffens = Humans::Stiffens::WhileStriking,
                                     .brace = Humans::Brace{humans::kSteady, 0.35f}};

constexpr float kSwordDamage = 24;
constexpr float kSwordMass = 0.4f;

}  // namespace

TeutonicKnight::TeutonicKnight() : Humans(kTraits) {}

void TeutonicKnight::link(Rig& rig) {
  Humans::link(rig);
  auto& sword = addPiece<Sword>(rig.object("sword"), kSwordMass, &rig.get<Collider>("swordBody"));
  sword.damagingParts = rig.object("swordEdges");
  sword.damagingParts->setActive(true);
  // The edges that the sword lists as its damaging part are the same object that becomes the
  // blade; keep the two together.
  addBlade(*sword.damagingParts, rig.body("handR"), kSwordDamage);
  rig.requireStates("arms", {kSlash});
}

void TeutonicKnight::processFightState() {
  fightInMelee(kApproach);
}

}  // namespace tussle
