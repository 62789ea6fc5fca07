/*
 * Takes the human through a one-way run of fight substates: stand upright, step back facing the
 * enemy, then flee. The distance to the enemy is measured once per step and serves both the turn
 * to flight and the forgetting at the end. No substate leads back to an earlier one, so a coward
 * in flight keeps running even when the gap widens past 12 m again.
 */
#include "units/humans/CowardColeNew.h"

#include "shell/Util.h"
#include "units/framework/families/HumanTraits.h"
#include "units/framework/kit/Rig.h"
#include "units/framework/targeting/IAnimalInfo.h"
#include "weapons/hand/DetachablePieces.h"

namespace tussle {
namespace {

constexpr UnitTraits kTraits = humanTraits(humans::kCowardColeNew);

constexpr float kReadyTilt = 0.2f;
constexpr Pace kBackAway{.speed = 1.5f};
constexpr Pace kFlee{.speed = 3};
/// Metres from the enemy: he turns to run within the first, runs this far ahead, and forgets it beyond the last.
constexpr float kRunWithin = 12;
constexpr float kFleeAhead = 25;
constexpr float kForgetBeyond = 20;

constexpr float kScaredVolume = 0.2f;
constexpr float kUmbrellaMass = 0.5f;

}  // namespace

CowardColeNew::CowardColeNew() : Humans(kTraits) {}

void CowardColeNew::link(Rig& rig) {
  Humans::link(rig);
  addPiece<Umbrella>(rig.object("umbrella"), kUmbrellaMass, &rig.get<Collider>("umbrellaBody"));
}

void CowardColeNew::processFightState() {
  if (!hasEnemy()) return leaveFight();
  const Vec3 enemy = enemySearcher->closestEnemy->position();
  const Vec3 here = mainRigidBody->position();
  distanceToTarget = distance(here, enemy);
  switch (subStateAs<Fight>()) {
    case Fight::Enter:
      // Until he is upright the step ends here, so the forgetting below is not reached either.
      if (!isUprightWithin(kReadyTilt)) return;
      walkBackwardsInit(kBackAway.fade, kBackAway.speed);
      restHead(traits().orders.headFade.value_or(0));
      setSubstate(Fight::BackAway);
      return;
    case Fight::BackAway:
      overrideMotionTarget(enemy);
      if (distanceToTarget < kRunWithin) {
        runInit(kFlee.fade, kFlee.speed);
        playScaredSound();
        setSubstate(Fight::Flee);
      }
      break;
    // The goal is set anew from where he stands in each step, so it stays 25 m ahead and he never
    // arrives.
    case Fight::Flee: overrideMotionTarget(here + normalized(horizontal(here - enemy)) * kFleeAhead); break;
  }
  if (distanceToTarget > kForgetBeyond) enemySearcher->reset();
}

void CowardColeNew::playScaredSound() const {
  Util::playOneOf(scaredSounds, mainRigidBody->position(), kScaredVolume, 1);
}

}  // namespace tussle
