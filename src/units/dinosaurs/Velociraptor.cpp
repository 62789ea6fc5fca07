/*
 * Runs a fight as a chain of states: run to a point beside the enemy, close in, crouch, leap, and
 * hang on. Whichever state is running, a hold by the jaws or a claw cuts the chain short and goes
 * to the last one. A leap without a hold and a bite that has let go both start the chain again,
 * and the count of misses carried over decides whether the detour to the flank is still made.
 */
#include "units/dinosaurs/Velociraptor.h"

#include <algorithm>

#include "shell/Util.h"
#include "units/framework/core/Ground.h"
#include "units/framework/holds/ClawHook.h"
#include "units/framework/kit/Rig.h"

namespace tussle {
namespace {

constexpr Pace kWalk{.speed = 2};
constexpr Pace kRun{.speed = 6};

constexpr UnitTraits kTraits{
    .vitals = {.health = 300},
    .offGroundHeight = 4,
    .orderSpacing = 1,
    .mainTurnLimit = 15,
    .chestTurnLimit = 15,
    .locomotion = {.tilt = Dinosaur::kUsualTilt,
                   .idle = {.balance = {80, 80, 10, 7}},
                   .walk = {.balance = {100, 80, 10, 7}, .steer = {30, 4}},
                   .run = {.balance = {100, 100, 10, 7},
                           .steer = {40, 10},
                           .drive = {80, 70, 6},
                           .drivenWithin = Tilt{0.2f, 0.2f}},
                   .recovery = {.force = 100, .speed = 5}},
    // The crouch is played over the idle stance, which must therefore be taken again when the enemy is lost.
    .stances = {.areKept = false},
    .idling = {.glances = {.period = {1.5f, 3}, .fade = 0.15f}},
    .search = {.offset = {3, 5}, .walk = kWalk, .arrival = 0.5f, .pause = {3, 6}},
    .orders = {.run = kRun, .walk = kWalk, .walkWithin = 2, .arrival = 0.5f, .floor = Floor{0, 1.5f}, .vicinity = 4},
    .voice = {.attack = {"velociraptor_attack", {2, 4}}},
};

constexpr std::string_view kLegsCrouch = "LegsCrouch";
constexpr std::string_view kLegsJump = "LegsJump";
constexpr std::string_view kLegsAttack = "LegsAttack";
constexpr std::string_view kHeadJawsOpen = "HeadJawsOpen";
constexpr std::string_view kHeadAttack = "HeadAttack";

}  // namespace

Velociraptor::Velociraptor() : Dinosaur(kTraits) {}

void Velociraptor::link(Rig& rig) {
  Dinosaur::link(rig);
  jawBite = rig.get<ClawHook>("jawBite");
  head_ = {headRigidBody, rig.object("headPullPos")};
  sides_ = {Side{{rig.body("armL3"), rig.object("armPullPosL")},
                 {rig.body("footL"), rig.object("footL")},
                 rig.get<ClawHook>("clawL")},
            Side{{rig.body("armR3"), rig.object("armPullPosR")},
                 {rig.body("footR"), rig.object("footR")},
                 rig.get<ClawHook>("clawR")}};
  rig.requireStates("legs", {kLegsCrouch, kLegsJump, kLegsAttack});
  rig.requireStates("head", {kHeadJawsOpen, kHeadAttack});
  attackDrives_ = rig.driveProfile("attack");
}

void Velociraptor::processFightState() {
  if (!hasEnemy()) return leaveFight();
  const Fight state = subStateAs<Fight>();
  // Flank aims at a point beside the enemy and sets that itself; the later states aim at the
  // enemy, and need the target set before they measure distances or pull towards it.
  if (state != Fight::Enter && state != Fight::Flank) overrideMotionTarget(getTargetPoint());
  switch (state) {
    case Fight::Enter: startRun(); break;
    case Fight::Flank: flank(); break;
    case Fight::CloseIn: closeIn(); break;
    case Fight::Crouch: crouch(); break;
    case Fight::Leap: leap(); break;
    case Fight::Latched: hangOn(); break;
  }
  // Tested after the state has run, so a hold overrules whatever that state has just chosen, even
  // a missed leap. It uses the state read at the start of the step, so hangOn can let go without
  // being latched again at once.
  if (state != Fight::Latched && isHoldingPrey()) latchOn();
  voice->processAttackSounds();
}

// Leaves misses alone, since flank has to know of them on the next run.
void Velociraptor::startRun() {
  runInit(kRun.fade, kRun.speed);
  jointStrengthControl->restore(attackDrives_);
  restHead(0.2f);
  timeRunningInVicinity = 0;
  setSubstate(Fight::Flank);
}

/// Heads for the nearer of the two points beside the enemy. Small prey, and prey missed twice, is not worth the detour.
void Velociraptor::flank() {
  constexpr float kBeside = 6;
  constexpr float kArrival = 2;
  constexpr float kVicinity = 15;
  constexpr float kSteadyTilt = 0.4f;
  constexpr float kShortestRun = 0.2f;
  constexpr float kLongestInVicinity = 5;
  constexpr float kSmallPreyMass = 50;
  constexpr int kMostMisses = 2;

  const Vec3 middle = enemySearcher->getClosestEnemyMidPointPosition();
  // The enemy's own right, six metres out; its negative gives the point on the left.
  const Vec3 aside = lookRotation(enemySearcher->getEnemy().forwardDirection()) * kRight * kBeside;
  const float toRight = Util::getDistance2D(mainRigidBody->position(), middle + aside);
  const float toLeft = Util::getDistance2D(mainRigidBody->position(), middle - aside);
  // Chosen anew in each step, so the side can change when the enemy turns or is overtaken.
  overrideMotionTarget(toRight < toLeft ? middle + aside : middle - aside);

  const float nearest = std::min(toRight, toLeft);
  // Only steady running near the point counts. An enemy that keeps moving would otherwise be
  // followed for ever; after 5 s of this the raptor closes in from where it is.
  if (nearest < kVicinity && isUprightWithin(kSteadyTilt)) timeRunningInVicinity += deltaTime();
  timeInState += deltaTime();
  const bool isDone = nearest < kArrival || timeRunningInVicinity > kLongestInVicinity ||
                      enemyMass() < kSmallPreyMass || misses >= kMostMisses;
  // Holds for the shortcuts too: even for small prey it spends more than 0.2 s in this state.
  if (isDone && timeInState > kShortestRun) setSubstate(Fight::CloseIn);
}

void Velociraptor::closeIn() {
  // Metres. An enemy that comes head on closes some of the distance itself.
  constexpr float kLeapWithin = 6;
  constexpr float kHeadOnLeapWithin = 8;
  constexpr float kSteadyTilt = 0.3f;
  // Measured again, because processFightState has just moved the target from the flank point to
  // the enemy.
  distanceToTarget = Util::getDistance2D(mainRigidBody->position(), motionTarget->position());
  // At 7 m it crouches for an enemy that faces it, but runs on towards one that looks away.
  if (distanceToTarget >= (isEnemyFacingYou() ? kHeadOnLeapWithin : kLeapWithin)) return;
  if (!isFacingEnemy() || !isUprightWithin(kSteadyTilt)) return;
  idleInit(0.3f);
  legsAnimator->play(kLegsCrouch);
  setSubstate(Fight::Crouch);
}

bool Velociraptor::isEnemyFacingYou() const {
  // Between the two headings, so 180 is exactly head on and an enemy up to 30 degrees off that
  // still counts.
  constexpr float kHeadOnAngle = 150;
  return angleBetween(enemySearcher->getEnemy().forwardDirection(), forwardDirection()) > kHeadOnAngle;
}

bool Velociraptor::isFacingEnemy() const {
  constexpr float kFacingAngle = 20;
  return Util::angleBetweenForwardDirAndAnimToTargetDir(forwardDirection(), mainRigidBody->position(),
                                                        motionTarget->position()) < kFacingAngle;
}

// Presses the body down in each step until the ground is found within the crouched height below
// the hip: 0.7 at scale 1, 1.05 at scale 1.5. Until then dropToGround comes back empty and the
// leap waits.
void Velociraptor::crouch() {
  constexpr float kCrouchedHeight = 0.7f;
  constexpr float kCrouchForce = 100;
  direction({80, 12});
  mainRigidBody->addForce(kDown * kCrouchForce);
  // The crouch goes as deep for every size: a larger raptor cannot get its hip as low, and would crouch for ever; a
  // smaller one stands lower than that already, and would leap from its feet without crouching.
  if (!dropToGround(getHeightReferencePos(), kCrouchedHeight * object().scale().x)) return;
  legsAnimator->play(kLegsJump);
  headAnimator->play(kHeadJawsOpen);
  setSubstate(Fight::Leap);
}

// Head and arms are drawn hard to the prey for 0.3 s, at half the force until 1 s, and then not at
// all. Success is not looked for here: processFightState notices the hold. After 1.5 s the leap
// counts as missed.
void Velociraptor::leap() {
  constexpr float kTakeOff = 0.3f;
  constexpr float kReachesUntil = 1;
  constexpr float kMissedAfter = 1.5f;
  constexpr LeapArc kArc{.highest = 2, .downForce = 400, .lift = 200, .takeOff = kTakeOff};

  timeInState += deltaTime();
  direction({50, 10});
  shapeLeap(kArc, motionTarget->position().y > enemySearcher->position().y);
  if (timeInState < kTakeOff) {
    pullHeadAndArms(200, 100);
  } else if (timeInState < kReachesUntil) {
    pullHeadAndArms(100, 50);
  }
  if (timeInState <= kMissedAfter) return;
  // After the second miss in a row flank no longer insists on reaching its point; a hold sets the
  // count back.
  ++misses;
  setSubstate(Fight::Enter);
}

void Velociraptor::latchOn() {
  misses = 0;
  takeStance(ActivityMode::ATTACK, {kLegsAttack}, 0.2f, 2, 1);
  headAnimator->play(kHeadAttack);
  jointStrengthControl->restoreLimbsStrength();
  // Comes after the limbs are restored, so that the attack profile has the last word on the joints
  // it covers.
  jointStrengthControl->apply(attackDrives_);
  setSubstate(Fight::Latched);
}

void Velociraptor::hangOn() {
  pullHeadAndArms(50, 30);
  for (const Side& side : sides_) pull(side.foot, 50);
  // The jaws alone decide how long it hangs on; claws that still hold do not keep it there.
  if (jawBite->isPiercing()) return;
  // Without this a claw still in the prey would make isHoldingPrey true in the next step and latch
  // it on again.
  for (const Side& side : sides_) side.claw->stopPiercing();
  setSubstate(Fight::Enter);
}

bool Velociraptor::isHoldingPrey() const {
  return jawBite->isPiercing() || std::ranges::any_of(sides_, [](const Side& side) { return side.claw->isPiercing(); });
}

void Velociraptor::pull(const Pulled& pulled, float force) {
  const Vec3 way = normalized(motionTarget->position() - pulled.body->position());
  // Acts at the marked point and not at the centre of mass, so it can turn the body as well as
  // draw it. The force is the same at any distance.
  pulled.body->addForceAtPosition(way * force, pulled.point->position());
}

// The arm force goes to each arm: 200 and 100 make 400 in all.
void Velociraptor::pullHeadAndArms(float headForce, float armForce) {
  pull(head_, headForce);
  for (const Side& side : sides_) pull(side.arm, armForce);
}

}  // namespace tussle
