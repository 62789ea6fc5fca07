#include "units/beasts/PolarBear.h"

#include "units/framework/families/MammalTraits.h"
#include "units/framework/kit/Rig.h"

namespace tussle {
namespace {

constexpr Pace kWalk{.speed = 2};
constexpr Pace kRun{.speed = 2.5f};
constexpr Balancing kWalkBalance{600, 400, 7, 7};

constexpr UnitTraits kTraits{
    .vitals = {.health = 500},
    .offGroundHeight = 3.5f,
    .orderSpacing = 2,
    .mainTurnLimit = kMammalTurnLimit,
    .locomotion = {.tilt = Dinosaur::kUsualTilt,
                   .idle = {.balance = kWalkBalance},
                   .walk = {.balance = kWalkBalance, .steer = {800, 5}},
                   .run = {.balance = {900, 900, 7, 10}, .steer = {1600, 7}, .drive = {650, 450, 6}},
                   .recovery = {.force = 1200, .speed = 4}},
    .stances = kOlderMammalStances,
    .idling = kOlderMammalIdling,
    .search = kOlderMammalSearch,
    .orders = {.run = kRun, .walk = kWalk, .walkWithin = 3, .arrival = 0.5f, .floor = Floor{0, 2}, .vicinity = 4},
    .voice = {.idle = {"polarBear_idle", {3, 7}}, .attack = {"polarBear_attack", {3, 5}}, .holdsAtCrowd = true},
};
constexpr Mammals::Frame kFrame{.leansIntoRun = true};

constexpr float kFade = 0.5f;
constexpr float kJawFade = 0.2f;
constexpr std::string_view kJawIdle = "JawIdle";
constexpr std::string_view kJawOpen = "JawOpen";
constexpr std::string_view kHeadShake = "HeadShake";
/// Braced on the hind legs, the front legs at rest.
constexpr Stance kHolding{"BackUp", "Idle"};

/// The head attack for a target that lies more than this many metres above or below the searcher.
struct HeightBand {
  float above;
  std::string_view state;
};
constexpr std::array<HeightBand, 2> kAbove{{{0.5f, "HeadAttackUp2"}, {0.25f, "HeadAttackUp"}}};
constexpr std::array<HeightBand, 2> kBelow{{{0.5f, "HeadAttackDown2"}, {0.25f, "HeadAttackDown"}}};

}  // namespace

PolarBear::PolarBear() : Mammals(kTraits, kFrame) {}

void PolarBear::link(Rig& rig) {
  Mammals::link(rig);
  jawBite_ = rig.get<ClawHook>("jawBite");
  jawAnimator_ = rig.animator("jaw");
  torsoMid_ = rig.object("torsoMid");
  biteDrives_ = rig.driveProfile("bite");
  rig.requireStates("jaw", {kJawIdle, kJawOpen});
  rig.requireStates("head", {kHeadShake});
  for (const auto& band : kAbove) rig.requireStates("head", {band.state});
  for (const auto& band : kBelow) rig.requireStates("head", {band.state});
  rig.requireStance(kHolding);
}

Vec3 PolarBear::forwardDirection() const {
  return normalized(torsoMid_->position() - chestRigidBody->position());
}

void PolarBear::processFightState() {
  switch (subStateAs<Fight>()) {
    case Fight::Enter: enter(); break;
    case Fight::Charge: break;
    case Fight::Bite:
      if (!jawBite_->isPiercing() || !jawBite_->getPiercedCollider()) setSubstate(Fight::Enter);
      break;
  }
  if (subStateAs<Fight>() != Fight::Bite && jawBite_->isPiercing()) {
    biteInit(kFade);
    headAnimator->crossFade(kHeadShake, kFade);
    setSubstate(Fight::Bite);
  }
  if (!trackEnemy()) {
    setSubstate(Fight::Enter);
    headAnimator->crossFade(traits().stances.headAtRest(), kFade);
    leaveFight();
    return;
  }
  voice->processAttackSounds();
}

void PolarBear::enter() {
  runInit(kRun.fade, kRun.speed);
  headAnimator->crossFade(headAttackFor(motionTarget->position().y - enemySearcher->position().y), kFade);
  jawAnimator_->crossFade(kJawOpen, kJawFade);
  setSubstate(Fight::Charge);
}

/// Strictly beyond each band's height, so that a target exactly 0.5 m up takes the lower of the two.
std::string_view PolarBear::headAttackFor(float rise) {
  for (const auto& band : kAbove) {
    if (rise > band.above) return band.state;
  }
  for (const auto& band : kBelow) {
    if (rise < -band.above) return band.state;
  }
  return kTraits.stances.headAtRest();
}

void PolarBear::biteInit(float crossPhade) {
  calmDown();
  jointStrengthControl->apply(biteDrives_);
  stiffenForAttack();
  takeStance(ActivityMode::BITING, kHolding, crossPhade, 1, 1);
}

/// Every stance gives back all that a bite took: the limp front, the stiff neck and head, and the open jaw.
void PolarBear::calmDown() {
  jointStrengthControl->restore(biteDrives_);
  Mammals::calmDown();
  jawAnimator_->crossFade(kJawIdle, kFade);
}

void PolarBear::idleInit(float crossPhade) {
  calmDown();
  Mammals::idleInit(crossPhade);
}

void PolarBear::walkInit(float crossPhade, float walkSpeed) {
  calmDown();
  Mammals::walkInit(crossPhade, walkSpeed);
}

void PolarBear::runInit(float crossPhade, float runSpeed) {
  calmDown();
  Mammals::runInit(crossPhade, runSpeed);
}

}  // namespace tussle
