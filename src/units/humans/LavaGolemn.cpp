/*
 * Runs the fight of a giant that rolls at its enemy as a ball, punches it up close or catches it
 * in a burning hold, and that bursts apart after death. processFightState tracks the enemy and
 * passes control to one handler for the current sub-state; the longer moves also step through the
 * phases Begin, Acting and Holding. Punches and the smother's reach share `striker_`, which has to
 * be ended when a move is cut short. The hold and the roll both measure their time in
 * `timeInState`, which each resets as it starts.
 */
#include "units/humans/LavaGolemn.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/render/effects/ParticlePresets.h"
#include "shell/Util.h"
#include "units/framework/damage/IDamageTakerProcessor.h"
#include "units/framework/families/HumanTraits.h"
#include "units/framework/holds/ClawHook.h"
#include "units/framework/kit/Rig.h"
#include "units/framework/targeting/IAnimalInfo.h"
#include "units/framework/weapons/IWeapon.h"
#include "weapons/explosives/MineExplosion.h"
#include "weapons/mounted/LavaGolemRoller.h"

namespace tussle {
namespace {

constexpr UnitTraits kTraits = humanTraits(humans::kLavaGolemn);

// The order counts: a punch's index picks its state here and its fist in punch().
constexpr std::array<std::string_view, 5> kPunches{"ArmsPunch1", "ArmsPunch2", "ArmsPunch3", "ArmsPunch4",
                                                   "ArmsPunch5"};
constexpr std::string_view kSmotherPrepare = "ArmsSmotherPrepare";
constexpr std::string_view kSmothering = "ArmsSmother";

// Metres to the target.
constexpr float kCurlWithin = 9;
constexpr float kCloseWithin = 5;
constexpr float kStrikeWithin = 3;
// Larger than kCloseWithin, so that an enemy near the border does not keep switching the stance:
// at 5.5 m the golem stays in close range if it is there already, but does not yet enter it from
// the approach.
constexpr float kRunUpBeyond = 6;
// An angle, unlike the distances above it: isFacingTheEnemy compares it with the angle between the
// golem's heading and the direction to its target.
constexpr float kFacingWithin = 10;

constexpr float kRunSpeed = 2.5f;
constexpr float kCloseRunSpeed = 4;
constexpr float kHeadFade = 0.3f;
constexpr float kBlowFade = 0.2f;
constexpr float kSmotherFade = 0.5f;
constexpr RandomRange kCurlWait{8, 10};
constexpr RandomRange kPunchWait{1.3f, 1.5f};
constexpr RandomRange kSmotherWait{2.5f, 3};
constexpr float kSmotherChance = 0.25f;

constexpr float kFeetDown = 2000;
// The fist is stiffened and pulled from 0.5 to 0.9 s, and the remaining 0.3 s of the 1.2 s let the
// swing run out.
constexpr TimedStrike kPunch{.stiffens = StrikeWindow{0.5f, 0.9f},
                             .pulls = {Pull{{0.5f, 0.9f}, 12000}},
                             .feetDown = kFeetDown,
                             .duration = 1.2f};
constexpr TimedStrike kSmotherReach{.stiffens = StrikeWindow{0.5f, 1.2f},
                                    .pulls = {Pull{{0.5f, 1.2f}, 6000}},
                                    .feetDown = kFeetDown,
                                    .opens = StrikeWindow{0.5f, 1.2f},
                                    .duration = 1.2f};
constexpr float kSmotherHold = 3.5f;
constexpr float kSmotherBlow = 400;

/// The ball: it rolls from this time on, and unrolls at the end.
constexpr float kRollsAfter = 0.3f;
constexpr float kCurlTime = 2;
constexpr Vec3 kRollTorque{100'000, 0, 0};
constexpr Vec3 kRollPressDown{0, -10'000, 0};
constexpr float kRollPush = 2000;

/// At death: the body comes apart and bursts after this long.
constexpr float kBurstAfter = 1;
// The blast spares its owner, so `owner` has to be set on the explosion; link does it, and onDeath
// does it again.
constexpr ExplosionSettings kBurst{.radius = 6,
                                   .maxDamage = 200,
                                   .push = {.maxForce = 8000, .maxForceToMassRatio = 20},
                                   .explosionSound = "explosion_big",
                                   .ignoreOwnerAnimal = true};
/// What parts from the body; the feet stay on the shins and the chest on the hips.
constexpr std::array<std::string_view, 11> kCutJoints{"tibiaL",    "fibulaL",   "tibiaR", "fibulaR",
                                                      "upperArmL", "lowerArmL", "handL",  "upperArmR",
                                                      "lowerArmR", "handR",     "head"};

}  // namespace

LavaGolemn::LavaGolemn() : Humans(kTraits, Build::Giant) {}

void LavaGolemn::link(Rig& rig) {
  Humans::link(rig);
  // Side 1 is the right fist, which the smother and most punches use.
  for (std::size_t side = 0; side < fists_.size(); ++side) {
    const std::string suffix = kSideEndings[side];
    fists_[side] = {rig.body("hand" + suffix), rig.object("fistPull" + suffix), rig.driveProfile("punch" + suffix)};
  }
  striker_.strength = jointStrengthControl;
  striker_.feet = {rig.body("footL"), rig.body("footR")};
  linkSmother(rig);
  linkRoller(rig);
  addHeavyPunchSounds(rig, {"knucklesL", "knucklesR"});
  explosion = addFieryExplosion(chestRigidBody->object(), kBurst);
  explosion->owner = *this;
  // The joints and bodies are gathered now so that onDeath can hand copies of them to a callback
  // that outlives this component.
  for (const std::string_view joint : kCutJoints) cutJoints_.push_back(rig.joint(joint));
  for (RigidBody* body : rig.numberedBodies()) {
    if (body) pieces_.push_back(*body);
  }

  rig.requireStates("arms", kPunches);
  rig.requireStates("arms", {kSmotherPrepare, kSmothering, "ArmsRun2", "ArmsCurl"});
  rig.requireStates("legs", {"LegsRun2", "LegsCurl"});
}

void LavaGolemn::linkSmother(Rig& rig) {
  smotherHooker = rig.get<ClawHook>("smother");
  // Both open only for a move.
  smotherHookerCollider = rig.get<Collider>("smother");
  // The hook starts closed; the `opens` window of kSmotherReach goes with this collider, which
  // limb() passes on as the trigger.
  smotherHookerCollider->setEnabled(false);
  fire = rig.object("smother").add<ParticleSystem>(particles::fire(), ParticleSystem::Start::WhenPlayed);
}

/// The ball that it curls into, which rolls only while it does.
void LavaGolemn::linkRoller(Rig& rig) {
  Object& roller = rig.object("roller");
  auto& rollerScript = roller.add<LavaGolemRoller>();
  rollerScript.animal = this;
  rollerScript.collaider = roller.get<Collider>();
  rollerScript.collaider->setEnabled(false);
  rollerScript.setEnabled(false);
  lavaGolemRoller = rollerScript;
  lavaGolemRollerSparks =
      roller.add<ParticleSystem>(particles::sparks(Color::hex(0xff8020)), ParticleSystem::Start::WhenPlayed);
}

void LavaGolemn::runInit2(float crossPhade, float runSpeed) {
  takeStance(ActivityMode::RUN, {"LegsRun2", "ArmsRun2"}, crossPhade, runSpeed, 1);
}

void LavaGolemn::curlInit(float crossPhade) {
  activityMode = ActivityMode::ATTACK;
  legsAnimatorPlay("LegsCurl", crossPhade);
  armsAnimatorPlay("ArmsCurl", crossPhade);
  // Sets both playback speeds to 1, whatever the stance before left in them.
  legsAnimator->speed = armsAnimator->speed = 1;
}

void LavaGolemn::setArmsNormalStrength() {
  for (const Fist& fist : fists_) jointStrengthControl->restore(fist.strength);
}

bool LavaGolemn::isFacingTheEnemy() const {
  // Height is dropped, so an enemy uphill or downhill can still count as faced.
  const Vec3 toTarget = horizontal(motionTarget->position() - mainRigidBody->position());
  return angleBetween(forwardDirection(), toTarget) < kFacingWithin;
}

// The drive is a pointer into `fists_`, so its elements have to stay in place while a strike uses
// the limb. Without the hook the trigger is an empty reference.
StrikingLimb LavaGolemn::limb(const Fist& fist, bool withHook) const {
  return {.body = fist.body,
          .pullPoint = fist.pullPos,
          .drive = &fist.strength,
          .trigger = withHook ? smotherHookerCollider : Ref<Collider>()};
}

void LavaGolemn::processFightState() {
  const Fight fight = subStateAs<Fight>();
  if (trackEnemy()) {
    voice->processAttackSounds();
  } else {
    // A roll and a hold, once begun, run to their end.
    const bool finishes = fight == Fight::Curl || (fight == Fight::Smother && phase() == Phase::Holding);
    if (!finishes) {
      // The enemy may be lost in the middle of a punch or a reach, so the strike is ended before
      // the fight is left.
      striker_.end();
      setSubstate(Fight::Enter);
      return leaveFight();
    }
  }
  switch (fight) {
    case Fight::Enter: return enter();
    case Fight::Approach: return approach();
    case Fight::CloseRange: return closeRange();
    case Fight::Smother: return smother();
    case Fight::Curl: return curl();
    default: return punch();
  }
}

void LavaGolemn::enter() {
  restHead(kHeadFade);
  setArmsNormalStrength();
  runInit(0.5f, kRunSpeed);
  setSubstate(Fight::Approach);
}

void LavaGolemn::approach() {
  setArmsNormalStrength();
  // The cooldown is tried last, so the wait of 8 to 10 s begins when the enemy is both near and
  // faced, not at a failed attempt.
  if (distanceToTarget < kCurlWithin && isFacingTheEnemy() && nextTimeCanCurl_.tryStart(kCurlWait.draw())) {
    lavaGolemRollerSparks->play();
    lavaGolemRoller->setEnabled(true);
    setSubstate(Fight::Curl);
  }
  // Nearer than this it stays on its feet, though the roller is on and the curl's wait has begun.
  if (distanceToTarget < kCloseWithin) {
    runInit2(0.5f, kCloseRunSpeed);
    setSubstate(Fight::CloseRange);
  }
}

void LavaGolemn::closeRange() {
  setArmsNormalStrength();
  // The wait is tested here but started below, because its length depends on the blow drawn. It
  // counts from the start of the blow: a punch of 1.2 s with a wait of 1.3 to 1.5 s leaves a gap
  // of 0.1 to 0.3 s, while a smother that catches its victim outlasts its wait.
  if (nextTimeCanStrike_.isOver() && distanceToTarget < kStrikeWithin) {
    if (gameRandom().chance(kSmotherChance)) {
      nextTimeCanStrike_.start(kSmotherWait.draw());
      setSubstate(Fight::Smother);
    } else {
      nextTimeCanStrike_.start(kPunchWait.draw());
      // Relies on the five punch sub-states following one another without a gap, as does the index
      // in punch(), which undoes this sum: a draw of 2 gives index 2 there and plays ArmsPunch3.
      setSubstate(static_cast<Fight>(static_cast<int>(Fight::Punch1) + gameRandom().below(0, 5)));
    }
  } else if (distanceToTarget > kRunUpBeyond) {
    setSubstate(Fight::Enter);
  }
}

void LavaGolemn::punch() {
  const int index = subState - static_cast<int>(Fight::Punch1);
  if (phase() == Phase::Begin) {
    armsAnimator->crossFade(kPunches[index], kBlowFade);
    // The first two and the third strike right, left, right; the fourth left; the fifth with both, left first.
    constexpr std::array<int, 5> kStrikingFist{1, 0, 1, 0, 0};
    // The second limb is used by the fifth punch alone; the others pass a span of one.
    const std::array limbs{limb(fists_[kStrikingFist[index]], false), limb(fists_[1], false)};
    striker_.begin(kPunch, std::span(limbs).first(index == 4 ? 2 : 1), *this);
    setPhase(Phase::Acting);
    return;
  }
  if (!striker_.step(motionTarget->position())) setSubstate(Fight::CloseRange);
}

void LavaGolemn::smother() {
  switch (phase()) {
    case Phase::Begin: {
      armsAnimator->crossFade(kSmotherPrepare, kBlowFade);
      const StrikingLimb reach = limb(fists_[1], true);
      striker_.begin(kSmotherReach, std::span(&reach, 1), *this);
      // Kept to tell a catch of this smother from an earlier one when the hold ends.
      smotherBegan_ = now();
      setPhase(Phase::Acting);
      break;
    }
    case Phase::Acting:
      if (!striker_.step(motionTarget->position())) {
        setSubstate(Fight::Enter);
      } else if (smotherHooker->isPiercing()) {
        catchInSmother();
      }
      break;
    case Phase::Holding: holdInSmother(); break;
  }
}

void LavaGolemn::catchInSmother() {
  constexpr float kFireVolume = 0.6f;
  constexpr float kFireBlend = 0.8f;
  constexpr float kSmokeLife = 6;
  striker_.end();
  idleInit(0.3f);
  armsAnimator->crossFade(kSmothering, kSmotherFade);
  // What the hook caught need not be an animal, so the smoke and the sound of flames each test for
  // what they need.
  if (const Ref<IAnimal>& victim = smotherHooker->getPiercedAnimalScript(); victim && victim->animalInfo) {
    Object& target = victim->animalInfo->object();
    Object& smoke = target.addChild("Smoke", {target.position()});
    smoke.add<ParticleSystem>(particles::smoke(Color::hex(0x3a3430)));
    destroyAfter(smoke, kSmokeLife);
  }
  if (const Ref<RigidBody>& body = smotherHooker->getPiercedRigidBody())
    Util::playOneOf(sound("flame_burst"), body->position(), kFireVolume, kFireBlend);
  fire->play();
  timeInState = 0;
  setPhase(Phase::Holding);
}

void LavaGolemn::holdInSmother() {
  timeInState += deltaTime();
  setArmsNormalStrength();
  if (timeInState <= kSmotherHold) return;
  // The blow goes to what this smother caught, if it lives, though the hold may have ended sooner.
  const Ref<IAnimal>& victim = smotherHooker->getPiercedAnimalScript();
  // A victim left over from an earlier smother is passed over: if this one began at 20 s, a hold
  // since 20.8 s counts and one since 12 s does not. With a damage multiplier of 1.5 the blow is
  // 400 * 1.5 = 600.
  if (victim && victim->isAlive() && smotherHooker->heldSince() >= smotherBegan_)
    victim->damageProcessorScript->processDamageExtra(kSmotherBlow * damageMultiplier, getTeam());
  smotherHooker->stopPiercing();
  fire->stop();
  setSubstate(Fight::Enter);
}

void LavaGolemn::curl() {
  if (phase() == Phase::Begin) {
    curlInit(0.3f);
    // The heading is kept from before the roll, because the body's own forward axis turns over
    // with the ball and would push it up and down.
    bodyForward = forwardDirection();
    timeInState = 0;
    setPhase(Phase::Acting);
    return;
  }
  timeInState += deltaTime();
  // The first 0.3 s give the body time to curl up, which leaves about 1.7 s of rolling before
  // kCurlTime ends the move.
  if (timeInState > kRollsAfter) {
    mainRigidBody->addRelativeTorque(kRollTorque);
    mainRigidBody->addForce(kRollPressDown + bodyForward * kRollPush);
  }
  if (timeInState > kCurlTime) setSubstate(Fight::Enter);
}

void LavaGolemn::onDeath() {
  striker_.end();
  // The hook lets go of its victim before its object is destroyed.
  smotherHooker->stopPiercing();
  destroy(smotherHooker->object());
  destroy(lavaGolemRoller->object());
  explosion->owner = *this;  // its team in this battle, which it did not have when it was built
  // This component goes with the unit's mind; the body's processor outlives it.
  damageProcessorScript->after(seconds(kBurstAfter), [joints = cutJoints_, pieces = pieces_, blast = explosion] {
    burstApart(joints, pieces, blast);
  });
}

/// Its joints are cut, every part becomes a loose stone, and its own blast hurls them apart.
void LavaGolemn::burstApart(std::span<const Ref<ConfigurableJoint>> joints, std::span<const Ref<RigidBody>> pieces,
                            const Ref<MineExplosion>& explosion) {
  for (const Ref<ConfigurableJoint>& joint : joints) {
    // A second passes between death and burst, so a joint or body may be gone by now.
    if (joint) destroy(*joint);
  }
  for (const Ref<RigidBody>& piece : pieces) {
    if (!piece) continue;
    makeLooseWeapon(piece->object());
    piece->makeLitter();
  }
  // Set off last, when the joints are cut and the parts can fly separately.
  if (explosion) explosion->setOff();
}

}  // namespace tussle
