/*
 * Gives apes the steps their fights are built from: following the enemy, guarding and punching
 * with the arms, stiffening the joints, tossing what a claw holds, and pulling a body towards a
 * point. processFightState() refreshes the target and its distance, hands the step to fight() and
 * then lets the voice sound. guard() and punch() share armState, which records the last arm state
 * asked for.
 */
#include "units/framework/families/Primates.h"

#include <algorithm>

#include "content/creatures/CreatureDefinition.h"
#include "shell/Util.h"
#include "units/framework/holds/ClawHook.h"
#include "units/framework/kit/Rig.h"
#include "units/framework/sounds/ImpactSounds.h"

namespace tussle {
namespace {

constexpr Family kPrimates{.getUp = {.wait = {2.5f, 3}, .healthBonus = 1}, .fallDamageDivisor = 150};

class PrimatePunchSoundMaster final : public PunchSoundOnHitMaster {
public:
  PrimatePunchSoundMaster() {
    punchSound = sound("punch_heavy");
    spacialBlend = 0.5f;
  }
};

/// Whatever a fist meets sounds, a hit zone too, except the land and its scenery.
class PrimatePunchSoundDetect final : public PunchSoundOnHitDetector {
public:
  PrimatePunchSoundDetect(Object& ape, PrimatePunchSoundMaster& shared) {
    animal = ape;
    master = shared;
    ignoredLayers = {Layer::Ground, Layer::Scenery};
    ignoreTriggers = false;
  }
};

}  // namespace

Primates::Primates(const UnitTraits& traits, const Frame& frame) : BalancedAnimal(traits, kPrimates), frame_(frame) {}

void Primates::link(Rig& rig) {
  jointStrengthControl = rig.strength();
  // The profile is optional. Without one attackDrives_ stays as it was constructed, and the two
  // strength methods below pass that on.
  if (const DriveProfile* attack = rig.findDriveProfile("attack")) attackDrives_ = *attack;
}

void Primates::addPunchSounds(Rig& rig) {
  // One master on the chest serves the detectors of both fists.
  auto& master = chestRigidBody->object().add<PrimatePunchSoundMaster>();
  for (const std::string_view knuckles : {"knucklesL", "knucklesR"}) {
    rig.object(knuckles).add<PrimatePunchSoundDetect>(object(), master);
  }
}

void Primates::linkClaws(Rig& rig) {
  // Left first: catchToToss() takes the first claw that fits, so the left wins when both do.
  claws = {rig.get<ClawHook>("clawL"), rig.get<ClawHook>("clawR")};
}

void Primates::processFightState() {
  if (!trackEnemyFromSearcher()) {
    // A move under way is played to its end even though tracking failed; only without one does the
    // ape leave the fight.
    if (!hasUnfinishedMove()) {
      if (frame_.callsOutOnLoss) voice->processAttackSounds();
      return leaveFight();
    }
    // Tracking returned before it measured, so the distance is brought up to date here for the
    // rest of the move.
    distanceToTarget = Util::getDistance2D(enemySearcher->position(), motionTarget->position());
  }
  fight(subState);
  voice->processAttackSounds();
}

bool Primates::trackEnemyFromSearcher() {
  if (!trackEnemy()) return false;
  distanceToTarget = Util::getDistance2D(enemySearcher->position(), motionTarget->position());
  return true;
}

// Positive when the target is below the searcher: heights of 2 and 0.5 give 1.5.
float Primates::targetDepth() const {
  return enemySearcher->position().y - motionTarget->position().y;
}

void Primates::guard(std::string_view state, float fade, float speed) {
  armsAnimator->speed = speed;
  // The new state is stored and compared with the old in one go, so calling this each step with
  // the same state changes the speed but does not restart the fade.
  if (std::exchange(armState, state) != state) armsAnimator->crossFade(state, fade);
}

void Primates::punch(std::string_view state, std::span<const std::string_view> punches) {
  armsAnimator->speed = 1;
  // A punch under way blocks another until it has played out: at 0.5 of its clip the new one is
  // ignored, at 0.96 it starts. A guard gives way at once. The state already held is not played
  // again, so repeating a punch takes another state in between.
  if (state == armState || (std::ranges::count(punches, armState) > 0 && !hasArmsPlayedOut())) return;
  armState = state;
  armsAnimator->play(state);
}

bool Primates::hasArmsPlayedOut() const {
  constexpr float kPlayedOut = 0.95f;
  return armsAnimator->normalizedTime() > kPlayedOut;
}

void Primates::setJointAttackStrength() {
  jointStrengthControl->apply(attackDrives_);
}

void Primates::setJointNormalStrength() {
  jointStrengthControl->restore(attackDrives_);
}

ClawHook* Primates::catchToToss(const Toss& toss) const {
  for (const Ref<ClawHook>& claw : claws) {
    // Strictly lighter: a catch weighing exactly the limit is not tossed.
    if (claw && claw->isPiercing() && claw->getPiercedAnimalMass() < toss.lighterThan) return claw.get();
  }
  return nullptr;
}

bool Primates::toss(const Toss& toss, float mass) {
  // The time is added up over the calls and not reset here, so it has to start from zero with the
  // toss.
  timeInState += deltaTime();
  for (const Ref<ClawHook>& claw : claws) {
    if (!claw || !claw->isPiercing()) continue;
    // The lift follows the `mass` passed in, not the held body's own: 80 at a lift of 20 gives
    // 1600. Each claw that holds something adds this force in full.
    if (RigidBody* held = claw->getPiercedRigidBody().get()) held->addForce(kUp * mass * toss.liftPerKilogram);
    if (timeInState > toss.letGoAfter) claw->stopPiercing();
  }
  // Letting go does not end the toss; it is over only once the whole duration has passed.
  return timeInState > toss.duration;
}

void Primates::pullAtTarget(RigidBody& body, float force, const Vec3& from) {
  pullTowards(body, motionTarget->position(), force, from);
}

void Primates::pullAtTarget(RigidBody& body, float force) {
  pullAtTarget(body, force, body.position());
}

void Primates::pullTowards(RigidBody& body, const Vec3& point, float force, const Vec3& from) {
  // Only the direction comes from the distance, so the force is equally strong near and far.
  // Applied at `from`, it can also turn the body.
  body.addForceAtPosition(normalized(point - from) * force, from);
}

void Primates::pullTowards(RigidBody& body, const Vec3& point, float force) {
  pullTowards(body, point, force, body.position());
}

}  // namespace tussle
