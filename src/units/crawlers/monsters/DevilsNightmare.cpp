/*
 * Runs the fight as two nested state machines: the substate names the move, and attackState the
 * step within it. Approach leads to the ground punch at range or to a melee move chosen by the
 * enemy's mass, and each move finds its way back to Approach, a single reach passing through Fling
 * when its claw catches. Moves are timed by timeInState and steered by whether a claw is piercing:
 * a catch carries the move on, and a reach that runs out of time is broken off. Forces on the
 * palms and torque on the main body drive the blows on top of the arm clips.
 */
#include "units/crawlers/monsters/DevilsNightmare.h"

#include "engine/physics/Joint.h"
#include "engine/render/effects/ParticlePresets.h"
#include "shell/Util.h"
#include "units/crawlers/monsters/WaveSpikes.h"
#include "units/framework/damage/IDamageTakerProcessor.h"
#include "units/framework/holds/ClawHook.h"
#include "units/framework/kit/Rig.h"
#include "units/framework/moves/TimedStrike.h"
#include "weapons/hand/HandWeapons.h"

namespace tussle {
namespace {

constexpr float kFade = GenericAnimal::kFade;
constexpr float kHeadFade = 0.5f;
constexpr float kRunRate = 1.4f;
constexpr Balancing kMovingBalance = Balancing::even(14000, 10);
constexpr Steering kRunSteering{6000, 10};

constexpr UnitTraits kTraits{
    .vitals = {.health = 3200},
    .offGroundHeight = 10,
    .orderSpacing = 2,
    .mainTurnLimit = 50,
    .chestTurnLimit = 50,
    .fallDamageDivisor = 1000,
    .locomotion = {.tilt = GenericAnimal::kTilt,
                   .idle = {.balance = Balancing::even(14000, 7)},
                   .walk = {.balance = kMovingBalance, .steer = {4000, 7}},
                   .run = {.balance = kMovingBalance, .steer = kRunSteering, .drive = {2000, 1000, 4.5f}},
                   .recovery = {.force = 8000, .speed = 7, .delay = GetUpDelay{.wait = {1.5f, 2}}}},
    .stances = GenericAnimal::kStances,
    .idling = {.fade = kFade, .glances = {{20000, 30000}, kHeadFade}},
    .search = GenericAnimal::wander({6, 9}, 0.5f),
    .orders = GenericAnimal::orders(kRunRate, 5, 0.5f, kHeadFade),
    .voice = {.idle = {"devilsNightmare_idle", {8, 14}}, .attack = {"devilsNightmare_attack", {3, 5}}},
};

// Metres to the target: the spike wave's range, open at both ends, and the reach of the melee moves.
constexpr float kWaveFrom = 3;
constexpr float kWaveTo = 16;
constexpr RandomRange kBetweenWaves{22, 25};
constexpr float kMeleeWithin = 4;

constexpr float kMoveFade = 0.2f;
constexpr float kQuickFade = 0.1f;
constexpr float kLetGoFade = 0.4f;
constexpr float kFootPress = 4000;
constexpr float kHardFootPress = 10000;
constexpr float kThrowPull = 80000;
/// Of a throw's pull, back on the upper arm.
constexpr float kUpperArmRecoil = -0.7f;

constexpr std::string_view kPunchDown = "ArmsPunchDown";
constexpr std::string_view kReachL = "ArmsReachL";
constexpr std::string_view kPunchR = "ArmsPunchR";
constexpr std::string_view kDoublePiercing = "ArmsDoublePiercing";
constexpr std::string_view kReadyToThrow = "ArmsReadyToThrow";
// Indexed by Side, so the left clip has to come first, here and in the two arrays below.
constexpr std::array<std::string_view, 2> kThrows1{"ArmLThrow1", "ArmRThrow1"};
constexpr std::array<std::string_view, 2> kThrows2{"ArmLThrow2", "ArmRThrow2"};
constexpr std::array<std::string_view, 2> kSwings{"ArmsSwingL", "ArmsSwingR"};
constexpr std::string_view kPalmFist = "PalmFist";
constexpr std::string_view kPalmIdle = "PalmIdle";

// Matched by index with kPunchProfiles and with Arm::joints: the upper arm takes punch1, the lower
// arm punch2 and the hand punch3.
constexpr std::array<std::string_view, 3> kArmBodies{"upperArm", "lowerArm", "hand"};
constexpr std::array<std::string_view, 3> kPunchProfiles{"punch1", "punch2", "punch3"};

// The values of `attackState` within each move.
constexpr int kBegin = 1;
// The steps start at 2 because 1 is kBegin in every move. A `default` branch in a move's switch
// stands for its recovery step.
enum GroundPunchStep { kFistsDown = 2 };
enum ReachStep { kReachingRight = 2, kReachingLeft };
enum FlingStep { kHurling = 2, kRecoveringFromFling };
enum FirePunchStep { kSpearingOnLeft = 2, kPunching };
enum DoubleClawStep { kSpearingOnBoth = 2, kSpinning, kRecoveringFromSpin };
enum SwingStep { kSwingingRight = 2, kSwingingLeft, kRecoveringFromSwing };

/// What the burning fist deals at a touch, before the multiplier, and how long each flare of its flame lasts.
constexpr float kPunchDamage = 250;
constexpr float kFlareFor = 0.4f;

}  // namespace

DevilsNightmare::DevilsNightmare() : GenericAnimal(kTraits) {}

void DevilsNightmare::link(Rig& rig) {
  GenericAnimal::link(rig);
  feet = {rig.body("footL"), rig.body("footR")};
  for (const Side side : {kLeft, kRight}) {
    const std::string suffix = kSideEndings[side];
    Arm& arm = arms_[side];
    arm.upperArm = rig.body("upperArm" + suffix);
    arm.palm = rig.body("hand" + suffix);
    arm.pullPos1 = rig.object("reachPos" + suffix);
    arm.pullRef1 = rig.object("reachRef" + suffix);
    arm.pullPos2 = rig.object("throwPos" + suffix);
    arm.piercer = rig.get<ClawHook>("piercer" + suffix);
    for (std::size_t joint = 0; joint < kArmBodies.size(); ++joint)
      arm.joints[joint] = rig.joint(std::string(kArmBodies[joint]) + suffix);
  }
  // Only addresses are kept, so the rig's profiles have to stay alive as long as this animal uses
  // them.
  for (std::size_t level = 0; level < kPunchProfiles.size(); ++level)
    armPunchStrengths_[level] = &rig.driveProfile(kPunchProfiles[level]);
  waveSpikesCreator =
      rig.object("spikesCreator").add<WaveSpikesCreator>(*this, rig.object("handL"), rig.object("handR"));
  powerfulPuncher = rig.object("powerfulPuncher");
  auto& puncher = powerfulPuncher->add<KickSoundAndInflicter>();
  puncher.animalScript = this;
  puncher.rigBody = arms_[kRight].palm;
  puncher.hitDamage = kPunchDamage;
  puncher.punchSound = sound("punch_heavy");
  flame = rig.object("handR").add<ParticleSystem>(particles::fire(), ParticleSystem::Start::WhenPlayed);
  palmRAnimator = rig.animator("palmR");
  rig.requireStates("arms", {kPunchDown, kReachL, kPunchR, kDoublePiercing, kReadyToThrow});
  rig.requireStates("arms", kThrows1);
  rig.requireStates("arms", kThrows2);
  rig.requireStates("arms", kSwings);
  rig.requireStates("palmR", {kPalmFist, kPalmIdle});
}

void DevilsNightmare::processFightState() {
  if (!trackEnemy()) {
    // The enemy can be lost in the middle of any move, so what a move may have left behind is
    // undone here: the closed fist, the live claws and the changed joint drives.
    palmRAnimator->crossFade(kPalmIdle, kLetGoFade);
    for (const Side side : {kLeft, kRight}) release(side);
    setJointNormalStrength();
    return leaveFight();
  }
  // Clears the drives that the last step asked for. A move that needs strong or loose joints must
  // therefore set them again on every step, not just once at its start.
  setJointNormalStrength();
  switch (subStateAs<Fight>()) {
    case Fight::Approach: approach(); break;
    case Fight::GroundPunch: groundPunch(); break;
    case Fight::SingleClawReach: singleClawReach(); break;
    case Fight::Fling: fling(); break;
    case Fight::FirePunch: firePunch(); break;
    case Fight::DoubleClawThrow: doubleClawThrow(); break;
    case Fight::ClawSwing: clawSwing(); break;
  }
}

void DevilsNightmare::approach() {
  runInit(kFade, kRunRate);
  // The wave is tested before the melee, so it wins where the two ranges overlap, between 3 and 4
  // m. At 3.5 m with the wave's wait still running, the second branch picks a melee move instead.
  if (distanceToTarget > kWaveFrom && distanceToTarget < kWaveTo && now() > nextTimeCanSendSpikesWave) {
    // Drawn as the punch begins, so the 22 to 25 s include the two seconds that the punch itself
    // takes.
    nextTimeCanSendSpikesWave = now() + kBetweenWaves.draw();
    setSubstate(Fight::GroundPunch);
  } else if (distanceToTarget < kMeleeWithin) {
    chooseMeleeMove();
  }
}

/// The moves from the fire punch on are for the heavier; the last of them, the swing, only for the heaviest.
void DevilsNightmare::chooseMeleeMove() {
  const float mass = enemySearcher->getEnemy().getAnimalMass();
  // The limits belong to the lighter class: exactly 50 kg is still light, and exactly 250 kg is
  // still middle weight.
  if (mass <= kLightUpTo) return setSubstate(Fight::SingleClawReach);
  const Fight last = mass > kMiddleUpTo ? Fight::ClawSwing : Fight::DoubleClawThrow;
  // The upper bound is one past the last move allowed. For 100 kg the draw is between 5 and 6,
  // FirePunch and DoubleClawThrow; for 300 kg it also takes in 7, ClawSwing. This relies on the
  // three standing in a row in Fight, so a value put between them would join the draw.
  setSubstate(static_cast<Fight>(gameRandom().below(static_cast<int>(Fight::FirePunch), static_cast<int>(last) + 1)));
}

/// Both fists down into the ground, which arms the wave until they land.
void DevilsNightmare::groundPunch() {
  constexpr float kPalmsPressedFrom = 1;
  constexpr float kPalmPress = 1000;
  constexpr float kDuration = 2;
  setJointStrongStrength();
  if (attackState == kBegin) {
    idleInit(kFade);
    waveSpikesCreator->activate(enemySearcher->getClosestDamagePoint());
    // Played directly, so that the stance still counts as idle.
    armsAnimator->crossFade(kPunchDown, kFade);
    // The opening step returns before the clock is moved on, so the times below count from the
    // step after it.
    return toStep(kFistsDown);
  }
  steer();
  pressFeetDown(kFootPress);
  timeInState += deltaTime();
  // During the second half of the move the palms are pushed down as well, on top of what the clip
  // does.
  if (timeInState > kPalmsPressedFrom) {
    for (const Arm& arm : arms_) arm.palm->addForce(kDown * kPalmPress);
  }
  if (timeInState > kDuration) setSubstate(Fight::Approach);
}

/// With the claw nearer the target.
void DevilsNightmare::singleClawReach() {
  if (attackState == kBegin) {
    const Vec3 target = motionTarget->position();
    // A strict comparison, so at equal distances the left claw is used.
    const bool leftIsFarther =
        length(target - arms_[kLeft].palm->position()) > length(target - arms_[kRight].palm->position());
    const Side side = leftIsFarther ? kRight : kLeft;
    clawOn(side);
    // The side is stored as the step, so the same claw goes on reaching even if the target moves
    // nearer to the other one.
    return toStep(side == kRight ? kReachingRight : kReachingLeft);
  }
  reachWith(attackState == kReachingRight ? kRight : kLeft);
}

void DevilsNightmare::reachWith(Side side) {
  constexpr float kLooseUntil = 0.6f;
  constexpr float kReachForce = 8000;
  constexpr float kGivesUpAfter = 1;
  setJointNormalStrength();
  timeInState += deltaTime();
  if (timeInState < kLooseUntil) {
    // Comes after the normal drives and changes one arm only. Once this is no longer called, from
    // 0.6 s on, that arm is back at its normal drives, while its claw stays live until 1 s and can
    // still catch.
    setArmPunchStrength(side);
    reach(side, kReachForce);
  }
  if (timeInState > kGivesUpAfter) {
    clawOff(side);
    setSubstate(Fight::Approach);
  }
  // Asked after the timeout and not as its alternative, so a claw that still holds something at
  // that moment goes on to Fling.
  if (isPiercing(side)) setSubstate(Fight::Fling);
}

void DevilsNightmare::fling() {
  constexpr float kThrowAfter = 0.8f;
  constexpr float kRecoverFor = 0.4f;
  switch (attackState) {
    case kBegin: {
      idleInit(kFade);
      const auto& throws = gameRandom().range(0, 1) > 0.5f ? kThrows1 : kThrows2;
      // The style is an even draw, the arm is not: it is the one whose claw holds the enemy. A
      // catch on the right gives index 1, so ArmRThrow1 or ArmRThrow2.
      armsAnimatorPlay(throws[isPiercing(kLeft) ? kLeft : kRight], kMoveFade);
      return toStep(kHurling);
    }
    case kHurling:
      standFirm(kFootPress);
      if (timeInState > kThrowAfter) {
        for (const Side side : {kLeft, kRight}) {
          // The damage has to come before the release, because victimTakes finds its victim
          // through the pierce that release ends. Going over both sides is harmless to the empty
          // claw, which deals nothing.
          victimTakes(side, kFlingDamage);
          release(side);
        }
        toStep(kRecoveringFromFling);
      }
      return;
    default: recover(kRecoverFor);
  }
}

/// Holds the enemy on the left claw and drives the burning right fist into it.
void DevilsNightmare::firePunch() {
  if (attackState == kBegin) {
    idleInit(kFade);
    armsAnimatorPlay(kReachL, kQuickFade);
    clawOn(kLeft);
    return toStep(kSpearingOnLeft);
  }
  standFirm(kHardFootPress);
  if (attackState == kSpearingOnLeft) return spearOnLeftClaw();
  punchWithFire();
}

void DevilsNightmare::spearOnLeftClaw() {
  constexpr StrikeWindow kReach{0.2f, 0.6f};
  constexpr float kReachForce = 12000;
  constexpr float kReachFor = 0.8f;
  // The claw is live from the start of the move, but the arm is pulled only between 0.2 and 0.6 s.
  // It then has until 0.8 s to have caught something, or the move is given up.
  if (kReach.holds(timeInState)) {
    setArmPunchStrength(kLeft);
    reach(kLeft, kReachForce);
  }
  if (timeInState > kReachFor) {
    release(kLeft);
    setSubstate(Fight::Approach);
  }
  if (isPiercing(kLeft)) {
    armsAnimatorPlay(kPunchR, kQuickFade);
    palmRAnimator->crossFade(kPalmFist, kFade);
    // Once lit, the fist stays live.
    powerfulPuncher->setActive(true);
    toStep(kPunching);
  }
}

void DevilsNightmare::punchWithFire() {
  constexpr float kBurnsFrom = 0.5f;
  constexpr StrikeWindow kAim{0.5f, 0.6f};
  constexpr StrikeWindow kPunch{0.5f, 1};
  constexpr float kLetGoAfter = 0.6f;
  constexpr float kDuration = 1.2f;
  if (timeInState > kBurnsFrom) burn();
  // The aim follows the target only until 0.6 s, while the pull lasts until 1 s along the last
  // direction stored. Aiming must come first: pullThrow uses arm.force as it stands, which would
  // otherwise be zero or left over from an earlier throw.
  if (kAim.holds(timeInState)) aimThrow(kRight, kThrowPull);
  if (kPunch.holds(timeInState)) pullThrow(kRight);
  // Lets go while the right arm is still being pulled, so the enemy is no longer held for the rest
  // of the punch.
  if (timeInState > kLetGoAfter && isPiercing(kLeft)) release(kLeft);
  if (timeInState > kDuration) {
    palmRAnimator->crossFade(kPalmIdle, kFade);
    setSubstate(Fight::Approach);
  }
}

void DevilsNightmare::burn() {
  // Called on every step of the punch after 0.5 s. Without this test the sound and the timer that
  // stops the flame would start anew each time; with it, a flare runs its course before the next
  // is lit.
  if (!flame || flame->isPlaying()) return;
  flame->play();
  Util::playOneOf(fireSounds, arms_[kRight].palm->position(), 1, 0.8f, "ScourgeFire", 0.1f);
  // The callback holds its own reference and tests it, as the flame may be gone by the time it
  // runs.
  after(seconds(kFlareFor), [fire = flame] {
    if (fire) fire->stop();
  });
}

/// Spears the enemy on both claws and spins round to hurl it away.
void DevilsNightmare::doubleClawThrow() {
  constexpr float kRecoverFor = 0.5f;
  switch (attackState) {
    case kBegin:
      idleInit(kFade);
      armsAnimatorPlay(kDoublePiercing, kMoveFade);
      clawOn(kLeft);
      clawOn(kRight);
      return toStep(kSpearingOnBoth);
    case kSpearingOnBoth: return spearOnBothClaws();
    case kSpinning: return spinToThrow();
    default:
      // Balanced but not steered, so the body does not turn back to its enemy until the approach.
      balancing(kMovingBalance);
      pressFeetDown(kHardFootPress);
      recover(kRecoverFor);
  }
}

void DevilsNightmare::spearOnBothClaws() {
  constexpr StrikeWindow kAim{0.5f, 0.6f};
  constexpr StrikeWindow kPull{0.5f, 0.9f};
  constexpr float kReachFor = 1.2f;
  standFirm(kHardFootPress);
  for (const Side side : {kLeft, kRight}) {
    if (kAim.holds(timeInState)) aimThrow(side, kThrowPull);
    if (kPull.holds(timeInState)) {
      // standFirm has just set the strong drives, so the arm's own profiles have to be applied
      // after it to have any effect.
      setArmPunchStrength(side);
      pullThrow(side);
    }
  }
  if (timeInState > kReachFor) {
    release(kLeft);
    release(kRight);
    setSubstate(Fight::Approach);
  }
  // One claw is enough to go on; the spin then runs with the other one empty.
  if (isPiercing(kLeft) || isPiercing(kRight)) {
    armsAnimatorPlay(kReadyToThrow, kMoveFade);
    // Drawn once, before the spin. Drawn inside spinToThrow it could change sign from step to
    // step, and the torques would cancel out.
    throwDir = Util::negOrPos();
    toStep(kSpinning);
  }
}

/// Turns one way or the other, at random, and lets go of what the claws hold.
void DevilsNightmare::spinToThrow() {
  constexpr float kSpinFrom = 0.4f;
  constexpr float kSpinTorque = 150000;
  constexpr float kThrowAfter = 0.9f;
  // turnFirm and not standFirm, because steering towards the enemy would work against the spin's
  // torque.
  turnFirm();
  if (timeInState > kSpinFrom) mainRigidBody->addTorque(kUp * (throwDir * kSpinTorque));
  if (timeInState > kThrowAfter) {
    for (const Side side : {kLeft, kRight}) {
      // Counted for each claw: a victim held on both takes 80 twice, 160 before the multiplier, if
      // the first blow leaves it alive.
      victimTakes(side, kSpinThrowDamage);
      if (isPiercing(side)) release(side);
    }
    toStep(kRecoveringFromSpin);
  }
}

void DevilsNightmare::clawSwing() {
  constexpr float kWindUpTorque = 40000;
  constexpr float kRecoverFor = 0.6f;
  switch (attackState) {
    case kBegin: {
      idleInit(kFade);
      const Side side = gameRandom().range(0, 1) > 0.5f ? kRight : kLeft;
      armsAnimatorPlay(kSwings[side], kMoveFade);
      clawOn(side);
      return toStep(side == kRight ? kSwingingRight : kSwingingLeft);
    }
    // The sign of the torque carries the direction. The right claw winds up with +40000 and sweeps
    // with -150000, and the left does the reverse.
    case kSwingingRight: return swing(kRight, kWindUpTorque);
    case kSwingingLeft: return swing(kLeft, -kWindUpTorque);
    default: direction(kRunSteering); recover(kRecoverFor);
  }
}

/// Winds up turning one way, with torque `turn`, then sweeps the claw through the enemy turning back.
void DevilsNightmare::swing(Side side, float turn) {
  constexpr float kWindUpUntil = 0.4f;
  constexpr StrikeWindow kSweep{0.4f, 0.9f};
  constexpr float kReachForce = 20000;
  constexpr float kSweepTorque = 150000;
  constexpr float kDuration = 1.5f;
  turnFirm();
  if (timeInState < kWindUpUntil) {
    mainRigidBody->addTorque(kUp * turn);
  } else if (kSweep.holds(timeInState)) {
    reach(side, kReachForce);
    mainRigidBody->addTorque(kUp * (turn > 0 ? -kSweepTorque : kSweepTorque));
  }
  // The sweep's torque ends at 0.9 s, but the claw keeps hold until 1.5 s, and only then is the
  // damage dealt. A claw that caught nothing goes through the same recovery.
  if (timeInState > kDuration) {
    victimTakes(side, kSwingDamage);
    release(side);
    toStep(kRecoveringFromSwing);
  }
}

// Pieces of the moves

void DevilsNightmare::steer() {
  balancing(kMovingBalance);
  direction(kRunSteering);
}

void DevilsNightmare::setArmPunchStrength(Side side) {
  const Arm& arm = arms_[side];
  // Each joint has a profile of its own, so they are applied one at a time, through a span of one
  // element.
  for (std::size_t joint = 0; joint < arm.joints.size(); ++joint)
    jointStrengthControl->apply(*armPunchStrengths_[joint], std::span(&arm.joints[joint], 1));
}

void DevilsNightmare::reach(Side side, float force) {
  const Arm& arm = arms_[side];
  // Normalised before it is scaled, so the pull is as strong on a distant target as on a near one.
  arm.palm->addForceAtPosition(normalized(motionTarget->position() - arm.pullRef1->position()) * force,
                               arm.pullPos1->position());
}

void DevilsNightmare::aimThrow(Side side, float force) {
  Arm& arm = arms_[side];
  arm.force = normalized(motionTarget->position() - arm.pullPos2->position()) * force;
}

void DevilsNightmare::pullThrow(Side side) {
  const Arm& arm = arms_[side];
  arm.palm->addForceAtPosition(arm.force, arm.pullPos2->position());
  // Pushes the upper arm back against the palm's pull: with 80000 on the palm it takes 56000 the
  // other way, which leaves 24000 of net force on the body as a whole.
  arm.upperArm->addForce(arm.force * kUpperArmRecoil);
}

void DevilsNightmare::clawOn(Side side) {
  arms_[side].piercer->object().setActive(true);
}

void DevilsNightmare::clawOff(Side side) {
  arms_[side].piercer->object().setActive(false);
}

// Both halves matter: switching the claw off keeps it from catching again, and stopPiercing ends
// the hold it has. It is also called on claws that hold nothing.
void DevilsNightmare::release(Side side) {
  clawOff(side);
  arms_[side].piercer->stopPiercing();
}

bool DevilsNightmare::isPiercing(Side side) const {
  return arms_[side].piercer->isPiercing();
}

void DevilsNightmare::victimTakes(Side side, float damage) {
  if (!isPiercing(side)) return;
  const Ref<IAnimal>& victim = arms_[side].piercer->getPiercedAnimalScript();
  if (victim && victim->isAlive())
    victim->damageProcessorScript->processDamageExtra(damage * damageMultiplier, getTeam());
}

void DevilsNightmare::standFirm(float footPress) {
  steer();
  pressFeetDown(footPress);
  setJointStrongStrength();
  // This and turnFirm move the clock on themselves, so a move that calls either must not add
  // deltaTime as well, or it would run at double speed. groundPunch and reachWith call neither and
  // keep their own count.
  timeInState += deltaTime();
}

void DevilsNightmare::turnFirm() {
  balancing(kMovingBalance);
  setJointStrongStrength();
  timeInState += deltaTime();
}

void DevilsNightmare::recover(float duration) {
  setJointNormalStrength();
  if (hasLasted(duration)) setSubstate(Fight::Approach);
}

void DevilsNightmare::onDeath() {
  for (const Side side : {kLeft, kRight}) {
    // The hold is ended before the claw's object is destroyed, so that the victim does not stay
    // pierced by a claw that is gone.
    release(side);
    destroy(arms_[side].piercer->object());
  }
  if (flame) flame->stop();
  // Spikes already out of the ground live on; those still to come never rise.
  destroy(waveSpikesCreator->object());
  destroy(*powerfulPuncher);
}

}  // namespace tussle
