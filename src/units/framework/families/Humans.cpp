/*
 * Gives the human types their shared tracking, joint strength and melee on top of the balancing
 * base. `link` must run first, as it stores the strength control and arm bodies that later calls
 * use. `fightInMelee` tracks the enemy and, only if that succeeds, runs `meleeStep`, which goes
 * from Enter to Charge to Strike and back by `distanceToTarget`. Straight-line approaches
 * overwrite that shared distance after the base's tracking.
 */
#include "units/framework/families/Humans.h"

#include "content/creatures/CreatureDefinition.h"
#include "units/framework/damage/SharpDamageInflicter.h"
#include "units/framework/families/HumanTraits.h"
#include "units/framework/kit/Rig.h"
#include "units/framework/props/AnimalPropsOverride.h"
#include "units/framework/sounds/ImpactSounds.h"

namespace tussle {
namespace {

constexpr Family kHumans{.getUp = {.wait = {2, 2.5f}, .healthBonus = 0.5f}};
// Gets up just as the other humans do; only the growth of torques with size is added.
constexpr Family kGiants{.getUp = kHumans.getUp, .torquesGrowWithSize = true};

class HeavyPunchSound final : public PunchSoundOnHitMaster {
public:
  HeavyPunchSound() {
    punchSound = sound("punch_heavy");
    spacialBlend = 0.8f;
    volume = 0.3f;
  }
};

}  // namespace

Humans::Humans(const UnitTraits& traits, Build build)
    : BalancedAnimal(traits, build == Build::Giant ? kGiants : kHumans) {}

void Humans::link(Rig& rig) {
  jointStrengthControl = rig.strength();
  upperArmRRigidBody = rig.body("upperArmR");
  lowerArmRRigidBody = rig.body("lowerArmR");
  if (const DriveProfile* attack = rig.findDriveProfile("attack")) attackDrives_ = *attack;
  rig.requireStance(traits().stances.backwards);
}

void Humans::setJointAttackStrength() {
  jointStrengthControl->apply(attackDrives_);
}

void Humans::setJointNormalStrength() {
  jointStrengthControl->restore(attackDrives_);
}

void Humans::calmDown() {
  setJointNormalStrength();
}

bool Humans::trackEnemyInSpaceOrLeave() {
  if (!trackEnemyOrLeave()) return false;
  distanceToTarget = distance(mainRigidBody->position(), motionTarget->position());
  return true;
}

SharpDamageInflicterMaster& Humans::addBlade(Object& edge, RigidBody& hand, float damage) {
  auto& blade = edge.add<SharpDamageInflicterMaster>();
  blade.animalScript = this;
  blade.swordRigidBody = hand;
  auto& inflicter = edge.add<SharpDamageInflicter>();
  inflicter.sharpDamageInflicterMaster = blade;
  inflicter.damage = damage;
  return blade;
}

float Humans::size() const {
  return propsOverrideScript->getScale();
}

bool Humans::walksIn(bool& walking, const Closing& closing) const {
  // The old value picks the threshold below and is also what the caller gets back, so a change
  // shows in the result one call later.
  const bool walks = walking;
  const bool near = RagdollAnimal::isTargetOnFloor(closing.floor) && !isEnemyRunningAway();
  // Two thresholds stop flicker: with `walkWithin` 2 and `runBeyond` 3, a unit at 2.5 keeps the
  // gait it had. A target off the floor or running away ends the walk at any distance.
  walking = near && (walks ? distanceToTarget <= closing.runBeyond : distanceToTarget < closing.walkWithin);
  return walks;
}

void Humans::addHeavyPunchSounds(Rig& rig, std::initializer_list<std::string_view> knuckles) {
  auto& punchSound = chestRigidBody->object().add<HeavyPunchSound>();
  for (const std::string_view name : knuckles) {
    auto& detector = rig.object(name).add<PunchSoundOnHitDetector>();
    detector.animal = object();
    detector.master = punchSound;
    detector.ignoredLayers = {Layer::Ground};
  }
}

void Humans::limitSwordArmTurn() {
  for (RigidBody* arm : {upperArmRRigidBody.get(), lowerArmRRigidBody.get()})
    arm->setMaxAngularVelocity(kSwordArmTurnLimit);
}

void Humans::fightInMelee(const Approach& approach) {
  if (trackInMelee(approach)) meleeStep(approach);
}

bool Humans::trackInMelee(const Approach& approach) {
  if (!(approach.straightLine ? trackEnemyInSpaceOrLeave() : trackEnemyOrLeave())) return false;
  if (approach.stiffens == Stiffens::Throughout) setJointAttackStrength();
  return true;
}

void Humans::meleeStep(const Approach& approach) {
  switch (subStateAs<Melee>()) {
    case Melee::Enter:
      // Stays in Enter, so the next call tests again before any charge begins.
      if (approach.entryTilt && !isUprightWithin(*approach.entryTilt)) break;
      if (approach.stiffens != Stiffens::Throughout) setJointNormalStrength();
      charge(approach);
      setSubstate(Melee::Charge);
      break;
    case Melee::Charge:
      whileCharging();
      if (distanceToTarget < approach.strikeWithin && isTargetOnFloor(approach)) {
        closeIn(approach);
        setSubstate(Melee::Strike);
      }
      break;
    case Melee::Strike:
      if (approach.stiffens == Stiffens::WhileStriking) setJointAttackStrength();
      if (approach.stiffens == Stiffens::Never) setJointNormalStrength();
      if (const auto& brace = approach.brace; brace && (!brace->tilt || isUprightWithin(*brace->tilt)))
        balancing(brace->balance);
      // Runs before the range test, so the call that leaves this state still strikes.
      strike();
      // With `strikeWithin` 2 and `chargeBeyond` 3, an enemy at 2.5 does not start the strikes but
      // does not end them either.
      if (distanceToTarget <= approach.chargeBeyond && isTargetOnFloor(approach)) break;
      // Enter holds the upright test and the joint reset, so going straight to Charge passes over
      // both.
      if (approach.rechargesAtOnce) {
        charge(approach);
        setSubstate(Melee::Charge);
      } else {
        setSubstate(Melee::Enter);
      }
      break;
  }
}

void Humans::charge(const Approach& approach) {
  runInit(approach.run.fade, approach.run.speed);
  takePoise(approach.chargePoise, approach);
}

void Humans::closeIn(const Approach& approach) {
  walkInit(approach.walk.fade, approach.walk.speed);
  takePoise(approach.strikePoise, approach);
}

bool Humans::isTargetOnFloor(const Approach& approach) const {
  return !approach.floor || BalancedAnimal::isTargetOnFloor(*approach.floor);
}

void Humans::takePoise(const Poise& poise, const Approach& approach) {
  if (!poise.head.empty()) headAnimator->crossFade(poise.head, approach.headFade);
  if (!poise.arms.empty()) armsAnimator->crossFade(poise.arms, approach.armsFade);
}

}  // namespace tussle
