/*
 * Drives a club-wielding animal that runs up, walks round its enemy, and picks strikes when close
 * and throws when far. processFightState() first resets the joints to normal strength, then runs
 * one state, and each move has to stiffen them again for that step. engage() is the hub: it starts
 * the moves, and each returns to it when its time is up. The club component, created in link(),
 * says when it is ready and takes the calls to prepare a hit or throw. The moves push the club by
 * forces on the right hand, applied at the club's pull point.
 */
#include "units/crawlers/monsters/DamnedOgre.h"

#include "engine/physics/Collider.h"
#include "units/crawlers/monsters/DamnedOgreClub.h"
#include "units/framework/kit/Rig.h"
#include "weapons/hand/FlyingClubCreator.h"

namespace tussle {
namespace {

constexpr float kFade = GenericAnimal::kFade;
constexpr float kHeadFade = 0.5f;
constexpr float kRunRate = 1.6f;
constexpr Balancing kMovingBalance = Balancing::even(8000, 10);

constexpr UnitTraits kTraits{
    .vitals = {.health = 2000},
    .offGroundHeight = 6,
    .orderSpacing = 1.5f,
    .mainTurnLimit = 50,
    .locomotion = {.tilt = GenericAnimal::kTilt,
                   .idle = {.balance = Balancing::even(6000, 7)},
                   .walk = {.balance = kMovingBalance, .steer = {2000, 7}},
                   .run = {.balance = kMovingBalance, .steer = {3000, 10}, .drive = {1200, 600, 4.9f}},
                   .recovery = {.force = 5000, .speed = 5, .delay = GetUpDelay{.wait = {2, 3}}}},
    .stances = GenericAnimal::kStances,
    .idling = {.fade = kFade, .glances = {{2, 3}, kHeadFade}},
    .search = GenericAnimal::wander({5, 7}, 0.5f),
    .orders = GenericAnimal::orders(kRunRate, 5, 0.5f, kHeadFade),
    .voice = {.idle = {"ogre_idle", {8, 14}}, .attack = {"ogre_attack", {3, 5}}},
};

constexpr RandomRange kThrowWithin{25, 27};
constexpr RandomRange kBetweenMoves{2, 2.5f};
// Metres to the target.
constexpr float kStrikeWithin = 3;
constexpr float kThrowBeyond = 8;
// Keeps the ogre from switching back and forth at the limit: with a throwing range of 26 m it
// engages below 26, and runs again only beyond 27.
constexpr float kRunAgainBeyond = 1;
constexpr Tilt kSteadyForMove{0.2f, 0.2f};
constexpr float kMoveFade = 0.2f;
constexpr Steering kMoveSteering{3000, 10};

// The values of `attackState` in the sweep, whose clock runs on through all three.
constexpr int kBegin = 1;
enum SweepStep { kTurning = 2, kFollowingThrough };

constexpr std::string_view kAttackStance = "ArmsAttackStance";
constexpr std::string_view kLegsIdle = "LegsIdle";
constexpr std::string_view kOverhead = "ArmsHit1";
constexpr std::string_view kSweep = "ArmsHit2";
constexpr std::string_view kLowSweep = "ArmsHit3";
constexpr std::string_view kThrowArms = "ArmsThrow";
constexpr std::string_view kSweepLegs = "LegsDown1";
constexpr std::string_view kLowSweepLegs = "LegsDown2";
constexpr std::string_view kThrowLegs = "LegsThrow";

}  // namespace

DamnedOgre::DamnedOgre() : GenericAnimal(kTraits) {}

void DamnedOgre::link(Rig& rig) {
  GenericAnimal::link(rig);
  feet = {rig.body("footL"), rig.body("footR")};
  palmRRigiBody = rig.body("handR");
  clubPullPos = rig.object("clubPull");
  club = rig.object("club").add<DamnedOgreClub>(*this, rig.animator("club"));
  club->looseCollider = rig.get<Collider>("clubBody");
  rig.object("clubHit").add<DamnedOgreClubHit>(*this);
  rig.object("clubRelease").add<FlyingClubCreator>(*this);
  rig.requireStates("arms", {kAttackStance, kOverhead, kSweep, kLowSweep, kThrowArms});
  rig.requireStates("legs", {kSweepLegs, kLowSweepLegs, kThrowLegs});
  rig.requireStates("club", {"ClubPrepareForHit1", "ClubPrepareForHit2", "ClubThrow", "ClubAppear"});
}

void DamnedOgre::start() {
  GenericAnimal::start();
  // Drawn once, so each ogre keeps its own range, somewhere from 25 to 27 m.
  maxDistanceForThrow = kThrowWithin.draw();
}

void DamnedOgre::processFightState() {
  // Without an enemy to fight the joints still go back to normal, so a move that was cut short
  // does not leave them stiff.
  if (!trackEnemyOrLeave()) return setJointNormalStrength();
  // A move stiffens the arms again in the same step.
  setJointNormalStrength();
  switch (subStateAs<Fight>()) {
    case Fight::Enter:
      restHead(kFade);
      setSubstate(Fight::Approach);
      break;
    case Fight::Approach:
      runFight(kAttackStance, kRunRate);
      if (distanceToTarget < maxDistanceForThrow) setSubstate(Fight::Engage);
      break;
    case Fight::Engage: engage(); break;
    case Fight::Overhead: overheadStrike(); break;
    case Fight::Sweep: sweepingStrike(); break;
    case Fight::Throw: throwClub(); break;
  }
}

void DamnedOgre::engage() {
  walkFight(kAttackStance, 1);
  // Between 3 and 8 m neither move is possible, and the ogre just walks on. The distance is tested
  // before the timer, so a timer starts only when its move is really made. The two timers are
  // separate, so a throw does not hold back a strike.
  if (club->ready() && isUprightWithin(kSteadyForMove)) {
    if (distanceToTarget < kStrikeWithin && nextTimeToHit.tryStart(kBetweenMoves.draw())) {
      setSubstate(gameRandom().chance(0.5f) ? Fight::Overhead : Fight::Sweep);
      return;
    }
    if (distanceToTarget > kThrowBeyond && nextTimeToThrow.tryStart(kBetweenMoves.draw())) {
      setSubstate(Fight::Throw);
      // Needed so that the test below cannot replace the throw: at 28 m with a range of 26, it
      // would send the ogre back to running.
      return;
    }
  }
  if (distanceToTarget > maxDistanceForThrow + kRunAgainBeyond) setSubstate(Fight::Approach);
}

/// Raised high, then brought down along the line to the target as it stood at the top of the swing.
void DamnedOgre::overheadStrike() {
  constexpr float kWindUpUntil = 0.5f;
  constexpr float kWindUpForce = 2000;
  constexpr float kStrikeFrom = 0.7f;
  constexpr float kAimUntil = 0.75f;
  constexpr float kStrikeUntil = 1.1f;
  constexpr float kStrikeForce = 20000;
  constexpr float kDuration = 1.2f;
  constexpr float kFootPress = 3000;
  club->prepareForHit(DamnedOgreClub::Swing::Overhead);
  holdMove(kLegsIdle, kOverhead);
  balancing(kMovingBalance);
  direction(kMoveSteering);
  pressFeetDown(kFootPress);
  timeInState += deltaTime();
  // The hand is lifted for half a second, left without force until 0.7, and driven from then until
  // 1.1. The aim follows the target only until 0.75, so one that moves later can get out of the
  // line.
  if (timeInState < kWindUpUntil) {
    palmRRigiBody->addForceAtPosition(kUp * kWindUpForce, clubPullPos->position());
  } else if (timeInState > kStrikeFrom && timeInState < kStrikeUntil) {
    if (timeInState < kAimUntil) clubHitDir = normalized(motionTarget->position() - clubPullPos->position());
    // The blow is given only when it points downwards. A target level with the pull point or above
    // it gets no push from the club.
    if (clubHitDir.y < 0) palmRRigiBody->addForceAtPosition(clubHitDir * kStrikeForce, clubPullPos->position());
  }
  if (timeInState > kDuration) setSubstate(Fight::Engage);
}

/// A sweep at the height of the target, the whole body turning into it.
void DamnedOgre::sweepingStrike() {
  constexpr float kPress = 1000;
  constexpr float kLowBelow = 1.5f;
  constexpr float kTurnFrom = 0.5f;
  constexpr float kTurnUntil = 1;
  constexpr float kTurningTorque = 30000;
  constexpr float kDuration = 1.5f;
  club->prepareForHit(DamnedOgreClub::Swing::Sideways);
  activityMode = ActivityMode::IDLE;
  // Repeated on each step because the strength was reset before this state ran, and holdMove() is
  // called only at the start of the sweep.
  setJointAttackStrength();
  pressFeetDown(kPress);
  mainRigidBody->addForce(kDown * kPress);
  palmRRigiBody->addForceAtPosition(kDown * kPress, clubPullPos->position());
  timeInState += deltaTime();
  switch (attackState) {
    case kBegin: {
      // Decided once, so the swing does not change if the target moves up or down. With the
      // searcher at a height of 4, a target at 2.4 gets the low sweep and one at 2.6 the other.
      const bool isLow = motionTarget->position().y < enemySearcher->position().y - kLowBelow;
      holdMove(isLow ? kLowSweepLegs : kSweepLegs, isLow ? kLowSweep : kSweep);
      attackState = kTurning;
      break;
    }
    case kTurning:
      // The torque acts from 0.5 to 1 second. Steering waits for the follow-through, so that it
      // does not work against the turn.
      if (timeInState > kTurnFrom) mainRigidBody->addTorque(kUp * kTurningTorque);
      if (timeInState > kTurnUntil) attackState = kFollowingThrough;
      break;
    default:
      direction(kMoveSteering);
      if (timeInState > kDuration) setSubstate(Fight::Engage);
      break;
  }
}

void DamnedOgre::throwClub() {
  constexpr float kFootPress = 1000;
  constexpr float kDuration = 1.5f;
  holdMove(kThrowLegs, kThrowArms);
  pressFeetDown(kFootPress);
  direction(kMoveSteering);
  timeInState += deltaTime();
  // Called on every step for the whole 1.5 seconds, so the club has to cope with repeated calls
  // during one throw.
  club->throwClub();
  if (timeInState > kDuration) setSubstate(Fight::Engage);
}

void DamnedOgre::holdMove(std::string_view legs, std::string_view arms) {
  // The stance is idle because a move is made on the spot, with its own legs and arms. The attack
  // strength comes after it, so that the stance cannot undo it.
  takeStance(ActivityMode::IDLE, {legs, arms}, kMoveFade, 1, 1);
  setJointAttackStrength();
}

}  // namespace tussle
