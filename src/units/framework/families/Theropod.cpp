/*
 * Runs the fight step of the two-legged jaw fighters and holds the physical moves that their types
 * build on. Each step tracks the enemy, runs the entry or the type's own move between `beforeMove`
 * and `afterMove`, and leaves the fight before or after the move as the frame says. The entry sets
 * the first move itself, so the next step goes straight to the type.
 */
#include "units/framework/families/Theropod.h"

#include <algorithm>
#include <cmath>

#include "shell/Util.h"
#include "units/framework/holds/ClawHook.h"
#include "units/framework/holds/HeldPrey.h"
#include "units/framework/kit/Rig.h"

namespace tussle {

Theropod::Theropod(const UnitTraits& traits, const Frame& frame) : Dinosaur(traits), frame_(frame) {}

void Theropod::link(Rig& rig) {
  Dinosaur::link(rig);
  if (frame_.bites) jawBite = rig.get<ClawHook>("jawBite");
  feet_ = {rig.findBody("footL2"), rig.findBody("footR2")};
}

void Theropod::processFightState() {
  const bool sawEnemy = trackEnemy();
  const auto leave = [this] {
    onEnemyLost();
    leaveFight();
  };
  if (!sawEnemy && frame_.leavesBeforeMove && !isFinishing()) {
    leave();
  } else {
    beforeMove();
    subState == kEntry ? beginFight() : fight(subState);
    afterMove();
  }
  // Both are asked again because the move may have changed them: a finishing move that has just
  // gone on to another ends the fight in this same step.
  if (!hasEnemy() && !frame_.leavesBeforeMove && !isFinishing()) leave();
  if (sawEnemy || !frame_.roarsAtEnemy) voice->processAttackSounds(frame_.roarVolume);
}

void Theropod::beginFight() {
  const std::string_view head = frame_.entryHead.empty() ? traits().stances.headAtRest() : frame_.entryHead;
  headAnimator->crossFade(head, frame_.entryFade);
  if (!frame_.entryArms.empty()) armsAnimator->crossFade(frame_.entryArms, frame_.entryFade);
  if (frame_.entryRun) {
    runInit(frame_.entryRun->fade, frame_.entryRun->speed);
    motionState = Motion::Run;
  }
  setSubstate(frame_.firstMove);
}

bool Theropod::isFinishing() const {
  return subState != 0 && std::ranges::count(frame_.finishedMoves, subState) > 0;
}

// With a period of 1, a `backFrom` of 0.5 and a `jerk` of 0.2, the torque acts from 0 to 0.2 s and
// reversed from 0.5 to 0.7 s. A clock below 0 leaves a negative remainder, which fails both tests.
void Theropod::shake(const Shake& shake) {
  const float phase = std::fmod(timeInState, shake.period);
  const auto jerk = [&](float torque) { shake.aboutWorld ? mainRigidBody->addTorque(kUp * torque) : twist(torque); };
  if (phase > 0 && phase < shake.jerk) jerk(shake.torque);
  if (phase > shake.backFrom && phase < shake.backFrom + shake.jerk) jerk(-shake.torque);
}

void Theropod::pullHeadDown(float force, const Vec3& at) {
  headRigidBody->addForceAtPosition(kDown * force, at);
}

void Theropod::pullHeadToTarget(float force, const Vec3& from, const Vec3& at) {
  headRigidBody->addForceAtPosition(normalized(motionTarget->position() - from) * force, at);
}

void Theropod::playCrunch(const Vec3& at) {
  Util::playOneOf(crunchSound_, at, 0.5f, 0.7f);
}

void Theropod::crunchHeldPrey() {
  burstHeldPreysBlood(*jawBite, object());
  killHeldPrey(*jawBite);
}

void Theropod::pushFeetDown(float force) {
  for (const Ref<RigidBody>& foot : feet_) foot->addForce(kDown * force);
}

}  // namespace tussle
