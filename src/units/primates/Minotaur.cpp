/*
 * Moves from Enter to CloseIn to Gore, and from Gore back to Enter when the target gets away.
 * After each of these moves the claws are checked, and a catch that can be tossed breaks in with
 * StartThrow, then Throw, which leads back to Enter when the toss is done. The distance is
 * measured afresh at the top of fight() because the moves decide by it. Joint strength is raised
 * while goring and put back by the next charge.
 */
#include "units/primates/Minotaur.h"

#include "units/framework/families/PrimateTraits.h"
#include "units/framework/holds/ClawHook.h"
#include "units/framework/kit/Rig.h"

namespace tussle {
namespace {

constexpr Tilt kTilt = kApeTilt;
constexpr Pace kWalk = kApeWalk;
constexpr Pace kCharge{.speed = 3.6f, .fade = 0.2f};

constexpr UnitTraits kTraits{
    .vitals = {.health = 800},
    .offGroundHeight = 3,
    .mainTurnLimit = 15,
    .chestTurnLimit = 15,
    .locomotion = {.tilt = kTilt,
                   .idle = {.balance = Balancing::even(1000, 10)},
                   .walk = {.balance = Balancing::even(1000, 10), .steer = {1000, 4}},
                   .run = {.balance = Balancing::even(2500, 10),
                           .steer = {1500, 7},
                           .drive = {600, 300, 5},
                           .fallsAt = Tilt{0.6f, 0.6f}},
                   .recovery = {.force = 2000, .speed = 10}},
    .stances = {.idle = {"LegsIdle", "ArmsIdle"}, .walk = {"LegsWalk", "ArmsWalk"}, .run = {"LegsRun", "ArmsRun"}},
    .idling = {.glances = {.period = {2, 4}}},
    .search = {.offset = {4, 6}, .walk = kWalk, .arrival = 0.5f, .pause = {3, 5}, .glances = Glances{{2, 4}}},
    .orders = {.run = kCharge,
               .walk = kWalk,
               .walkWithin = 2,
               .arrival = 0.5f,
               .floor = Floor{0, 2.5f},
               .vicinity = 5,
               .waitUntilUpright = kTilt},
};
constexpr Primates::Frame kFrame{};

/// Whatever the legs do.
constexpr float kArmsRunRate = 2.5f;
constexpr float kHeadFade = 0.2f;
constexpr float kArmsFade = 1.5f;
constexpr std::string_view kPunching = "ArmsPunching";
constexpr std::string_view kGoring = "HeadGoring";
constexpr std::string_view kThrowUp = "ArmsThrowUp";

// Metres to the target, in a straight line.
constexpr float kGoreWithin = 5;
// Lies a metre beyond kGoreWithin so that the bull does not waver at the edge: at 5.5 m a charging
// one keeps charging and a goring one keeps goring.
constexpr float kChargeBeyond = 6;

/// Nine times its mass lifts a victim held by one body with less than its weight: it is flung, not carried.
constexpr Primates::Toss kToss{.lighterThan = 50, .liftPerKilogram = 9, .letGoAfter = 0.25f, .duration = 0.75f};

}  // namespace

Minotaur::Minotaur() : Primates(kTraits, kFrame) {}

void Minotaur::link(Rig& rig) {
  Primates::link(rig);
  linkClaws(rig);
  rig.requireStates("arms", {kPunching, kThrowUp});
  rig.requireStates("head", {kGoring});
}

void Minotaur::runInit(float crossPhade, float runSpeed) {
  // The speed passed in sets the legs alone. A charge runs them at 3.6 while the arms stay at 2.5.
  takeStance(ActivityMode::RUN, kTraits.stances.run, crossPhade, runSpeed, kArmsRunRate);
}

void Minotaur::fight(int move) {
  // Has to come before the switch, since closeIn() and gore() read this field.
  distanceToTarget = distance(enemySearcher->position(), motionTarget->position());
  switch (static_cast<Fight>(move)) {
    case Fight::Enter: charge(); break;
    case Fight::CloseIn: closeIn(); break;
    case Fight::Gore: gore(); break;
    case Fight::StartThrow: throwUp(); break;
    case Fight::Throw:
      // The toss is asked again on each call until it reports its end; only then does a new charge
      // begin. Returning here keeps the claws from starting a second toss meanwhile.
      if (toss(kToss, enemyMass_)) setSubstate(Fight::Enter);
      return;
  }
  // Tests the substate as it stands after the switch, so a call in which throwUp() has just moved
  // on to Throw does not look for a catch and start over.
  if (subStateAs<Fight>() == Fight::Throw) return;
  if (const ClawHook* claw = catchToToss(kToss)) {
    // The mass is kept in a field because toss() needs it on later calls. A catch also overrules
    // what the move has just chosen: if closeIn() set Gore in this call, StartThrow replaces it.
    enemyMass_ = claw->getPiercedAnimalMass();
    setSubstate(Fight::StartThrow);
  }
}

void Minotaur::charge() {
  runInit(kCharge.fade, kCharge.speed);
  restHead(kHeadFade);
  // Undoes the attack strength from gore(). Every way back into the fight passes through here,
  // also the one after a throw.
  setJointNormalStrength();
  setSubstate(Fight::CloseIn);
}

void Minotaur::closeIn() {
  if (distanceToTarget >= kGoreWithin) return;
  armsAnimator->crossFade(kPunching, kArmsFade);
  headAnimator->crossFade(kGoring, kHeadFade);
  setSubstate(Fight::Gore);
}

void Minotaur::gore() {
  // Set before the distance is checked, so even the last goring call stiffens the joints; the
  // charge that follows relaxes them.
  setJointAttackStrength();
  if (distanceToTarget > kChargeBeyond) setSubstate(Fight::Enter);
}

void Minotaur::throwUp() {
  armsAnimator->crossFade(kThrowUp, kArmsFade);
  // Leaves this move at once, so the fade is started a single time and the toss itself runs under
  // Throw.
  setSubstate(Fight::Throw);
}

}  // namespace tussle
