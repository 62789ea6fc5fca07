#include "units/beasts/CapeBuffalo.h"

#include "shell/Util.h"
#include "units/framework/families/MammalTraits.h"
#include "units/framework/kit/Rig.h"
#include "units/framework/targeting/EnemySearcher.h"

namespace tussle {
namespace {

constexpr Pace kWalk{.speed = 2};
constexpr Pace kRun{.speed = 2.5f};
constexpr Balancing kWalkBalance{400, 400, 7, 7};

constexpr UnitTraits kTraits{
    .vitals = {.health = 400},
    .offGroundHeight = 3.5f,
    .orderSpacing = 1.5f,
    .mainTurnLimit = kMammalTurnLimit,
    .locomotion = {.tilt = Dinosaur::kUsualTilt,
                   .idle = {.balance = kWalkBalance},
                   .walk = {.balance = kWalkBalance, .steer = {600, 2}},
                   .run = {.balance = {500, 500, 10, 10}, .steer = {1000, 5}, .drive = {400, 300, 7}},
                   .recovery = {.force = 1200, .speed = 4}},
    .stances = kOlderMammalStances,
    .idling = {.glances = {.period = {3, 6}}, .voiced = true, .aimsOnSight = true},
    .search = {.offset = {1.5f, 3},
               .walk = kWalk,
               .arrival = 0.5f,
               .pause = {1, 4},
               .glances = Glances{.period = {1, 2.5f}},
               .headSpeed = 2,
               .slowDown = {.within = 1.5f, .slope = 1, .base = 0.5f}},
    .orders = {.run = kRun, .walk = kWalk, .walkWithin = 4, .arrival = 0.5f, .floor = Floor{0, 2.5f}, .vicinity = 5},
    .voice = {.idle = {"capeBuffalo_idle", {3, 6}}, .attack = {"capeBuffalo_attack", {2, 4}, 9}},
};
constexpr Mammals::Frame kFrame{.leansIntoRun = true, .legPairHealth = 150};

/// Metres from the enemy searcher.
constexpr float kHornsReach = 2;
constexpr std::string_view kHeadAttack = "HeadAttack";

}  // namespace

CapeBuffalo::CapeBuffalo() : Mammals(kTraits, kFrame) {}

void CapeBuffalo::link(Rig& rig) {
  Mammals::link(rig);
  rig.requireStates("head", {kHeadAttack});
}

void CapeBuffalo::processFightState() {
  if (!trackEnemyOrLeave()) return;
  switch (subStateAs<Fight>()) {
    case Fight::Enter:
      runInit(kRun.fade, kRun.speed);
      setSubstate(Fight::Charge);
      break;
    case Fight::Charge: charge(); break;
  }
  voice->processAttackSounds();
}

/// It runs on through the target, and hooks whenever its horns have played out while the target stays near.
void CapeBuffalo::charge() {
  const float reach = Util::getDistance2D(enemySearcher->position(), motionTarget->position());
  if (reach < kHornsReach) {
    if (headAnimator->currentState() != kHeadAttack) headAnimator->play(kHeadAttack);
    stiffenForAttack();
    return;
  }
  if (headAnimator->currentState() != kTraits.stances.headAtRest()) headAnimator->play(kTraits.stances.headAtRest());
  calmDown();
  if (activityMode != ActivityMode::RUN) runInit(kRun.fade, kRun.speed);
}

}  // namespace tussle
