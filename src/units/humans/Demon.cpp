/*
 * Runs a giant's melee as a state machine. The approach brings him near, and once he may act, one
 * row of a table of attacks is drawn. The row plays the animations and sets timers for the trigger
 * colliders and flames, while the attack's own method pushes the limbs in each step by the time
 * spent in the state. The two clocks run side by side, so a change to a row's seconds has to be
 * matched in the force windows, and the other way round. An attack that runs out sets a waiting
 * time and returns to the approach.
 */
#include "units/humans/Demon.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/physics/Collider.h"
#include "engine/render/effects/ParticlePresets.h"
#include "shell/Util.h"
#include "units/framework/damage/IDamageTakerProcessor.h"
#include "units/framework/effects/Blood.h"
#include "units/framework/families/HumanTraits.h"
#include "units/framework/holds/ClawHook.h"
#include "units/framework/holds/HeldPrey.h"
#include "units/framework/kit/Rig.h"
#include "units/framework/moves/TimedStrike.h"
#include "units/framework/targeting/EnemySearcher.h"
#include "units/framework/targeting/IAnimalInfo.h"
#include "weapons/explosives/MineExplosion.h"
#include "weapons/hand/HandWeapons.h"

namespace tussle {
namespace {

constexpr UnitTraits kTraits = humanTraits(humans::kDemon);
constexpr float kPresetFade = 0.3f;

// The approach: metres to the target, and its floor.
constexpr float kActsWithin = 2.5f;
// Shared by the closing and by the test in approach(), so both judge the target's floor alike.
constexpr Floor kActionFloor{3.5f, 3.5f};
constexpr Humans::Closing kClosing{.walkWithin = 4, .runBeyond = 5, .floor = kActionFloor};
constexpr float kRunSpeed = 2;
constexpr float kWalkSpeed = 1;
constexpr float kUpright = 0.4f;
constexpr Balancing kWalkBrace = Balancing::even(10000, 10);
constexpr float kNeckPull = 500;

// The choice of an attack by the enemy's kilograms, and by how far the searcher stands above its highest aim point.
constexpr float kLightBelow = 50;
constexpr float kHeavyFrom = 200;
constexpr float kTallBy = 1.3f;
/// Draws from 0 to 1 above which a light enemy is leapt at, and else grabbed to be lifted; a heavier one is grabbed to
/// be pinned above the second. What is left is a kick.
constexpr float kLeapAbove = 0.7f;
// With even draws a light enemy is leapt at in 30% of cases, lifted in 0.7 x 0.67, about 47%, and
// kicked in the other 23%. One of middling weight is pinned in 67% and kicked in 33%.
constexpr float kGrabAbove = 0.33f;

constexpr RandomRange kQuickWait{0.8f, 1};
constexpr RandomRange kLongWait{1.4f, 1.6f};
constexpr RandomRange kPunchWait{1.2f, 1.4f};

/// What an attack plays and switches as it starts.
struct Action {
  // An empty name leaves these limbs to whatever they are playing; startAction() then skips the
  // call.
  std::string_view legs;
  float legsFade = 0;
  std::string_view arms;
  float armsFade = 0;
  Demon::Trigger trigger;
  /// Seconds until its trigger is switched on, and off.
  float on = 0;
  float off = 0;
  Demon::Flame flame = Demon::Flame::None;
  float flameAfter = 0;
  /// Its own activity, else that of the approach goes on.
  bool isAttack = false;
  Demon::Fight fight;
};
using T = Demon::Trigger;
using F = Demon::Fight;
using L = Demon::Flame;
/// By the action drawn. The last, a right jab, is never drawn.
constexpr std::array<Action, Demon::kActionCount> kActions{{
    {"LegsJumpToPunchDown", 0.1f, "ArmsPunchDown", 0.2f, T::ShockWave, 0.5f, 1.5f, L::None, 0, true, F::JumpPunch},
    {"", 0, "ArmsGrab", 0.2f, T::Claw, 0.1f, 0.9f, L::None, 0, false, F::GrabToLift},
    {"LegsLeftKick", 0.2f, "", 0, T::KickL, 0.5f, 0.9f, L::None, 0, false, F::LeftKick},
    {"LegsRightKick", 0.2f, "", 0, T::KickR, 0.5f, 0.9f, L::None, 0, false, F::RightKick},
    {"LegsCrouch", 0.2f, "ArmsGrabToStab", 0.3f, T::Claw, 0.1f, 0.9f, L::None, 0, false, F::GrabToPin},
    {"LegsRoundHouseKick", 0.2f, "ArmsRoundHouseKick", 0.2f, T::FlameKick, 0.7f, 1.5f, L::FootR, 0.7f, true,
     F::RoundHouseKick},
    {"", 0, "ArmsLeftPunch", 0.1f, T::PunchL, 0.5f, 0.9f, L::PalmL, 0.4f, false, F::LeftPunch},
    {"LegsCrouchForPunch", 0.1f, "ArmsPowerfulPunch", 0.1f, T::PowerfulPunch, 0.7f, 1.1f, L::PalmR, 0.6f, false,
     F::PowerfulPunch},
    {"", 0, "ArmsStab", 0.1f, T::Bone, 0.7f, 1.1f, L::None, 0, false, F::BoneStab},
    {"", 0, "ArmsRightPunch", 0.1f, T::PunchR, 0.5f, 0.9f, L::PalmR, 0.4f, false, F::RightPunch},
}};
/// The rows of `kActions` that are drawn; the last row is `Demon::kRightJab`.
namespace row {
// The order must match the table above. It matters beyond lookup, because chooseAction() draws
// from runs of neighbours: the two kicks, and everything from kRoundHouse to kStab.
enum Attack { kJumpPunch, kLift, kKickL, kKickR, kPin, kRoundHouse, kJabL, kHaymaker, kStab };
}
// This guards the count and the place of the last row, not the order: two swapped rows would still
// compile.
static_assert(row::kStab + 1 == Demon::kRightJab && Demon::kRightJab + 1 == Demon::kActionCount);
// Looked up by the number of the trigger, so the names must stand in the order of that enum.
constexpr std::array<std::string_view, static_cast<std::size_t>(T::Count)> kTriggerNames{
    "shockWave", "claw", "kickL", "kickR", "flameKickR", "punchL", "punchR", "powerPunchR", "bone"};

// The attacks: newtons, and windows of seconds into them.
constexpr float kStandingFoot = 2000;
// Lies within the 0.5 to 0.9 s for which the kick rows keep their trigger on, so the foot is
// driven only while it can hurt.
constexpr StrikeWindow kKickWindow{0.5f, 0.7f};
constexpr float kKick = 10000;
constexpr float kKickOver = 1.2f;
constexpr float kReachPress = 1000;
constexpr float kHoldPress = 500;
constexpr float kGrabPull = 3000;
constexpr float kReachFor = 1;
/// Newtons up on the held body: per kilogram of the held unit, and besides.
constexpr float kLiftPerKg = 10;
constexpr float kLift = 200;
constexpr float kCrushAfter = 1.5f;
/// The crush at the end of the lift takes what the claw caught, also when it slips free in that very step.
constexpr GripKill kCrush{
    .releasesFirst = false, .whileHeld = false, .sound = "crunch", .volume = 1, .burstScale = 1.5f};
constexpr float kPinDown = 1000;
constexpr float kRaiseBlade = 500;
// Seconds since the claw took hold, not since the grab began. The blade's trigger, on from 0.5 to
// 0.9 s, covers the whole window.
constexpr StrikeWindow kPinStab{0.6f, 0.9f};
constexpr float kBladePull = 15000;
constexpr float kPinnedStab = 800;
constexpr float kPinFor = 2;
constexpr float kPinnedBladeOn = 0.5f;
constexpr float kPinnedBladeOff = 0.9f;
constexpr float kJumpRise = 1;
constexpr float kSlamUntil = 1.25f;
constexpr float kSlam = 12000;
constexpr float kSlamAfter = 2000;
constexpr float kLongOver = 2;
constexpr float kCrouchUntil = 0.3f;
constexpr float kCrouch = 2000;
constexpr float kSpinUntil = 0.8f;
constexpr float kSpin = 40000;
constexpr Steering kSpinSteer{3000, 10};
constexpr float kWindUpUntil = 0.5f;
constexpr StrikeWindow kJabWindow{0.5f, 0.8f};
constexpr float kJabTurn = 8000;
constexpr float kJab = 20000;
constexpr Balancing kJabBrace = Balancing::even(15000, 10);
constexpr float kStabAfter = 0.7f;
constexpr float kHaymakerWindUp = 0.6f;
constexpr float kHaymakerPress = 5000;
constexpr Steering kHaymakerSteer{5000, 10};
constexpr StrikeWindow kHaymakerWindow{0.75f, 1};
constexpr float kHaymaker = 40000;
constexpr float kHaymakerOver = 1.5f;
constexpr float kFlameFor = 0.8f;
constexpr float kFlameVolume = 1;
constexpr float kBlend = 0.7f;
constexpr float kHeadFade = 0.3f;
/// Into the hold that follows a grab.
constexpr float kHoldFade = 0.2f;
constexpr std::string_view kLiftUp = "ArmsLiftUp";
constexpr std::string_view kHoldDownAndStab = "ArmsHoldDownAndStab";

/// What its blows deal when their triggers touch an enemy.
constexpr float kKickDamage = 60;
constexpr float kPunchDamage = 60;
constexpr float kFlameKickDamage = 120;
constexpr float kPowerfulPunchDamage = 200;
constexpr ExplosionSettings kShockWave{.radius = 3,
                                       .maxDamage = 80,
                                       .push = {.maxForce = 6000, .maxForceToMassRatio = 15},
                                       .explosionSound = "explosion_big",
                                       .ignoreOwnerAnimal = true};

/// The blast of the jump punch: once per switching on, at the first thing outside the demon that its trigger meets.
class DemonShockWave final : public Component, public ContactListener, public AnimDamageOverride {
public:
  Ref<IAnimal> demon;
  Ref<Collider> kollider;
  float damageMultiplier = 1;

  void applyDamageMultiplier(float multiplier) override { damageMultiplier = multiplier; }

private:
  void onTriggerEnter(Collider& other) override {
    // The test for an enabled collider turns away a further contact that still arrives after the
    // first has set off the blast. The last test keeps his own limbs from setting it off.
    if (!demon || !kollider || !kollider->isEnabled() || other.object().isUnder(demon->object())) return;
    MineExplosion& wave = addFieryExplosion(object(), kShockWave);
    // Multiplier and owner have to be in place before setOff(). With a multiplier of 1.5 the
    // blast's 80 becomes 120.
    wave.maxDamage *= damageMultiplier;
    wave.owner = *demon;
    wave.setOff();
    kollider->setEnabled(false);
  }
};

}  // namespace

Demon::Demon() : Humans(kTraits, Build::Giant) {}

void Demon::link(Rig& rig) {
  Humans::link(rig);
  neck_ = rig.body("neck");
  neckPull_ = rig.object("neckPull");
  // Index 0 is the left side and 1 the right from here on; the blows and the fight states pick
  // limbs by these numbers.
  for (std::size_t side = 0; side < kSideEndings.size(); ++side) {
    const std::string suffix = kSideEndings[side];
    feet_[side] = {rig.body("foot" + suffix), rig.object("footPull" + suffix)};
    palms_[side] = {rig.body("hand" + suffix), rig.object("punchPull" + suffix)};
  }
  grabPull_ = rig.object("grabPullL");
  bonePull_ = rig.object("bonePull");
  claw_ = rig.get<ClawHook>("claw");
  bonePiercer_ = rig.get<ClawHook>("bone");
  // Must come after the loop above, because the blows take the bodies of the feet and palms.
  linkBlows(rig);
  for (const auto& [flame, object] :
       {std::pair{Flame::PalmL, "handL"}, {Flame::PalmR, "handR"}, {Flame::FootR, "footR2"}}) {
    // Flames are stored one place below their enum value. showFlame() subtracts the same one, and
    // startAction() never passes it Flame::None.
    flames_[static_cast<std::size_t>(flame) - 1] =
        rig.object(object).add<ParticleSystem>(particles::fire(), ParticleSystem::Start::WhenPlayed);
  }
  punchL_ = &rig.driveProfile("punchL");
  punchR_ = &rig.driveProfile("punchR");

  for (const Action& action : kActions) {
    if (!action.legs.empty()) rig.requireStates("legs", {action.legs});
    if (!action.arms.empty()) rig.requireStates("arms", {action.arms});
  }
  // The two holds belong to no row of the table, as they start only when a grab succeeds, so they
  // are named by hand.
  rig.requireStates("arms", {kLiftUp, kHoldDownAndStab, "ArmsDead"});
}

/// Every trigger starts switched off; those of the kicks and punches hurt by their limb's speed, and the shock wave's
/// sets off a blast.
void Demon::linkBlows(Rig& rig) {
  // All colliders are fetched before any blow is added, since addBlow looks them up in this array.
  for (std::size_t index = 0; index < triggers_.size(); ++index) {
    triggers_[index] = rig.get<Collider>(kTriggerNames[index]);
    triggers_[index]->setEnabled(false);
  }
  const auto addBlow = [&](Trigger trigger, RigidBody& body, float damage) {
    auto& blow = triggers_[static_cast<std::size_t>(trigger)]->object().add<KickSoundAndInflicter>();
    blow.animalScript = this;
    blow.rigBody = body;
    blow.hitDamage = damage;
  };
  addBlow(Trigger::KickL, *feet_[0].body, kKickDamage);
  addBlow(Trigger::KickR, *feet_[1].body, kKickDamage);
  addBlow(Trigger::FlameKick, *feet_[1].body, kFlameKickDamage);
  addBlow(Trigger::PunchL, *palms_[0].body, kPunchDamage);
  addBlow(Trigger::PunchR, *palms_[1].body, kPunchDamage);
  addBlow(Trigger::PowerfulPunch, *palms_[1].body, kPowerfulPunchDamage);
  auto& wave = triggers_[static_cast<std::size_t>(Trigger::ShockWave)]->object().add<DemonShockWave>();
  wave.demon = this;
  // The wave gets its own collider so that it can switch it off after a blast.
  wave.kollider = triggers_[static_cast<std::size_t>(Trigger::ShockWave)];
}

// Presets: they always fade alike.

void Demon::idleInit(float /*crossPhade*/) {
  Humans::idleInit(kPresetFade);
}

void Demon::walkInit(float /*crossPhade*/, float walkSpeed) {
  Humans::walkInit(kPresetFade, walkSpeed);
}

void Demon::runInit(float /*crossPhade*/, float runSpeed) {
  Humans::runInit(kPresetFade, runSpeed);
}

// Undoes the arm profiles that the grabs apply. The approach calls it in each step, so no profile
// outlasts its grab, however that ended.
void Demon::setArmsNormalStrength() {
  jointStrengthControl->restore(*punchL_);
  jointStrengthControl->restore(*punchR_);
}

// The fight

void Demon::processFightState() {
  if (trackEnemy()) {
    voice->processAttackSounds();
    pull(*neck_, neckPull_->position(), motionTarget->position(), kNeckPull, neckPull_->position());
  }
  const Fight fight = subStateAs<Fight>();
  // Counts attack time only, and before the attack's method runs, so the first step already sees
  // one deltaTime. The force windows rely on the count starting afresh with each attack.
  if (fight != Fight::Enter && fight != Fight::Approach) timeInState += deltaTime();
  switch (fight) {
    case Fight::Enter:
      restHead(kHeadFade);
      setSubstate(Fight::Approach);
      break;
    case Fight::Approach: approach(); break;
    case Fight::LeftKick: kick(feet_[0].body, feet_[0].pull, feet_[1].body); break;
    case Fight::RightKick: kick(feet_[1].body, feet_[1].pull, feet_[0].body); break;
    case Fight::GrabToLift: grabToLift(); break;
    case Fight::LiftAndCrush: liftAndCrush(); break;
    case Fight::GrabToPin: grabToPin(); break;
    case Fight::PinAndStab: pinAndStab(); break;
    case Fight::JumpPunch: jumpPunch(); break;
    case Fight::RoundHouseKick: roundHouseKick(); break;
    case Fight::LeftPunch: jab(palms_[0].body, palms_[0].pull, -kJabTurn); break;
    case Fight::RightPunch: jab(palms_[1].body, palms_[1].pull, kJabTurn); break;
    case Fight::BoneStab: boneStab(); break;
    case Fight::PowerfulPunch: powerfulPunch(); break;
  }
  // The jump punch runs to its end; losing the enemy ends anything else at once.
  if (!hasEnemy() && subStateAs<Fight>() != Fight::JumpPunch) {
    // The substate was read anew for this test, since the method above may have changed it: a jump
    // punch that has just finished is back in the approach and ends here. Going to Enter makes the
    // next fight start from the beginning.
    setSubstate(Fight::Enter);
    leaveFight();
  }
}

void Demon::approach() {
  setMotion();
  setArmsNormalStrength();
  // Stays null also when the enemy's script is gone, and then no attack is chosen.
  const IAnimal* enemy = hasEnemy() ? enemySearcher->closestEnemy->animalScript.get() : nullptr;
  // All conditions must hold in the same step. At 2.4 m with half a second still to wait he does
  // not strike, but setMotion() above has already kept him moving.
  if (enemy && distanceToTarget < kActsWithin && RagdollAnimal::isTargetOnFloor(kActionFloor) &&
      isUprightWithin(kUpright) && now() > timeTillNextAction)
    chooseAction(*enemy);
}

void Demon::setMotion() {
  // The remembered gait matters between 4 m and 5 m, where neither limit settles it. The run
  // returns here, so the extra bracing is for the walk alone.
  if (!walksIn(walking_, kClosing)) return runInit(kPresetFade, kRunSpeed);
  walkInit(kPresetFade, kWalkSpeed);
  balancing(kWalkBrace);
}

// Sets the attack that chooseAction() then takes each time, whatever the enemy weighs; nothing
// here clears it. It is also the one way to the right jab, number 9, which no draw yields.
void Demon::rehearse(int action) {
  if (action < 0 || action >= kActionCount)
    throw std::invalid_argument(fmt::format("A demon's attacks are numbered 0 to {}", kActionCount - 1));
  rehearsed_ = action;
}

void Demon::chooseAction(const IAnimal& enemy) {
  if (rehearsed_) return startAction(*rehearsed_);
  Random& random = gameRandom();
  const float mass = enemy.getAnimalMass();
  // The upper bound is not drawn, hence the added one: either kick can come up.
  const auto kick = [&] { return random.below(row::kKickL, row::kKickR + 1); };
  int action = 0;
  if (mass < kLightBelow) {
    action = random.range(0, 1) > kLeapAbove ? row::kJumpPunch : random.range(0, 1) > kGrabAbove ? row::kLift : kick();
  } else if (mass < kHeavyFrom) {
    action = random.range(0, 1) > kGrabAbove ? row::kPin : kick();
  } else {
    // No round-house kick at one whose top is more than `kTallBy` below the searcher.
    const float above = enemySearcher->object().position().y - enemySearcher->closestEnemy->getHighestPoint().y;
    // With the searcher at 3 m and the enemy's top at 1.5 m the difference is 1.5, above 1.3, so
    // three attacks remain. With the top at 2 m it is 1 and the round-house kick joins them.
    action = random.below(above > kTallBy ? row::kJabL : row::kRoundHouse, row::kStab + 1);
  }
  startAction(action);
}

void Demon::startAction(int index) {
  const Action& action = kActions[index];
  if (!action.legs.empty()) legsAnimatorPlay(action.legs, action.legsFade);
  if (!action.arms.empty()) armsAnimatorPlay(action.arms, action.armsFade);
  // Both timers are set at once and count from the start of the attack, as timeInState does.
  switchLater(action.trigger, action.on, true);
  switchLater(action.trigger, action.off, false);
  if (action.flame != Flame::None) showFlame(action.flame, action.flameAfter);
  if (action.isAttack) activityMode = ActivityMode::ATTACK;
  // Kept for killInGrip(), which gets the start of the whole grab and not that of the lift.
  if (action.trigger == Trigger::Claw) grabBegan_ = now();
  setSubstate(action.fight);
}

/// Runs on after the blow, also once the enemy is lost, so that a trigger switched on is always switched off.
void Demon::switchLater(Trigger trigger, float wait, bool on) {
  // Holds its own reference to the collider and checks it, because the collider may be gone when
  // the time comes.
  after(seconds(wait), [collider = triggers_[static_cast<std::size_t>(trigger)], on] {
    if (collider) collider->setEnabled(on);
  });
}

void Demon::showFlame(Flame flame, float wait) {
  const Ref<ParticleSystem>& fire = flames_[static_cast<std::size_t>(flame) - 1];
  after(seconds(wait), [this, fire] {
    if (!fire) return;
    Util::playOneOf(sound("flame_burst"), fire->object().position(), kFlameVolume, kBlend);
    fire->play();
    // Set only when the fire starts, so the times add up: the round-house flame starts at 0.7 s
    // and stops at 1.5 s, just as its trigger goes off.
    after(seconds(kFlameFor), [fire] {
      if (fire) fire->stop();
    });
  });
}

void Demon::nextActionAfter(const RandomRange& wait) {
  // The wait is added at the end of an attack. A kick lasts 1.2 s and then waits 0.8 to 1 s, so
  // attacks start at least 2 s apart.
  timeTillNextAction = now() + wait.draw();
  setSubstate(Fight::Approach);
}

// The attacks

void Demon::kick(const Ref<RigidBody>& foot, const Ref<Object>& pullAt, const Ref<RigidBody>& standing) {
  // The other foot is pressed down for the whole kick, not just while the kicking foot is driven.
  standing->addForce(kDown * kStandingFoot);
  if (kKickWindow.holds(timeInState))
    pull(*foot, foot->position(), motionTarget->position(), kKick, pullAt->position());
  if (timeInState > kKickOver) nextActionAfter(kQuickWait);
}

bool Demon::reachForGrab() {
  pressFeet(kReachPress);
  jointStrengthControl->apply(*punchL_);
  pull(*palms_[0].body, grabPull_->position(), motionTarget->position(), kGrabPull, grabPull_->position());
  // Tested before the time limit, so a catch in the last step still counts. On false the caller
  // must return at once, as the state may already be the approach again.
  if (claw_->isPiercing()) return true;
  if (timeInState > kReachFor) nextActionAfter(kQuickWait);
  return false;
}

void Demon::grabToLift() {
  if (!reachForGrab()) return;
  armsAnimator->crossFade(kLiftUp, kHoldFade);
  setSubstate(Fight::LiftAndCrush);
}

void Demon::liftAndCrush() {
  pressFeet(kHoldPress);
  setArmsNormalStrength();
  const Ref<RigidBody>& held = claw_->getPiercedRigidBody();
  if (claw_->isPiercing() && held) {
    // For a held unit of 40 kg this is 10 x 40 + 200 = 600 N. The part per kilogram grows with the
    // load, and the fixed part is what speeds a light one upwards.
    held->addForce(kUp * (kLiftPerKg * claw_->getPiercedAnimalMass() + kLift));
  } else {
    nextActionAfter(kQuickWait);
  }
  if (timeInState <= kCrushAfter) return;
  killInGrip(*claw_, kCrush, object(), grabBegan_);
  nextActionAfter(kQuickWait);
}

void Demon::grabToPin() {
  if (!reachForGrab()) return;
  armsAnimator->crossFade(kHoldDownAndStab, kHoldFade);
  // Timed from the catch. The timers go on even if the pin ends early, so the blade's trigger is
  // still switched off.
  switchLater(Trigger::Bone, kPinnedBladeOn, true);
  switchLater(Trigger::Bone, kPinnedBladeOff, false);
  setSubstate(Fight::PinAndStab);
}

const IAnimal* Demon::pinnedUnit() const {
  if (!claw_->isPiercing()) return nullptr;
  const IAnimal* pinned = claw_->getPiercedAnimalScript().get();
  // A unit without animalInfo counts as not pinned, because pinAndStab() reads the middle of the
  // body from it unchecked.
  return pinned && pinned->animalInfo ? pinned : nullptr;
}

void Demon::pinAndStab() {
  pressFeet(kHoldPress);
  setArmsNormalStrength();
  // Has to follow the restoring above, which would otherwise undo it: the right arm is stiffened
  // for the stab while the left keeps its normal strength.
  jointStrengthControl->apply(*punchR_);
  palms_[0].body->addForce(kDown * kPinDown);
  RigidBody& palm = *palms_[1].body;
  const IAnimal* pinned = pinnedUnit();
  // The right palm rises for 0.6 s and is then pulled at the middle of the pinned body until 0.9
  // s, while the left goes on pressing down.
  if (timeInState < kPinStab.from) {
    palm.addForce(kUp * kRaiseBlade);
  } else if (kPinStab.holds(timeInState) && pinned) {
    pull(palm, bonePull_->position(), pinned->animalInfo->getBodyMidPointObjectSafe().position(), kBladePull,
         bonePull_->position());
  }
  // Only a blade in the unit that the claw pins goes home.
  if (pinned && bonePiercer_->isPiercing() && bonePiercer_->getPiercedAnimalScript().get() == pinned) {
    // The damage falls only once, since the claw lets go and the state is left in this same step.
    // A multiplier of 1.5 makes 800 into 1200.
    const Ref<IAnimal> victim = claw_->getPiercedAnimalScript();
    victim->damageProcessorScript->processDamage(kPinnedStab * damageMultiplier, gameRandom().below(0, 10001), *this);
    burstBlood(victim->damageProcessorScript->bloodType, bonePull_->position(), object(), 1);
    claw_->stopPiercing();
    return nextActionAfter(kQuickWait);
  }
  // Ends the hold after 2 s without a hit, or as soon as the claw has slipped.
  if (timeInState > kPinFor || !claw_->isPiercing()) {
    claw_->stopPiercing();
    nextActionAfter(kQuickWait);
  }
}

void Demon::jumpPunch() {
  RigidBody& palm = *palms_[1].body;
  if (timeInState < kJumpRise) {
    palm.addForce(kUp * kRaiseBlade);
  } else {
    pressFeet(kHoldPress);
    // Drives the palm down with 12000 N from 1 to 1.25 s and with 2000 N until the end at 2 s. No
    // force here needs a target, so the punch can finish after the enemy is lost.
    palm.addForceAtPosition(kDown * (timeInState < kSlamUntil ? kSlam : kSlamAfter), bonePull_->position());
  }
  if (timeInState > kLongOver) nextActionAfter(kLongWait);
}

void Demon::roundHouseKick() {
  if (timeInState < kCrouchUntil) {
    mainRigidBody->addForce(kDown * kCrouch);
    pressFeet(kReachPress);
  } else if (timeInState < kSpinUntil) {
    // The half second of spin is blind to the target; only from 0.8 s on does he steer.
    mainRigidBody->addTorque(kUp * kSpin);
  } else {
    direction(kSpinSteer);
  }
  if (timeInState > kLongOver) nextActionAfter(kLongWait);
}

void Demon::jab(const Ref<RigidBody>& palm, const Ref<Object>& pullFrom, float turn) {
  pressFeet(kHoldPress);
  if (timeInState < kWindUpUntil) {
    // The wind-up turns the body one way and the blow turns it back. The left jab passes a
    // negative turn, which mirrors the right one.
    mainRigidBody->addTorque(kUp * turn);
  } else if (kJabWindow.holds(timeInState)) {
    balancing(kJabBrace);
    mainRigidBody->addTorque(kUp * -turn);
    pull(*palm, pullFrom->position(), motionTarget->position(), kJab, palm->position());
  }
  if (timeInState > kKickOver) nextActionAfter(kQuickWait);
}

void Demon::boneStab() {
  pressFeet(kReachPress);
  // The blade is drawn to the target from 0.7 s, when its trigger goes on, until the stab ends at
  // 1.2 s.
  if (timeInState > kStabAfter)
    pull(*palms_[1].body, bonePull_->position(), motionTarget->position(), kBladePull, bonePull_->position());
  if (timeInState > kKickOver) nextActionAfter(kQuickWait);
}

void Demon::powerfulPunch() {
  if (timeInState < kHaymakerWindUp) {
    mainRigidBody->addTorque(kUp * kJabTurn);
  } else {
    pressFeet(kHaymakerPress);
    balancing(kJabBrace);
    direction(kHaymakerSteer);
  }
  // Without an enemy there is no middle to swing at.
  if (kHaymakerWindow.holds(timeInState) && hasEnemy()) {
    RigidBody& palm = *palms_[1].body;
    // Aims at the middle of the enemy's body and not at motionTarget, as the other blows do.
    pull(palm, palms_[1].pull->position(), enemySearcher->getClosestEnemyMidPointPosition(), kHaymaker,
         palm.position());
  }
  if (timeInState > kHaymakerOver) nextActionAfter(kPunchWait);
}

// Pieces of the moves

void Demon::pressFeet(float force) const {
  for (const Limb& foot : feet_) foot.body->addForce(kDown * force);
}

void Demon::pull(RigidBody& body, const Vec3& from, const Vec3& target, float force, const Vec3& at) {
  // The direction is normalized, so the force is the same at any distance. It may act at another
  // point than the one it is measured from, and off the body's centre it also turns the limb.
  body.addForceAtPosition(normalized(target - from) * force, at);
}

void Demon::onDeath() {
  // The claw and the blade let go before their objects are destroyed, so that whatever they hold
  // is released first.
  claw_->stopPiercing();
  destroy(claw_->object());
  bonePiercer_->stopPiercing();
  destroy(bonePiercer_->object());
  for (const Ref<Collider>& trigger : triggers_) {
    // Death can come in the middle of an attack, with triggers on and flames burning, so both are
    // ended here.
    if (trigger) trigger->setEnabled(false);
  }
  for (const Ref<ParticleSystem>& fire : flames_) {
    if (fire) fire->stop();
  }
}

}  // namespace tussle
