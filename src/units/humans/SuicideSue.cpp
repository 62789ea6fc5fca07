/*
 * Drives a leaping attack that ends in an explosion. Each fight step aims at the middle of the
 * closest enemy and advances through run-up, crouch and leap, with a missed leap starting over.
 * After the step the hooks are checked, and a hold breaks her limbs' strength, arms the pack and
 * parks the fight in its last state. Death while holding arms the pack as well and keeps the hooks
 * on the body. The pack shares the hooks and the explosion that link() hands it.
 */
#include "units/humans/SuicideSue.h"

#include <algorithm>

#include "engine/physics/Physics.h"
#include "units/framework/damage/RagdollDamageProcessor.h"
#include "units/framework/families/HumanTraits.h"
#include "units/framework/holds/ClawHook.h"
#include "units/framework/kit/Rig.h"
#include "units/framework/weapons/DetachableWeapon.h"
#include "units/humans/SuicideSueExplosionPack.h"
#include "weapons/explosives/MineExplosion.h"

namespace tussle {
namespace {

constexpr UnitTraits kTraits = humanTraits(humans::kSuicideSue);

/// She sets off only when upright within it.
constexpr float kReadyTilt = 0.3f;
constexpr Pace kRunUp{.speed = 3};
constexpr float kHeadFade = 0.2f;
/// Metres from her enemy's middle within which she crouches to leap.
constexpr float kLeapWithin = 9;
/// Down on the hips while she crouches, and how low they come before she springs.
constexpr Vec3 kCrouchPush{0, -50, 0};
// The test is strict: at 0.7 m above the ground she is still pressed down, at 0.64 m she springs.
constexpr float kSpringBelow = 0.65f;
constexpr float kLongestLook = 50;
// Seconds from the spring: her chest is thrown at the enemy, her arms reach for it, and a miss ends.
constexpr float kThrowFor = 0.2f;
constexpr float kThrow = 200;
constexpr float kReachFor = 1;
constexpr float kReach = 50;
constexpr float kMissAfter = 2.5f;

constexpr ExplosionSettings kBomb{.radius = 5,
                                  .maxDamage = 300,
                                  .push = {.maxForce = 3000, .maxForceToMassRatio = 20},
                                  .explosionSound = "explosion_big"};
constexpr float kClawMass = 0.2f;

}  // namespace

SuicideSue::SuicideSue() : Humans(kTraits) {}

void SuicideSue::link(Rig& rig) {
  Humans::link(rig);
  lowerArm1_ = rig.body("lowerArmL");
  lowerArm2_ = rig.body("lowerArmR");
  hook1_ = rig.get<ClawHook>("graspL");
  hook2_ = rig.get<ClawHook>("graspR");
  addPiece<DetachableWeapon>(rig.object("clawR"), kClawMass);
  addPiece<DetachableWeapon>(rig.object("clawL"), kClawMass);

  Object& packObject = rig.object("pack");
  pack_ = packObject.add<SuicideSueExplosionPack>();
  pack_->packLight = rig.object("lamp");
  // The lamp starts dark.
  pack_->packLight->setActive(false);
  pack_->suicideSue = object();
  pack_->bomber = this;
  pack_->hook1 = hook1_;
  pack_->hook2 = hook2_;
  pack_->explosion = addFieryExplosion(packObject, kBomb);
  pack_->explosion->owner = *this;
  rig.requireStates("legs", {"LegsJumpPrepare", "LegsJump"});
  rig.requireStates("arms", {"ArmsReachOut"});
  rig.requireStates("head", {"HeadJumpLook"});
}

bool SuicideSue::isHolding() const {
  // Either hook may be gone by now, so each is tested before it is asked.
  return std::ranges::any_of(std::array{hook1_.get(), hook2_.get()},
                             [](const ClawHook* hook) { return hook && hook->isPiercing(); });
}

void SuicideSue::processFightState() {
  if (!hasEnemy()) return leaveFight();
  // Comes before the sub-states, since both the distance check and the pulls of the leap go by
  // this point.
  overrideMotionTarget(enemySearcher->getClosestEnemyMidPointPosition());
  switch (subStateAs<Fight>()) {
    case Fight::Enter:
      if (!isUprightWithin(kReadyTilt)) break;
      restHead(kHeadFade);
      runInit(kRunUp.fade, kRunUp.speed);
      setSubstate(Fight::RunUp);
      break;
    case Fight::RunUp:
      // Measured again here, from her hips to the point just set.
      distanceToTarget = distance(mainRigidBody->position(), motionTarget->position());
      if (distanceToTarget < kLeapWithin) setSubstate(Fight::Crouch);
      break;
    case Fight::Crouch:
      legsAnimator->play("LegsJumpPrepare");
      // Moves on at once, so the crouch animation starts a single time and is not restarted at
      // every step.
      setSubstate(Fight::WaitForCrouch);
      break;
    case Fight::WaitForCrouch: waitForCrouch(); break;
    case Fight::Leap: leap(); break;
    // Returns ahead of the hold check below, so that going limp and arming happen once in a fight.
    case Fight::Caught: return;
  }
  // Reached from all the other states, so a hook that catches during the run-up counts as much as
  // one in the leap.
  if (!isHolding()) return;
  jointStrengthControl->breakAllLimbs();
  pack_->arm();
  setSubstate(Fight::Caught);
}

/// Pressed down until her hips are low enough, and then she springs.
void SuicideSue::waitForCrouch() {
  mainRigidBody->addForce(kCrouchPush);
  const auto ground = raycast({getHeightReferencePos(), kDown}, kLongestLook, kGroundLayers);
  // With no ground found below her she does not spring either.
  if (!ground || ground->distance >= kSpringBelow) return;
  activityMode = ActivityMode::ATTACK;
  legsAnimator->play("LegsJump");
  armsAnimator->crossFade("ArmsReachOut", kHeadFade);
  headAnimator->crossFade("HeadJumpLook", kHeadFade);
  // The leap's time limits count from the spring, so the clock must be reset here.
  timeInState = 0;
  setSubstate(Fight::Leap);
}

// At 0.1 s chest and arms are both pulled, at 0.5 s only the arms, and from 1 s nothing, while she
// flies on. Past 2.5 s without a catch she idles and begins again with getting upright.
void SuicideSue::leap() {
  timeInState += deltaTime();
  if (timeInState < kThrowFor) pull(*chestRigidBody, kThrow);
  if (timeInState < kReachFor) {
    for (RigidBody* arm : {lowerArm1_.get(), lowerArm2_.get()}) pull(*arm, kReach);
  }
  if (timeInState > kMissAfter) {
    idleInit(kRunUp.fade);
    setSubstate(Fight::Enter);
  }
}

void SuicideSue::pull(RigidBody& body, float force) const {
  // The direction has length one, so the pull is equally strong at any distance, and it follows
  // the enemy as it moves.
  body.addForce(normalized(motionTarget->position() - body.position()) * force);
}

/// Dying with hold of an enemy, she keeps it and her bomb goes off; otherwise her claws drop and the bomb never arms.
void SuicideSue::onDeath() {
  if (!isHolding()) return;
  pack_->arm();
  keepHooksAfterDeath();
}

void SuicideSue::keepHooksAfterDeath() {
  // The cast is unchecked, so her damage processor has to be of this type.
  auto& processor = static_cast<RagdollDamageProcessor&>(*damageProcessorScript);
  // Takes the hooks' objects off the list of parts to be destroyed at death, since losing them
  // would end the hold.
  std::erase_if(processor.destroyedAtDeath, [&](const Ref<Object>& part) {
    return part.get() == &hook1_->object() || part.get() == &hook2_->object();
  });
  processor.corpseMasses.clear();
  // Removes the claws' detachable components, so that they do not drop from her hands.
  for (DetachableWeapon* claw : object().findAllInChildren<DetachableWeapon>()) destroy(claw);
}

}  // namespace tussle
