#include "units/humans/MantisZombie.h"

#include <cmath>
#include <limits>

#include "engine/physics/Collider.h"
#include "shell/Util.h"
#include "units/framework/damage/IDamageTakerProcessor.h"
#include "units/framework/families/HumanTraits.h"
#include "units/framework/holds/ClawHook.h"
#include "units/framework/kit/Rig.h"
#include "units/framework/moves/GripKill.h"
#include "units/framework/sounds/IAnimalAudio.h"
#include "units/framework/targeting/EnemySearcher.h"
#include "units/framework/targeting/IAnimalInfo.h"

namespace tussle {
namespace {

constexpr UnitTraits kTraits = humanTraits(humans::kMantisZombie);
constexpr std::size_t kLeftBlade = 0;
constexpr std::size_t kRightBlade = 1;

constexpr float kStanceFade = 0.5f;
constexpr float kHeadFade = 0.3f;
constexpr float kRunSpeed = 3;
constexpr float kAttackRunSpeed = 2;
/// It runs until this near an enemy on its floor that does not run away, and runs again once the enemy leaves it.
constexpr Humans::Closing kClosing{.walkWithin = 3, .runBeyond = 4, .floor = {2, 2}};

// Starting an attack
constexpr float kStrikesWithin = 1.5f;
constexpr Floor kStrikeFloor{2, 2};
/// What it hooks: kilograms and full health below these, on seven attacks in ten.
constexpr float kHooksLighterThan = 50;
constexpr float kHooksWeakerThan = 420;
constexpr float kHooksAbove = 0.3f;
constexpr float kStrikeFade = 0.1f;

constexpr float kForever = std::numeric_limits<float>::max();
constexpr float kFeetDown = 250;
constexpr TimedStrike kHookPush{.softens = StrikeWindow{0.5f, kForever},
                                .pulls = {Pull{{0.5f, 0.7f}, 600}},
                                .feetDown = kFeetDown,
                                .opens = StrikeWindow{0.5f, 1},
                                .duration = 1};
constexpr TimedStrike kDoublePush{.softens = StrikeWindow{0.5f, 0.7f},
                                  .pulls = {Pull{{0.5f, 0.7f}, 300}},
                                  .feetDown = kFeetDown,
                                  .opens = StrikeWindow{0.6f, 0.9f},
                                  .duration = 0.9f};
constexpr TimedStrike kStrikeDown{.softens = StrikeWindow{0.5f, kForever},
                                  .pulls = {Pull{{0.5f, 0.7f}, 800}},
                                  .feetDown = kFeetDown,
                                  .opens = StrikeWindow{0.6f, 0.9f},
                                  .duration = 0.9f};
/// A hook push that caught nothing gives up once the enemy is this far.
constexpr float kHookPushReach = 1.5f;
constexpr RandomRange kAfterHookPush{0.5f, 0.7f};
constexpr RandomRange kAfterStrike{0.2f, 0.3f};

// The rip
constexpr float kClosingForce = 300;
constexpr float kRipsAt = 0.5f;
constexpr float kRipFor = 1;
/// What the hooks caught dies, even if it has torn loose in the half second before the rip.
constexpr GripKill kRipKill{.releasesFirst = true, .whileHeld = false, .sound = "mantisZombie_rip"};

// The thrust series
constexpr RandomRange kSeriesLength{2, 3};
constexpr StrikeWindow kLeftThrust{0.65f, 0.95f};
constexpr StrikeWindow kRightThrust{0.15f, 0.45f};
constexpr float kThrustForce = 400;
constexpr float kSeriesReach = 2;
constexpr RandomRange kAfterSeries{0.4f, 0.6f};

constexpr float kBladeDamage = 20;

}  // namespace

MantisZombie::MantisZombie() : Humans(kTraits) {}

void MantisZombie::link(Rig& rig) {
  Humans::link(rig);
  for (std::size_t side = 0; side < blades_.size(); ++side) {
    const std::string suffix = kSideEndings[side];
    Blade& blade = blades_[side];
    blade = {.palm = rig.body("hand" + suffix),
             .ref = rig.object("bladeRef" + suffix),
             .pos = rig.object("bladePos" + suffix),
             .hook = rig.get<ClawHook>("bladeHook" + suffix),
             .hookCollider = rig.get<Collider>("bladeHook" + suffix),
             .piercer = rig.get<Collider>("piercer" + suffix),
             .attack = &rig.driveProfile("attack" + suffix)};
    addBlade(rig.object("piercer" + suffix), rig.body("lowerArm" + suffix), kBladeDamage);
    // Each opens only in the windows of its blows.
    blade.hookCollider->setEnabled(false);
    blade.piercer->setEnabled(false);
  }
  feet_ = {rig.body("footL"), rig.body("footR")};
  striker_.strength = jointStrengthControl;
  striker_.feet = feet_;
  rig.requireStates("arms",
                    {"ArmsDoublePush", "ArmsLeftRightPierceBegin", "ArmsLeftRightPierce", "ArmsStrikeDown", "ArmsRip"});
}

// Stances and strength

void MantisZombie::attackInit(float runSpeed) {
  takeStance(ActivityMode::ATTACK, traits().stances.run, kStanceFade, runSpeed, 1);
}

void MantisZombie::calmDown() {
  shutPiercers();
  setArmsNormalStrength();
}

void MantisZombie::setArmsNormalStrength() {
  for (const Blade& blade : blades_) jointStrengthControl->restore(*blade.attack);
}

void MantisZombie::setArmAttackStrength(const Blade& blade) {
  jointStrengthControl->apply(*blade.attack);
}

void MantisZombie::setBothArmsAttackStrength() {
  for (const Blade& blade : blades_) setArmAttackStrength(blade);
}

// The fight

void MantisZombie::processFightState() {
  if (!trackEnemy()) distanceToTarget = Util::getDistance2D(mainRigidBody->position(), motionTarget->position());
  switch (subStateAs<Fight>()) {
    case Fight::Enter:
      restHead(kHeadFade);
      setSubstate(Fight::Approach);
      break;
    case Fight::Approach: approach(); break;
    case Fight::HookPush: hookPush(); break;
    case Fight::Rip: rip(); break;
    case Fight::ThrustSeries: thrustSeries(); break;
    case Fight::DoublePush:
    case Fight::StrikeDown: timedStrike(); break;
  }
  voice->processAttackSounds(1);
  // A rip in progress runs to its end; losing the enemy ends anything else at once.
  if (!hasEnemy() && subStateAs<Fight>() != Fight::Rip) {
    striker_.end();
    shutPiercers();
    setSubstate(Fight::Enter);
    leaveFight();
  }
}

void MantisZombie::approach() {
  setMotion();
  setArmsNormalStrength();
  const float size = this->size();
  if (!hasEnemy() || distanceToTarget >= kStrikesWithin * size ||
      !RagdollAnimal::isTargetOnFloor({kStrikeFloor.up * size, kStrikeFloor.down * size}) ||
      now() <= timeTillNextAction)
    return;
  chooseAttack(enemySearcher->getEnemy());
}

void MantisZombie::setMotion() {
  const float size = this->size();
  const Closing closing{.walkWithin = kClosing.walkWithin * size,
                        .runBeyond = kClosing.runBeyond * size,
                        .floor = {kClosing.floor.up * size, kClosing.floor.down * size}};
  walksIn(attackRun_, closing) ? attackInit(kAttackRunSpeed) : runInit(kStanceFade, kRunSpeed);
}

void MantisZombie::chooseAttack(const IAnimal& enemy) {
  if (isHookable(enemy) && gameRandom().range(0, 1) > kHooksAbove) {
    legsAnimatorPlay("LegsIdle", kStrikeFade);
    armsAnimatorPlay("ArmsDoublePush", kStrikeFade);
    attackBegan_ = now();
    return beginStrike(kHookPush, true, Fight::HookPush);
  }
  switch (gameRandom().below(1, 4)) {
    case 1:
      armsAnimatorPlay("ArmsLeftRightPierceBegin", kStrikeFade);
      leftRightPierceLength = kSeriesLength.draw();
      setSubstate(Fight::ThrustSeries);
      break;
    case 2:
      armsAnimatorPlay("ArmsDoublePush", kStrikeFade);
      beginStrike(kDoublePush, false, Fight::DoublePush);
      break;
    default:
      armsAnimatorPlay("ArmsStrikeDown", kStrikeFade);
      beginStrike(kStrikeDown, false, Fight::StrikeDown);
      break;
  }
}

bool MantisZombie::isHookable(const IAnimal& enemy) const {
  return enemy.getAnimalMass() < kHooksLighterThan && enemy.damageProcessorScript->actualInitHealth < kHooksWeakerThan;
}

void MantisZombie::beginStrike(const TimedStrike& strike, bool withHooks, Fight fight) {
  const std::array limbs{limbOf(blades_[kLeftBlade], withHooks), limbOf(blades_[kRightBlade], withHooks)};
  striker_.begin(strike, limbs, *this);
  setSubstate(fight);
}

void MantisZombie::hookPush() {
  const bool pushing =
      striker_.step(hasEnemy() ? std::optional(enemySearcher->getClosestEnemyMidPointPosition()) : std::nullopt);
  for (const Blade& blade : blades_) {
    if (!blade.hook->isPiercing()) continue;
    rip_ = true;
    return setSubstate(Fight::Rip);
  }
  if (!pushing || distanceToTarget > kHookPushReach * size()) {
    striker_.end();
    toApproach(kAfterHookPush);
  }
}

/// The blades close on the hooked unit, and at half a second tear it apart: the left hook's catch first, else the
/// right's. Only what this attack caught dies, never a unit that a hook held from an earlier one.
void MantisZombie::rip() {
  timeInState += deltaTime();
  striker_.end();
  setBothArmsAttackStrength();
  if (timeInState < kRipsAt) {
    for (std::size_t side = 0; side < blades_.size(); ++side) {
      const Blade& blade = blades_[side];
      const Vec3 toOther = blades_[1 - side].pos->position() - blade.pos->position();
      blade.palm->addForceAtPosition(normalized(toOther) * kClosingForce, blade.pos->position());
    }
  } else if (rip_) {
    rip_ = false;
    armsAnimatorPlay("ArmsRip", kStrikeFade);
    if (!killInGrip(*blades_[kLeftBlade].hook, kRipKill, object(), attackBegan_))
      killInGrip(*blades_[kRightBlade].hook, kRipKill, object(), attackBegan_);
    for (const Blade& blade : blades_) blade.hook->stopPiercing();
  }
  if (timeInState > kRipFor) toApproach(kAfterHookPush);
}

/// The thrusting arm goes soft for the push to drive it, and the other is held firm; the blades cut by the phase of
/// the cycle, the right one early in it and the left one late.
void MantisZombie::thrustSeries() {
  timeInState += deltaTime();
  pressFeet();
  setArmsNormalStrength();
  const float phase = armsAnimator->normalizedTime() - std::floor(armsAnimator->normalizedTime());
  shutPiercers();
  if (kLeftThrust.holds(phase)) {
    blades_[kLeftBlade].piercer->setEnabled(true);
  } else if (kRightThrust.holds(phase)) {
    blades_[kRightBlade].piercer->setEnabled(true);
  }
  const bool leftThrusts = phase > 0.5f;
  const Blade& thrusting = blades_[leftThrusts ? kLeftBlade : kRightBlade];
  setArmAttackStrength(blades_[leftThrusts ? kRightBlade : kLeftBlade]);
  const Vec3 aim = normalized(motionTarget->position() - thrusting.ref->position());
  thrusting.palm->addForceAtPosition(aim * kThrustForce, thrusting.pos->position());
  if (timeInState > leftRightPierceLength || distanceToTarget > kSeriesReach * size()) {
    shutPiercers();
    toApproach(kAfterSeries);
  }
}

void MantisZombie::timedStrike() {
  if (!striker_.step(motionTarget->position())) toApproach(kAfterStrike);
}

void MantisZombie::toApproach(const RandomRange& wait) {
  timeTillNextAction = now() + wait.draw();
  setSubstate(Fight::Approach);
}

// Pieces of the moves

/// The arm goes to its own attack drive, the pull aimed from its ref point at the blade, and the window opens its
/// hook or its cutting edge.
StrikingLimb MantisZombie::limbOf(const Blade& blade, bool withHook) const {
  return {.body = blade.palm,
          .pullPoint = blade.ref,
          .pushPoint = blade.pos,
          .drive = blade.attack,
          .trigger = withHook ? blade.hookCollider : blade.piercer};
}

void MantisZombie::pressFeet() const {
  for (const Ref<RigidBody>& foot : feet_) {
    if (foot) foot->addForce(kDown * kFeetDown);
  }
}

void MantisZombie::shutPiercers() const {
  for (const Blade& blade : blades_) {
    if (blade.piercer) blade.piercer->setEnabled(false);
  }
}

/// Its blades and hooks hurt nothing once it is dead.
void MantisZombie::onDeath() {
  striker_.end();
  for (const Blade& blade : blades_) {
    blade.hook->stopPiercing();
    destroy(blade.hook->object());
    destroy(blade.piercer->object());
  }
}

}  // namespace tussle
