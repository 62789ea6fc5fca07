/*
 * Runs a fight as a set of steps: fight measures the distance to the target, then carries out the
 * one step its argument names, and that step picks the next through setSubstate. Choose leads by
 * distance to a run, to a hook throw and the reeling in after it, or to a run-in. The approach and
 * the reeling lead back to Choose, while the run-in and the slash hand over only to each other.
 * The hook, the blade and the detachable parts are fetched in link, which has to run before the
 * rest.
 */
#include "units/primates/Scimitarilla.h"

#include <cmath>

#include "engine/physics/Collider.h"
#include "units/framework/damage/SharpDamageInflicter.h"
#include "units/framework/families/PrimateTraits.h"
#include "units/framework/kit/Rig.h"
#include "units/framework/targeting/EnemySearcher.h"
#include "weapons/common/HookLine.h"
#include "weapons/hand/DetachablePieces.h"

namespace tussle {

// Adds nothing to its base, but gives the helmet a type of its own for addDetachable and for the
// reference the class keeps.
class HelmetScimitarilla final : public DetachableWeapon {};

namespace {

constexpr Pace kRun{.speed = 2.7f, .fade = 0.2f};

constexpr UnitTraits kTraits = armedApeTraits({.health = 800,
                                               .offGroundHeight = 3.5f,
                                               .idleBalance = 900,
                                               .walkBalance = 900,
                                               .walkSteer = {250, 4},
                                               .runBalance = 1200,
                                               .runSteer = {400, 7},
                                               .runDrive = {500, 300, 4},
                                               .attackBalance = 1500,
                                               .attackSteer = {400, 7},
                                               .recoveryForce = 4000,
                                               .walk = kApeWalk,
                                               .run = kRun,
                                               .runStance = {"LegsRun", "ArmsWalk"}});
constexpr Primates::Frame kFrame{};

/// The grapnel flies at 35 m/s and holds for 5 s at most. Its line is a stiff, well-damped spring, and the hand climbs
/// it beyond a metre while the catch comes in slower than 20 m/s.
constexpr HookLine kGrapplingLine{.model = "weapons/grapplingHook",
                                  .speed = 35,
                                  .longestHaul = 5,
                                  .spring = {.spring = 1500, .damper = 400},
                                  .climb = {.perMetre = 400, .slack = 1, .fastest = 20}};

constexpr float kFade = 0.2f;
constexpr float kArmsFade = 0.3f;
constexpr Stance kAttackStance{"LegsWalk", "ArmsAttackStance"};
constexpr std::string_view kHookedStance = "ArmsAttackStance2";
constexpr std::string_view kAim = "ArmsAim";
constexpr std::string_view kAimHead = "HeadAim";
constexpr std::string_view kCut = "ArmAttack1";
constexpr std::string_view kTwist = "ArmAttack2";
constexpr std::string_view kReelInCut = "ArmAttack3";
constexpr float kAttackWalk = 1.5f;

// Metres to the target, in a straight line: beyond the first it runs until it is within the second; beyond the third
// it hooks; within the fourth it slashes, and beyond the fifth it runs in again.
constexpr float kRunsBeyond = 25;
// One metre less than the distance that starts the run, so that a target near the limit does not
// flip it between steps. At 26 m it starts to run, at 24.5 m it is still running, and at 23.9 m it
// chooses again and takes aim.
constexpr float kChoosesAgainWithin = 24;
constexpr float kHooksBeyond = 8;
constexpr float kSlashesWithin = 3;
// Between 3 m and 4 m it keeps doing what it was doing: at 3.5 m a slash goes on, but a run-in
// does not yet turn into one.
constexpr float kRunsInBeyond = 4;
/// It cuts at what the line has brought this near.
constexpr float kReelInCutWithin = 4;

constexpr float kAimFor = 0.7f;
// Time enough for any throw chosen within 25 m: at the line's 35 m/s that distance takes about
// 0.71 s.
constexpr float kHookGivesUpAfter = 1;
constexpr float kSteadyTilt = 0.3f;
constexpr Balancing kBraceBalance = Balancing::even(2000, 10);
constexpr Steering kBraceSteer{1000, 7};
/// Kilograms above which the hook is aimed at the nearest aim point, and otherwise at the middle.
constexpr float kBigEnemy = 300;

// Shares of a slash: it braces between the first two, and twists between the last two.
constexpr float kBracedFrom = 0.3f;
constexpr float kBracedUntil = 0.7f;
constexpr float kTwistFrom = 0.3f;
constexpr float kTwistUntil = 0.6f;
constexpr float kCutOdds = 0.6f;
constexpr Balancing kSlashBalance = Balancing::even(6000, 20);
constexpr Steering kSlashSteer{6000, 20};
constexpr float kTwistTorque = 5000;
constexpr float kTwistTilt = 0.5f;

constexpr float kEdgeDamage = 180;
constexpr float kHelmetMass = 4;
constexpr float kScimitarMass = 3;
constexpr std::array<std::string_view, 5> kEdges{"edge1", "edge2", "edge3", "edge4", "edge5"};

}  // namespace

Scimitarilla::Scimitarilla() : Primates(kTraits, kFrame) {}

// The five edges carry the damage and share one master, which names this animal as the owner and
// the right fist as the body that swings the blade. The hook hangs from the left fist. The
// required states at the end are those the fight steps play by name, so a state added to a step
// belongs there too.
void Scimitarilla::link(Rig& rig) {
  Primates::link(rig);
  hook_ = rig.object("hookRest").add<HarpoonHook>();
  hook_->rig(kGrapplingLine, {});
  hook_->parentRigidBody = rig.body("fistL");

  blade_ = rig.object("scimitar").add<SharpDamageInflicterMaster>();
  blade_->animalScript = this;
  blade_->swordRigidBody = rig.body("fistR");
  for (const std::string_view name : kEdges) {
    auto& edge = rig.object(name).add<SharpDamageInflicter>();
    edge.sharpDamageInflicterMaster = blade_;
    edge.damage = kEdgeDamage;
  }
  scimitar_ = addDetachable<Scimitar>(rig.object("scimitar"), kScimitarMass, rig.get<Collider>("scimitarBody"));
  helmet_ = addDetachable<HelmetScimitarilla>(rig.object("helmet"), kHelmetMass, rig.get<Collider>("helmetBody"));

  rig.requireStance(kAttackStance);
  rig.requireStates("legs", {kTraits.stances.run.legs});
  rig.requireStates("arms", {kHookedStance, kAim, kCut, kTwist, kReelInCut});
  rig.requireStates("head", {kAimHead});
}

void Scimitarilla::extraStartProcessing() {
  hook_->shooter = *this;
}

// The distance is taken before the switch because most of the steps decide by it. The steps count
// from 1, so a move of 0 matches no case and only the joints are stiffened.
void Scimitarilla::fight(int move) {
  reach_ = distance(enemySearcher->position(), motionTarget->position());
  setJointAttackStrength();
  switch (static_cast<Fight>(move)) {
    case Fight::Choose: choose(); break;
    case Fight::Approach:
      if (reach_ < kChoosesAgainWithin) setSubstate(Fight::Choose);
      break;
    case Fight::Aim: aim(); break;
    case Fight::HookFlying: waitForHook(); break;
    case Fight::ReelIn: reelIn(); break;
    case Fight::RunIn:
      if (reach_ >= kSlashesWithin) break;
      attackInit();
      setSubstate(Fight::Slash);
      break;
    case Fight::Slash: slash(); break;
  }
}

// At 30 m it runs, at 15 m it stands and aims, and at exactly 8 m it runs in, since the limits
// themselves belong to the nearer choice.
void Scimitarilla::choose() {
  if (reach_ > kRunsBeyond) {
    runInit(kRun.fade, kRun.speed);
    restHead(kFade);
    setSubstate(Fight::Approach);
  } else if (reach_ > kHooksBeyond) {
    idleInit(kFade);
    armsAnimator->crossFade(kAim, kArmsFade);
    headAnimator->crossFade(kAimHead, kFade);
    setSubstate(Fight::Aim);
  } else {
    runIn();
  }
}

// The throw needs both more than 0.7 s of aiming and an upright body, so a gorilla that is knocked
// askew goes on aiming for as long as it leans. The distance is not looked at again here: an enemy
// that comes close meanwhile is still hooked.
void Scimitarilla::aim() {
  brace();
  timeInState += deltaTime();
  if (timeInState <= kAimFor || !isUprightWithin(kSteadyTilt)) return;
  hook_->shootHook(enemySearcher->getTargetPoint(kBigEnemy));
  setSubstate(Fight::HookFlying);
}

void Scimitarilla::waitForHook() {
  brace();
  timeInState += deltaTime();
  // The catch is tested before the time, so a hook that holds in the very frame the second runs
  // out still counts. After a miss the hook is called back first, and the run-in follows whatever
  // the distance, without a second throw.
  if (hook_->isHooked()) {
    attackInit();
    // This has to follow attackInit, whose stance sets the arms as well as the legs and would
    // otherwise replace the hooked pose.
    armsAnimator->crossFade(kHookedStance, kArmsFade);
    restHead(kFade);
    setSubstate(Fight::ReelIn);
  } else if (timeInState > kHookGivesUpAfter) {
    hook_->recall();
    runIn();
  }
}

void Scimitarilla::reelIn() {
  brace();
  // The cut is started only when it is not already playing; without that test it would begin again
  // in every frame spent within 4 m.
  if (!armsAnimator->isPlaying(kReelInCut) && reach_ < kReelInCutWithin) armsAnimator->play(kReelInCut);
  if (!hook_->isHooked()) setSubstate(Fight::Choose);
}

/// It cuts, or sweeps with a twist of its body, bracing its feet while the blade goes through.
void Scimitarilla::slash() {
  const float turn = armsAnimator->normalizedTime();
  // Keeps only the share of the current pass, so that the limits also hold for a state that loops:
  // 2.4 becomes 0.4.
  const float phase = turn - std::floor(turn);
  // A new slash starts only out of the waiting stance, so one that is under way is never cut short
  // by the next.
  if (armsAnimator->isPlaying(kAttackStance.arms)) {
    armsAnimator->play(gameRandom().range(0, 1) > kCutOdds ? kCut : kTwist);
  }
  if (phase > kBracedFrom && phase < kBracedUntil) balancing(kSlashBalance);
  // Leaning too far, it neither twists nor steers. Otherwise the twist takes the place of the
  // steering, which would turn the body back against it. At 0.45 of a twist the torque acts; at
  // 0.65 it steers again, though its feet stay braced until 0.7.
  if (isUprightWithin(kTwistTilt)) {
    if (armsAnimator->isPlaying(kTwist) && phase > kTwistFrom && phase < kTwistUntil) {
      mainRigidBody->addTorque(kUp * kTwistTorque);
    } else {
      direction(kSlashSteer);
    }
  }
  if (reach_ > kRunsInBeyond) runIn();
}

void Scimitarilla::runIn() {
  runInit(kRun.fade, kRun.speed);
  restHead(kFade);
  setSubstate(Fight::RunIn);
}

void Scimitarilla::attackInit() {
  takeStance(ActivityMode::ATTACK, kAttackStance, kFade, kAttackWalk, 1);
}

void Scimitarilla::brace() {
  balancing(kBraceBalance);
  direction(kBraceSteer);
}

/// The line comes home whenever the fight is left.
void Scimitarilla::calmDown() {
  Primates::calmDown();
  hook_->recall();
}

void Scimitarilla::onDeath() {
  // The edges go while the scimitar is still held, so there is no moment at which it lies loose
  // and can still cut with them. They are looked up by name because only their master is kept as a
  // member.
  for (const std::string_view name : kEdges) destroy(object().get<Rig>().object(name));
  helmet_->detach();
  scimitar_->detach();
  hook_->setDead();
}

}  // namespace tussle
