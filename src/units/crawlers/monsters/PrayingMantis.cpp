/*
 * Steps a fight in which the mantis closes in, walks at the enemy and strikes at intervals, while
 * the hooks on its forelegs decide what follows. After nearly every substate handleCatch looks at
 * what a hook holds, and its mass picks a throw, a crush or a mere tear. Crush and Throw are left
 * out of that check, since they end by releasing the prey themselves. Strike, Crush and Throw
 * start through beginMove, which also runs their clock, and all damage to held prey passes through
 * release.
 */
#include "units/crawlers/monsters/PrayingMantis.h"

#include <fmt/core.h>

#include "shell/Util.h"
#include "units/framework/holds/ClawHook.h"
#include "units/framework/holds/HeldPrey.h"
#include "units/framework/kit/Rig.h"

namespace tussle {
namespace {

constexpr Balancing kMovingBalance = Balancing::even(12'000, 10);

constexpr float kFade = GenericAnimal::kFade;
constexpr float kHeadFade = 0.15f;

constexpr UnitTraits kTraits{
    .vitals = {.health = 2500, .blood = BloodType::INSECT_BLOOD},
    .offGroundHeight = 15,
    .orderSpacing = 2.5f,
    .mainTurnLimit = 50,
    .staysStiff = true,
    .locomotion = {.tilt = GenericAnimal::kTilt,
                   .idle = {.balance = Balancing::even(8000, 7)},
                   .walk = {.balance = kMovingBalance, .steer = {2000, 7}},
                   .run = {.balance = kMovingBalance, .steer = {3000, 10}, .drive = {1000, 700, 6}},
                   .recovery = {.force = 5000, .speed = 7, .delay = GetUpDelay{.wait = {1, 1.5f}}}},
    .stances = GenericAnimal::kStances,
    .idling = {.fade = kFade, .glances = {{1, 3}, kHeadFade}},
    .search = GenericAnimal::wander({5, 8}, 1),
    .orders = GenericAnimal::orders(5, 5, 1, kHeadFade),
};

constexpr float kChargeSpeed = 4;

// Metres to the target.
constexpr float kEngageWithin = 4;
// Beyond kEngageWithin, so that at 4.5 metres it stays in whichever of Approach and Engage it is
// in.
constexpr float kRunBeyond = 5;
// Kilograms, below which a victim is thrown or crushed.
constexpr float kThrownMass = 30;
// Both limits are exclusive: 29 kilograms are thrown, 30 and 249 crushed, 250 torn.
constexpr float kCrushedMass = 250;
// For each hook that holds the victim, except in a crush.
constexpr float kThrowDamage = 300;
// Dealt through one hook only, whereas a throw with all four hooks holding adds up to 1200, before
// the multiplier.
constexpr float kCrushDamage = 1000;
constexpr float kTearDamage = 45;

// The values of `attackState` in a move.
constexpr int kBegin = 1;
constexpr int kUnderWay = 2;

constexpr std::string_view kAttackStance = "ArmsAttackStance";
constexpr std::string_view kPunchDown = "PunchDownWithArms";
constexpr std::string_view kCrushing = "CrushMediumSizedAnim";
constexpr std::string_view kThrowing = "ThrowInTheAir";

}  // namespace

PrayingMantis::PrayingMantis() : GenericAnimal(kTraits) {}

void PrayingMantis::link(Rig& rig) {
  GenericAnimal::link(rig);
  // Builds the rig's names from side and letter: "left" and 'L' give leftArm2, leftArm3, pullRefL,
  // pullPosL1 and pullPosL2.
  const auto foreleg = [&](std::string_view side, char letter) {
    return Foreleg{.middle = rig.body(fmt::format("{}Arm2", side)),
                   .outer = rig.body(fmt::format("{}Arm3", side)),
                   .pullRef = rig.object(fmt::format("pullRef{}", letter)),
                   .pullPos1 = rig.object(fmt::format("pullPos{}1", letter)),
                   .pullPos2 = rig.object(fmt::format("pullPos{}2", letter))};
  };
  forelegs_ = {foreleg("left", 'L'), foreleg("right", 'R')};
  piercers_ = {rig.get<ClawHook>("piercerL1"), rig.get<ClawHook>("piercerL2"), rig.get<ClawHook>("piercerR1"),
               rig.get<ClawHook>("piercerR2")};
  rig.requireStates("arms", {kAttackStance, kPunchDown, kCrushing, kThrowing});
}

void PrayingMantis::processFightState() {
  if (!trackEnemyOrLeave()) return setJointNormalStrength();
  switch (subStateAs<Fight>()) {
    case Fight::Enter:
      restHead(kFade);
      setSubstate(Fight::Approach);
      break;
    case Fight::Approach:
      runFight(kAttackStance, kChargeSpeed);
      setJointNormalStrength();
      if (distanceToTarget < kEngageWithin) setSubstate(Fight::Engage);
      break;
    case Fight::Engage: engage(); break;
    case Fight::Strike: strike(); break;
    case Fight::Crush: crush(); break;
    case Fight::Throw: throwInTheAir(); break;
  }
  // Reads the substate as the switch left it. Checking during a crush or throw would set the
  // substate again in each step; once a crush is over, a hook that still holds something can start
  // the next move in this same step.
  if (subStateAs<Fight>() != Fight::Crush && subStateAs<Fight>() != Fight::Throw) handleCatch();
  playAttackSound();
}

void PrayingMantis::engage() {
  constexpr RandomRange kBetweenStrikes{1, 1.2f};
  walkFight(kAttackStance, 1);
  setJointNormalStrength();
  // The pause counts from the start of a strike, not its end. As a strike takes about 0.9 seconds,
  // some 0.1 to 0.3 seconds of walking lie between two.
  if (nextAttack_.isOver()) {
    nextAttack_.start(kBetweenStrikes.draw());
    setSubstate(Fight::Strike);
  }
  // Overrules a strike begun just above, whose cooldown keeps running all the same.
  if (distanceToTarget > kRunBeyond) setSubstate(Fight::Approach);
}

void PrayingMantis::strike() {
  constexpr float kPunchFade = 0.2f;
  constexpr float kRaisedUntil = 0.5f;
  constexpr float kDuration = 0.9f;
  constexpr float kLift = 500;
  constexpr float kDownForce = 5000;
  constexpr float kAimingForce = 3000;
  if (beginMove(kPunchDown, kPunchFade)) return;
  if (timeInState < kRaisedUntil) {
    for (const Foreleg& leg : forelegs_) leg.outer->addForceAtPosition(kUp * kLift, leg.pullPos2->position());
    return;
  }
  // The forelegs are stiff from beginMove while they are raised, and go slack for the blow.
  setJointNormalStrength();
  for (const Foreleg& leg : forelegs_) {
    const Vec3 aim = normalized(motionTarget->position() - leg.pullRef->position());
    // The fixed pull outweighs the aimed one, so the blow goes down whatever the target's height:
    // 8000 for one straight below, still 2000 for one straight above.
    leg.outer->addForceAtPosition(kDown * kDownForce + aim * kAimingForce, leg.pullPos1->position());
  }
  if (timeInState > kDuration) setSubstate(Fight::Engage);
}

void PrayingMantis::crush() {
  constexpr float kWrenchesFrom = 0.7f;
  constexpr float kDuration = 1;
  constexpr float kWrenchTorque = 150'000;
  constexpr float kPressForce = 2000;
  if (beginMove(kCrushing, kFade)) return;
  for (const Foreleg& leg : forelegs_) leg.middle->addForceAtPosition(kDown * kPressForce, leg.pullPos1->position());
  // Both forelegs press throughout; only the last 0.3 seconds add the twist of the body.
  if (timeInState > kWrenchesFrom) {
    balancing(Balancing::even(8000, 10));
    mainRigidBody->addTorque(kUp * kWrenchTorque);
  }
  if (timeInState <= kDuration) return;
  crunchVictim();
  setSubstate(Fight::Engage);
}

void PrayingMantis::crunchVictim() {
  ClawHook* hook = firstHolding(piercers_);
  // The prey may have come off during the crush, and then there is nothing to wound.
  if (!hook) return;
  // Blood and sound come before release, as they need the hook's hold. The sound plays only if
  // blood burst; the damage is dealt either way.
  if (burstHeldPreysBlood(*hook, object()))
    Util::playOneOf(crushSound, hook->getPiercedRigidBody()->position(), 0.5f, 0.8f);
  release(*hook, kCrushDamage);
}

void PrayingMantis::throwInTheAir() {
  constexpr float kDuration = 0.5f;
  // beginMove has to be asked first, as it also advances the clock. No force is put on the prey
  // here: the clip swings it until the hooks let go.
  if (beginMove(kThrowing, kFade) || timeInState <= kDuration) return;
  releaseAll(kThrowDamage);
  setSubstate(Fight::Engage);
}

void PrayingMantis::handleCatch() {
  const ClawHook* hook = firstHolding(piercers_);
  if (!hook) return;
  const float mass = hook->getPiercedAnimalMass();
  if (mass < kCrushedMass) {
    setSubstate(mass < kThrownMass ? Fight::Throw : Fight::Crush);
  } else {
    // Prey too heavy to lift is let go at once and the substate stays, so a strike under way
    // carries on.
    releaseAll(kTearDamage);
  }
}

bool PrayingMantis::beginMove(std::string_view clip, float crossPhade) {
  if (attackState > kBegin) {
    timeInState += deltaTime();
    return false;
  }
  setJointAttackStrength();
  // From its start, as the last move may have been the same one.
  armsAnimator->crossFade(clip, crossPhade, 0);
  // Marks the move as begun; otherwise each step would restart the clip and the clock would never
  // run.
  attackState = kUnderWay;
  return true;
}

void PrayingMantis::releaseAll(float damage) {
  constexpr float kRestOfEmptyHooks = 0.5f;
  for (const Ref<ClawHook>& hook : piercers_) {
    if (hook->isPiercing()) {
      release(*hook, damage);
    } else {
      // Hooks that held nothing are put out of use for a while too, so that they do not seize what
      // the others have just let go.
      hook->disableTemporarily(kRestOfEmptyHooks);
    }
  }
}

void PrayingMantis::release(ClawHook& hook, float damage) {
  // The multiplier is applied here, so callers pass plain damage. Wounding comes first because it
  // needs the hold that stopPiercing ends.
  woundHeldPrey(hook, damage * damageMultiplier, *this);
  hook.stopPiercing();
}

void PrayingMantis::playAttackSound() {
  constexpr RandomRange kBetweenCalls{2.5f, 4};
  if (!nextSound_.isOver()) return;
  // Draws from effectsRandom, unlike the pause between strikes, which names no generator.
  nextSound_.start(kBetweenCalls.draw(effectsRandom()));
  Util::playOneOf(attackSounds, mainRigidBody->position(), 0.5f, 0.8f, "PrayingMantis", 0.5f);
}

}  // namespace tussle
