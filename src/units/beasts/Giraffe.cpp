/*
 * Gives the giraffe its traits and its own fight on top of Dinosaur. The fight runs up to the
 * enemy, then kicks, while the head strikes separately at targets high enough for it. The substate
 * carries the fight from one call to the next: Enter starts the run, Approach waits for reach, and
 * Attack lasts until the target gets away.
 */
#include "units/beasts/Giraffe.h"

#include "units/framework/families/MammalTraits.h"
#include "units/framework/kit/Rig.h"

namespace tussle {
namespace {

constexpr Pace kWalk{.speed = 1.3f};
constexpr Pace kRun{.speed = 2.5f};

// Used for both running and attacking, so the balance does not change between them.
constexpr Balancing kFirmBalance{3000, 3500, 10, 10};

constexpr UnitTraits kTraits{
    .vitals = {.health = 750},
    .offGroundHeight = 5,
    .orderSpacing = 2.5f,
    .mainTurnLimit = kMammalTurnLimit,
    .chestTurnLimit = kMammalTurnLimit,
    .locomotion = {.tilt = Dinosaur::kUsualTilt,
                   .idle = {.balance = {1500, 2000, 7, 7}},
                   .walk = {.balance = {2000, 2500, 7, 7}, .steer = {1400, 2.5f}},
                   .run = {.balance = kFirmBalance, .steer = {3500, 5}, .drive = {500, 800, 5}},
                   .attack = Gait{.balance = kFirmBalance, .steer = {4000, 7}},
                   .recovery = {.force = 5000, .speed = 5}},
    .stances = kMammalStances,
    .idling = kMammalIdling,
    .search = {.offset = {4.5f, 8}, .walk = kWalk, .pause = {4, 7}},
    .orders = {.run = kRun,
               .walk = kWalk,
               .walkWithin = 4,
               .floor = Floor{-1, 5},
               .vicinity = 6,
               .waitUntilUpright = Tilt{0.3f, 0.3f}},
    .voice = {.attack = {"giraffe_attack", {2, 4}}},
};
constexpr float kFade = 0.5f;
constexpr float kAttackWithin = 5;
// Larger than kAttackWithin, so a target hovering around 5 does not make it flip between running
// and kicking: at 5.5 an attack goes on, but none begins.
constexpr float kRunBeyond = 6;
constexpr Floor kAttackFloor{5, 5};
constexpr Stance kKicking{"BackWalk", "FrontAttack"};

/// Metres above its back from which on a target gets the head.
constexpr float kHighTarget = 1;
constexpr RandomRange kHeadHitPeriod{2, 4};
constexpr float kHeadFade = 0.2f;
constexpr std::array<std::string_view, 2> kHeadHits{"HeadHit1", "HeadHit2"};

}  // namespace

Giraffe::Giraffe() : Dinosaur(kTraits) {}

void Giraffe::link(Rig& rig) {
  // The base links first; the states required after it belong to the kick and head hits, which
  // kTraits does not mention.
  Dinosaur::link(rig);
  rig.requireStates("arms", {kKicking.arms});
  rig.requireStates("head", kHeadHits);
}

void Giraffe::processFightState() {
  // When this fails nothing below may run, attack sounds included.
  if (!trackEnemyOrLeave()) return;
  switch (subStateAs<Fight>()) {
    case Fight::Enter:
      runInit(kRun.fade, kRun.speed);
      // Stops a head hit that may still be playing when an attack was broken off.
      restHead(kFade);
      setSubstate(Fight::Approach);
      break;
    case Fight::Approach:
      if (distanceToTarget < kAttackWithin && isTargetOnFloor(kAttackFloor)) attackInit(kFade);
      break;
    case Fight::Attack:
      swingHead();
      // Goes back to Enter, not Approach, because only Enter starts the run again.
      if (distanceToTarget > kRunBeyond || !isTargetOnFloor(kAttackFloor)) setSubstate(Fight::Enter);
      break;
  }
  voice->processAttackSounds();
}

void Giraffe::attackInit(float crossPhade) {
  constexpr float kBackSpeed = 1.5f;
  constexpr float kFrontSpeed = 3;
  // The two speeds differ, with the front part of the stance given twice that of the back.
  takeStance(ActivityMode::ATTACK, kKicking, crossPhade, kBackSpeed, kFrontSpeed);
  setSubstate(Fight::Attack);
}

void Giraffe::swingHead() {
  // Heights are compared with the main body: with that at 4, a target at 5 leaves the head at rest
  // and one at 5.1 gets hit.
  if (motionTarget->position().y <= mainRigidBody->position().y + kHighTarget) {
    restHead(kHeadFade);
  } else if (nextHeadHit_.isOver()) {
    nextHeadHit_.start(kHeadHitPeriod.draw());
    // Alternates the two hits: the second follows if the first is still the playing state, and
    // otherwise the first is chosen, as after a rest.
    headAnimator->crossFade(kHeadHits[headAnimator->isPlaying(kHeadHits[0]) ? 1 : 0], kHeadFade);
  }
}

}  // namespace tussle
