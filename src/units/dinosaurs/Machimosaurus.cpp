/*
 * Plays a crocodilian's fight: it runs up beside its enemy, lunges with the head while the enemy
 * is in reach, and shakes what it has caught until the jaws let go. processFightState() sets the
 * run's target, measures the distance from the head and runs the current state, then moves to Hold
 * if the jaws have pierced something. The point to bite and the point to run to are kept apart
 * throughout.
 */
#include "units/dinosaurs/Machimosaurus.h"

#include <cmath>

#include "shell/Util.h"
#include "units/framework/holds/ClawHook.h"
#include "units/framework/kit/Rig.h"

namespace tussle {
namespace {

constexpr Balancing kBalance = Balancing::even(2000, 5);
constexpr Pace kWalk{.speed = 2};
constexpr Pace kRun{.speed = 4};
/// Its run is its walk, played faster.
constexpr Stances kStances = [] {
  Stances stances = Dinosaur::kReptileStances;
  // Copied from the reptile walk, so a change there carries over to both gaits.
  stances.run = stances.walk;
  return stances;
}();

constexpr UnitTraits kTraits{
    .vitals = {.health = 2250},
    .offGroundHeight = 6,
    .orderSpacing = 3.5f,
    .mainTurnLimit = 45,
    .locomotion = {.tilt = Dinosaur::kUsualTilt,
                   .idle = {.balance = kBalance},
                   .walk = {.balance = kBalance, .steer = {4000, 3}, .drive = {1000, 800, 3}},
                   .run = {.balance = Balancing::even(3000, 7), .steer = {7000, 6}, .drive = {3000, 800, 6}},
                   .tipsOver = false,
                   .rightingTorque = 6000},
    .stances = kStances,
    .search = {.firstPause = {2, 4}, .offset = {8, 11}, .walk = kWalk, .pause = {6, 9}},
    .orders = Dinosaur::crocodilianOrders(kRun, kWalk, Floor{0, 1.5f}, 6),
    .voice = {},
};

constexpr Dinosaur::Lunge kLunge{.period = {1.5f, 2},
                                 .duration = 0.3f,
                                 .force = 20'000,
                                 .states = {"HeadAttackStraight", "HeadAttackLeftTilt", "HeadAttackRightTilt"}};
constexpr float kFade = 0.5f;

}  // namespace

Machimosaurus::Machimosaurus() : Dinosaur(kTraits) {}

void Machimosaurus::link(Rig& rig) {
  Dinosaur::link(rig);
  jawBite_ = rig.get<ClawHook>("jawBite");
  headPull_ = {rig.object("headPullPos1"), rig.object("headPullPos2")};
  rig.requireStates("head", kLunge.states);
}

/// It runs at a point 2.5 m to the right of its enemy, as seen along the enemy's heading, and bites at the enemy
/// itself. Distances count the height too.
void Machimosaurus::processFightState() {
  constexpr float kAside = 2.5f;
  if (!trackEnemyOrLeave()) return;
  // Read before the override below moves the motion target aside; the bite and the distance use
  // this copy.
  const Vec3 pointOfAttack = motionTarget->position();
  const Vec3 enemyRight = cross(kUp, enemySearcher->getEnemy().forwardDirection());
  // With y up, an enemy at the origin heading along z has its right along x, so the run goes to
  // (2.5, 0, 0). Normalizing keeps the offset at 2.5 when the enemy is pitched and the cross
  // product comes out shorter.
  overrideMotionTarget(pointOfAttack + normalized(enemyRight) * kAside);
  const float distance = length(pointOfAttack - headRigidBody->position());
  switch (subStateAs<Fight>()) {
    case Fight::Approach:
      runInit(kRun.fade, kRun.speed);
      setSubstate(Fight::CloseIn);
      break;
    case Fight::CloseIn: {
      constexpr float kLungesWithin = 4;
      // Lunging starts under 4 and lungeAt() gives up beyond 5. The gap keeps it from flickering
      // between the two states: at 4.5 it stays in the one it is in.
      if (distance < kLungesWithin) setSubstate(Fight::Lunge);
      break;
    }
    case Fight::Lunge: lungeAt(pointOfAttack, distance); break;
    case Fight::Hold: {
      constexpr RandomRange kRest{1, 1.5f};
      bodyShake();
      if (jawBite_->isPiercing()) break;
      // The pause is set as the bite is lost, so that it does not snap again at once.
      restFromLunging(kRest.draw());
      setSubstate(Fight::Approach);
      break;
    }
  }
  // Checked after the switch, and not in Hold, so the idle stance is taken once for each catch.
  if (subStateAs<Fight>() != Fight::Hold && jawBite_->isPiercing()) {
    idleInit(kFade);
    setSubstate(Fight::Hold);
  }
}

/// On any floor: it bites at what it can reach.
void Machimosaurus::lungeAt(const Vec3& pointOfAttack, float distance) {
  constexpr float kVolume = 0.5f;
  constexpr float kBlend = 0.7f;
  constexpr float kGivesUpBeyond = 5;
  const Vec3 pullPoint = (headPull_[0]->position() + headPull_[1]->position()) / 2.f;
  // The lunge is driven in every step of this state, but the sound plays only in a step in which a
  // bite begins.
  if (lunge(kLunge, headRigidBody->position(), pullPoint, pointOfAttack)) {
    Util::playOneOf(sound("machimosaurus_bite"), position(), kVolume, kBlend);
  }
  if (distance > kGivesUpBeyond) setSubstate(Fight::Approach);
}

/// The head is pressed down, and the body swung right and then left once a second.
void Machimosaurus::bodyShake() {
  constexpr float kHeadDown = 10'000;
  constexpr float kTorque = 80'000;
  timeInState += deltaTime();
  headRigidBody->addForce(kDown * kHeadDown);
  // The swings take a quarter of a second each, with a quarter of rest after them. At 3.6 s the
  // phase is 0.6, so the body is swung to the left; the press on the head does not pause.
  const float p = std::fmod(timeInState, 1.f);
  if (p < 0.25f) {
    mainRigidBody->addTorque(kUp * kTorque);
  } else if (p > 0.5f && p < 0.75f) {
    mainRigidBody->addTorque(kUp * -kTorque);
  }
}

}  // namespace tussle
