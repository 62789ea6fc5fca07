/*
 * Keeps the club behind a single ready flag and turns what its striking end touches into blasts. A
 * swing or a throw clears the flag and a timer sets it again, so requests made in between are
 * dropped, not queued. The striking end does not look at that flag: it has its own cooldown and
 * its own test that the ogre lives.
 */
#include "units/crawlers/monsters/DamnedOgreClub.h"

#include "content/sounds/Sounds.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/render/effects/ParticlePresets.h"
#include "engine/render/effects/ParticleSystem.h"
#include "shell/Util.h"
#include "units/framework/core/IAnimal.h"
#include "units/framework/props/AnimalPropsOverride.h"
#include "weapons/explosives/MineExplosion.h"

namespace tussle {
namespace {

constexpr float kMass = 2;
// Seconds.
constexpr float kSwingTime = 1;
constexpr float kNewClubAfter = 2;
constexpr float kReadyAfterThrow = 3;
constexpr float kBetweenHits = 1;

constexpr ExplosionSettings kBlast{.radius = 2.75f,
                                   .maxDamage = 200,
                                   .push = {.maxForce = 4000, .maxForceToMassRatio = 40},
                                   .explosionSound = "explosion",
                                   .audioVolume = 0.6f,
                                   .ignoreOwnerAnimal = true};
constexpr float kPunchVolume = 0.7f;
constexpr float kPunchBlend = 0.8f;
constexpr float kPunchGap = 0.1f;

}  // namespace

DamnedOgreClub::DamnedOgreClub(IAnimal& ogre, Animator& animator) : damnedOgreScript(ogre), clubAnimator(animator) {
  detachedMass = kMass;
}

void DamnedOgreClub::prepareForHit(Swing swing) {
  // The exchange reads and clears the flag in one go, so a repeated request returns here before it
  // can restart the clip.
  if (!std::exchange(readyForUse, false)) return;
  clubAnimator->play(swing == Swing::Overhead ? "ClubPrepareForHit1" : "ClubPrepareForHit2");
  markClubAsReady(kSwingTime);
}

void DamnedOgreClub::throwClub() {
  if (!std::exchange(readyForUse, false)) return;
  clubAnimator->play("ClubThrow");
  // The new club appears at 2 s and the flag comes back at 3 s, so it is in the hand for a second
  // before it can be used.
  after(seconds(kNewClubAfter), [this] { clubAnimator->play("ClubAppear"); });
  markClubAsReady(kReadyAfterThrow);
}

void DamnedOgreClub::markClubAsReady(float waitTime) {
  after(seconds(waitTime), [this] { readyForUse = true; });
}

void DamnedOgreClub::update() {
  if (damnedOgreScript && damnedOgreScript->isAlive()) return;
  // Whole, even if it was in the air: a club thrown by a corpse is a club lying in the grass.
  object().setLocalScale(1);
  detach();
}

DamnedOgreClubHit::DamnedOgreClubHit(IAnimal& ogre) : animalScript(ogre) {}

void DamnedOgreClubHit::awake() {
  // Sparks fly each time the clip makes it live.
  object().add<ParticleSystem>(particles::sparks());
}

void DamnedOgreClubHit::onTriggerEnter(Collider& other) {
  if (!animalScript || !animalScript->isAlive() || !nextTimeCanHit.isOver()) return;
  if (other.isTrigger() || Shooter(*animalScript).owns(other)) return;
  if (ignoreGround && other.layer() == Layer::Ground) return;
  // Started only after all the filters have passed, so brushing the ground or the ogre itself does
  // not use up the second between blasts.
  nextTimeCanHit.start(kBetweenHits);
  MineExplosion& blast = addFieryExplosion(object(), kBlast);
  // The owner is set before the blast goes off, since kBlast spares its owner's animal.
  blast.owner = Shooter(*animalScript);
  blast.applyDamageMultiplier(animalScript->propsOverrideScript->getDamageMultiplier());
  blast.setOff();
  Util::playOneOf(sound("club_impact"), position(), kPunchVolume, kPunchBlend, "DamnedOgreClubHit", kPunchGap);
}

}  // namespace tussle
