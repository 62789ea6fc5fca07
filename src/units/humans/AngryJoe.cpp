/*
 * Fights with a bat through the melee steps of Humans, which take their distances, paces and poses
 * from kApproach. What is added here is the timing of the bat's sound object: each fight step
 * switches it off, and strike switches it on again only in the middle of a swing. Charging and
 * calming down switch it off too. link has to run first, because every one of these steps uses the
 * object that it finds.
 */
#include "units/humans/AngryJoe.h"

#include <cmath>

#include "units/framework/families/HumanTraits.h"
#include "units/framework/kit/Rig.h"
#include "units/framework/sounds/ImpactSounds.h"
#include "weapons/hand/DetachablePieces.h"

namespace tussle {
namespace {

constexpr UnitTraits kTraits = humanTraits(humans::kAngryJoe);

constexpr std::string_view kStance = "ArmsAttackStance";
constexpr std::string_view kSwing = "ArmsAttack";
/// He swings only at an enemy on his floor, and charges straight on when it draws away.
constexpr Humans::Approach kApproach{.run = {.speed = 3.5f},
                                     .walk = {.speed = 1},
                                     .chargePoise = {.arms = kStance, .head = "HeadIdle"},
                                     .strikePoise = {.arms = kSwing, .head = "HeadIdle"},
                                     .entryTilt = 0.2f,
                                     .strikeWithin = 2,
                                     .chargeBeyond = 3,
                                     .floor = Floor{1.5f, 1.5f},
                                     .rechargesAtOnce = true,
                                     .brace = Humans::Brace{humans::kSteady, 0.3f}};
/// The shares of each swing in which the bat meets what it hits.
constexpr float kSwingHitsFrom = 0.4f;
constexpr float kSwingHitsTo = 0.7f;

constexpr float kBatMass = 0.5f;

}  // namespace

AngryJoe::AngryJoe() : Humans(kTraits) {}

void AngryJoe::link(Rig& rig) {
  Humans::link(rig);
  auto& bat = addPiece<BaseballBat>(rig.object("bat"), kBatMass, &rig.get<Collider>("batBody"));
  bat.damagingParts = rig.object("batStriker");
  baseballBatSound = rig.object("batSound");
  baseballBatSound->add<BaseballBatSound>().animal = object();
  // It starts silent, and strike is the one place here that can switch it on.
  baseballBatSound->setActive(false);
  bat.baseballBatSound = baseballBatSound;
  rig.requireStates("arms", {kStance, kSwing});
}

void AngryJoe::extraStartProcessing() {
  limitSwordArmTurn();
}

void AngryJoe::processFightState() {
  // Off first, so that a step which never gets as far as strike leaves no sound running from the
  // step before.
  baseballBatSound->setActive(false);
  if (trackInMelee(kApproach)) meleeStep(kApproach);
  voice->processAttackSounds(1);
}

void AngryJoe::charge(const Approach& approach) {
  Humans::charge(approach);
  baseballBatSound->setActive(false);
}

void AngryJoe::strike() {
  float cycles = 0;
  // The time counts whole passes as well, so only its fraction tells how far the present swing is:
  // 2.55 gives 0.55 and the sound is on, 2.8 gives 0.8 and it is off. The state is checked too,
  // since the stance passes through the same fractions.
  const float share = std::modf(armsAnimator->normalizedTime(), &cycles);
  baseballBatSound->setActive(armsAnimator->isPlaying(kSwing) && share > kSwingHitsFrom && share < kSwingHitsTo);
}

void AngryJoe::calmDown() {
  Humans::calmDown();
  baseballBatSound->setActive(false);
}

}  // namespace tussle
