/*
 * Runs a fight in two phases, split by spearThrown_. Until the throw, processFightState() steps
 * through its own sub-states: get upright, charge, and throw once near enough. beginThrow() then
 * sets the flag and starts two routines, one that launches the projectile after the wind-up and
 * one that swaps spear for sword. From then on the shared melee step drives the fight through
 * charge(), closeIn() and strike(). The same flag and the shield reference pick the arm poses, so
 * a lost shield or spear shows in the next stance taken.
 */
#include "units/humans/RomanLegionnaire.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "units/framework/damage/IDamageTakerProcessor.h"
#include "units/framework/families/HumanTraits.h"
#include "units/framework/kit/Rig.h"
#include "weapons/common/Throw.h"
#include "weapons/hand/DetachablePieces.h"
#include "weapons/projectiles/SpearAsProjectile.h"

namespace tussle {
namespace {

constexpr UnitTraits kTraits = humanTraits(humans::kRomanLegionnaire);

constexpr float kReadyTilt = 0.2f;
constexpr Pace kRun{.speed = 3.5f};
/// With the sword: he walks in to strike, and charges again as soon as the enemy draws away.
constexpr Humans::Approach kSwordFight{.run = kRun,
                                       .walk = {.speed = 1.5f},
                                       .entryTilt = kReadyTilt,
                                       .strikeWithin = 1.5f,
                                       .chargeBeyond = 2.5f,
                                       .straightLine = true,
                                       .rechargesAtOnce = true};

constexpr float kShieldSolidAfter = 0.5f;
/// Below this health each hit may knock the shield away.
constexpr float kShakenHealth = 100;
// Rolled anew for each hit, so the risk adds up: after three hits below the health limit the
// shield is gone with a chance of 1 - 0.85^3, about 39%.
constexpr float kShieldLossChance = 0.15f;

constexpr RandomRange kThrowDistance{16, 18};
/// Seconds from the start of the throw to the drawing of the sword.
constexpr float kThrowTime = 1;
constexpr float kSpearDamage = 45;

constexpr float kSwordDamage = 22;
/// A target further below his head than this is always chopped at.
constexpr float kLowTarget = 0.7f;

/// The arms' states for one way of being armed.
struct Arms {
  std::string_view idle;
  std::string_view walk;
  std::string_view stance;
};

/// By whether the spear is thrown, and then by whether the shield is lost.
constexpr Arms kArms[2][2]{
    {{"ArmsIdleWithSpear", "ArmsWalkWithSpear", "ArmsAttackStanceWithSpear"},
     {"ArmsIdleWithSpearNoShield", "ArmsWalkWithSpearNoShield", "ArmsAttackStanceWithSpearNoShield"}},
    {{"ArmsIdleWithSword", "ArmsWalkWithSword", "ArmsAttackStanceWithSword"},
     {"ArmsIdleWithSwordNoShield", "ArmsWalkWithSwordNoShield", "ArmsAttackStanceWithSwordNoShield"}},
};
constexpr std::string_view kThrow = "ArmThrowSpear";
constexpr std::string_view kChop = "ArmSwordAttack2";
// The chop is in this list too, so it can also come up against a target that is not low.
constexpr std::array<std::string_view, 4> kBlows{"ArmSwordAttack1", kChop, "ArmSwordAttack3", "ArmSwordAttack4"};

}  // namespace

RomanLegionnaire::RomanLegionnaire() : Humans(kTraits) {}

void RomanLegionnaire::link(Rig& rig) {
  Humans::link(rig);
  spearAsProjectileRef = rig.object("spearAsProjectileRef");
  spearInHand = rig.object("spear");
  addPiece<Spear>(*spearInHand, 0.4f, &rig.get<Collider>("spearBody"));
  shield = addPiece<Shield>(rig.object("shield"), 0.6f);
  shieldColliders = rig.object("shieldColliders");

  sword = addPiece<Sword>(rig.object("sword"), 0.3f, &rig.get<Collider>("swordBody"));
  sword->damagingParts = rig.object("swordEdges");
  addBlade(*sword->damagingParts, rig.body("handR"), kSwordDamage);
  // Must come after the sword is set up and while it is still in the hand, because the scabbard
  // takes the blade's present pose as the grip to return to.
  scabbard_ = Scabbard(*sword, rig.object("scabbard"));

  // Covers all twelve stance names, 2 x 2 x 3, since which of them are played depends on what he
  // loses in the fight.
  for (const auto& byShield : kArms) {
    for (const Arms& arms : byShield) rig.requireStates("arms", {arms.idle, arms.walk, arms.stance});
  }
  rig.requireStates("arms", kBlows);
  rig.requireStates("arms", {kThrow});
}

void RomanLegionnaire::extraStartProcessing() {
  limitSwordArmTurn();
  // Drawn once and kept for life, so each legionnaire has his own throwing distance.
  maxThrowDistance_ = kThrowDistance.draw();
  after(seconds(kShieldSolidAfter), [this] { shieldColliders->setActive(true); });
  // He stands in the editor with his AI off, and should hold his gear there too.
  armsAnimator->play(kArms[0][0].idle);
}

void RomanLegionnaire::onHurt(float) {
  // The roll comes last, so no random number is used up while he is healthy or has no shield.
  if (shield && damageProcessorScript->health < kShakenHealth && gameRandom().chance(kShieldLossChance))
    shield->detach();
}

void RomanLegionnaire::onDeath() {
  // Also covers a death before the start delay has switched the colliders on.
  shieldColliders->setActive(true);
}

void RomanLegionnaire::idleInit(float crossPhade) {
  // The indices are truth values: with the spear thrown and the shield still held this reads
  // kArms[1][0], which gives "ArmsIdleWithSword".
  takeStance(ActivityMode::IDLE, {"LegsIdle", kArms[spearThrown_][!shield].idle}, crossPhade, 1, 1);
}

void RomanLegionnaire::walkInit(float crossPhade, float walkSpeed) {
  takeStance(ActivityMode::WALK, {"LegsWalk", kArms[spearThrown_][!shield].walk}, crossPhade, walkSpeed, walkSpeed);
}

void RomanLegionnaire::runInit(float crossPhade, float runSpeed) {
  takeStance(ActivityMode::RUN, {"LegsRun", kArms[spearThrown_][!shield].walk}, crossPhade, runSpeed, runSpeed);
}

void RomanLegionnaire::processFightState() {
  if (!trackInMelee(kSwordFight)) return;
  // The flag is set as the throw begins, so the melee step takes over at once and not only when
  // the sword is out.
  if (spearThrown_) return meleeStep(kSwordFight);
  switch (subStateAs<Fight>()) {
    case Fight::Enter:
      if (!isUprightWithin(kReadyTilt)) break;
      runInitAttackSpear(1, kRun.speed);
      setSubstate(Fight::Charge);
      break;
    case Fight::Charge:
      // With a drawn distance of 17 he runs on at 17 m and throws at 16.9 m.
      if (distanceToTarget < maxThrowDistance_) beginThrow();
      break;
    case Fight::Strike:
    case Fight::Throwing: break;
  }
}

void RomanLegionnaire::charge(const Approach& approach) {
  runInitAttackSword(approach.run.fade, approach.run.speed);
}

void RomanLegionnaire::closeIn(const Approach& approach) {
  walkInitAttackSword(approach.walk.fade, approach.walk.speed);
}

void RomanLegionnaire::runInitAttackSpear(float crossPhade, float runSpeed) {
  // The row is fixed to the spear here and to the sword in the two methods below, so only the
  // shield is looked up.
  takeStance(ActivityMode::RUN, {"LegsRun", kArms[false][!shield].stance}, crossPhade, runSpeed, 1);
}

void RomanLegionnaire::runInitAttackSword(float crossPhade, float runSpeed) {
  takeStance(ActivityMode::RUN, {"LegsRun", kArms[true][!shield].stance}, crossPhade, runSpeed, 1);
}

void RomanLegionnaire::walkInitAttackSword(float crossPhade, float walkSpeed) {
  takeStance(ActivityMode::WALK, {"LegsWalk", kArms[true][!shield].stance}, crossPhade, walkSpeed, 1);
}

void RomanLegionnaire::beginThrow() {
  constexpr float kThrowFade = 0.1f;
  armsAnimator->crossFade(kThrow, kThrowFade);
  setSubstate(Fight::Throwing);
  // Set before the spear has left the hand, which keeps a second throw from starting during the
  // wind-up.
  spearThrown_ = true;
  // Both routines count from this moment. The wind-up must end before kThrowTime does, because the
  // launch still reads the material of the spear that the clean-up destroys.
  startRoutine(throwSpear(kSpearThrow.windUp, throwTarget(kSpearThrow, *enemySearcher)));
  startRoutine(spearThrownCleanUp(kThrowTime));
}

Routine RomanLegionnaire::throwSpear(float waitTime, Ref<Object> target) {
  co_await seconds(waitTime);
  // The target may vanish or he may die during the wind-up. Then no projectile flies, but if he
  // lives the clean-up still takes the spear and draws the sword.
  if (!target || !isAlive()) co_return;
  const Vec3 from = spearAsProjectileRef->position();
  // Reads the target's position after the wind-up, so the aim allows for where it has moved
  // meanwhile.
  const Launch launch = aimThrow(kSpearThrow, from, target->position());
  // The namespace must be spelled out, as the member of the same name would hide the free
  // function.
  const auto& spear = tussle::throwSpear(*this, {from, lookRotation(launch.direction)}, launch.velocity,
                                         kSpearDamage * damageMultiplier);
  spear.object().findInChildren<MeshRenderer>()->material = spearInHand->get<MeshRenderer>().material;
  spearInHand->setActive(false);
}

Routine RomanLegionnaire::spearThrownCleanUp(float waitTime) {
  co_await seconds(waitTime);
  // If he dies before the swap, the sword stays in its scabbard.
  if (!isAlive()) co_return;
  destroy(spearInHand);
  scabbard_.draw();
  // Starts the sub-states over, this time for the sword fight.
  subState = kEntry;
}

void RomanLegionnaire::strike() {
  // A new blow starts only from a sword stance, so one under way is not cut short. Both variants
  // are checked because the shield can go while the stance with it still plays.
  if (!armsAnimator->isPlaying(kArms[true][false].stance) && !armsAnimator->isPlaying(kArms[true][true].stance)) return;
  const std::string_view blow = gameRandom().pick(kBlows);
  // With his head at 1.7 m, a target at 0.9 m gets the chop, since 1.7 > 1.6, and one at 1.1 m
  // gets the random blow.
  armsAnimator->play(headRigidBody->position().y > motionTarget->position().y + kLowTarget ? kChop : blow);
}

}  // namespace tussle
