#include "units/primates/GhorHammer.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "shell/Util.h"
#include "units/framework/damage/SharpDamageInflicter.h"
#include "units/framework/families/PrimateTraits.h"
#include "units/framework/kit/Rig.h"
#include "units/framework/targeting/EnemySearcher.h"
#include "units/framework/weapons/IWeapon.h"
#include "weapons/common/Throw.h"
#include "weapons/hand/DetachablePieces.h"
#include "weapons/hand/Hammer.h"

namespace tussle {

class HelmetGhorHammer final : public DetachableWeapon {};

namespace {

constexpr Pace kRun{.speed = 3, .fade = 0.2f};

constexpr UnitTraits kTraits = armedApeTraits({.health = 700,
                                               .offGroundHeight = 4,
                                               .chestTurnLimit = 30,
                                               .idleBalance = 1000,
                                               .walkBalance = 1000,
                                               .walkSteer = {400, 5},
                                               .runBalance = 1200,
                                               .runSteer = {600, 7},
                                               .runDrive = {600, 350, 4},
                                               .attackBalance = 1500,
                                               .attackSteer = {600, 7},
                                               .recoveryForce = 4000,
                                               .walk = kApeWalk,
                                               .run = kRun});
constexpr Primates::Frame kFrame{};

constexpr float kFade = 0.2f;
constexpr Stance kAttackStance{"LegsWalk", "ArmsAttackStance"};
constexpr float kAttackWalk = 1.5f;
constexpr std::string_view kOverhead = "ArmsHit1";
constexpr std::string_view kSweep = "ArmsHit3";
constexpr std::string_view kLow = "ArmsHit5";
constexpr std::string_view kThrow = "ArmsThrow";
constexpr std::string_view kReachOut = "ArmsReachOut";

// Metres to the target, level: it chooses within the first; it throws beyond the second, and beyond the third at
// even odds; it strikes within the fourth, and runs again beyond the fifth.
constexpr float kChoosesWithin = 18;
constexpr float kAlwaysThrowsBeyond = 10;
constexpr float kMayThrowBeyond = 4;
constexpr float kThrowOdds = 0.5f;
constexpr float kStrikesWithin = 2.5f;
constexpr float kRunsBeyond = 3.5f;
/// A target this far below the searcher is struck low.
constexpr float kLowBelow = 1.5f;

constexpr float kSteadyTilt = 0.3f;
constexpr Balancing kStrikeBalance = Balancing::even(3000, 10);
constexpr Steering kStrikeSteer{3000, 10};
constexpr float kSwingPause = 1.1f;
constexpr float kFirstSwingAfterThrow = 0.5f;
/// It holds its fist out for the hammer once the hammer is this near and it has waited this long.
constexpr float kReachesOutWithin = 15;
constexpr float kReachesOutAfter = 1;

/// Of the editor's speed, above which the main body is slowed by a drag: the heavy hammer would fling it about.
constexpr float kFastestRun = 6;
constexpr float kBrakingDrag = 5;
/// A drag that something else has set, which the limiter leaves alone.
constexpr float kHeldDrag = 100;

constexpr float kHammerDamage = 400;
constexpr float kHelmetMass = 4;
constexpr float kThrowVolume = 1;
constexpr float kSpacialBlend = 0.5f;

// The hammer once it has dropped.
constexpr float kDroppedMass = 150;
constexpr float kDroppedDrag = 0.1f;
constexpr float kDroppedAngularDrag = 0.05f;

Sound throwSound() {
  static const Sound sound = tussle::sound("whoosh_heavy");
  return sound;
}

}  // namespace

GhorHammer::GhorHammer() : Primates(kTraits, kFrame) {}

void GhorHammer::link(Rig& rig) {
  Primates::link(rig);
  hammer_ = rig.body("hammer");
  Object& hammer = hammer_->object();
  hammer.get<Collider>().setEnabled(false);
  linkHammerBlows(rig);
  linkHammerThrow(rig);
  helmet_ = addDetachable<HelmetGhorHammer>(rig.object("helmet"), kHelmetMass, rig.get<Collider>("helmetBody"));
  rig.requireStance(kAttackStance);
  rig.requireStates("arms", {kOverhead, kSweep, kLow, kThrow, kReachOut});
}

/// Its head and its swing hurt as one blade; its guard makes it bounce off the ground in flight.
void GhorHammer::linkHammerBlows(Rig& rig) {
  auto& edges = rig.object("hammerHit").add<SharpDamageInflicterMaster>();
  edges.animalScript = this;
  edges.swordRigidBody = rig.body("fistR");
  edges.fleshHit = sound("punch_heavy");
  edges.metalHit = sound("hit_metal_heavy");
  for (const std::string_view trigger : {"hammerHit", "hammerSwing"}) {
    auto& edge = rig.object(trigger).add<SharpDamageInflicter>();
    edge.sharpDamageInflicterMaster = edges;
    edge.damage = kHammerDamage;
  }
  rig.object("hammerGuard").add<HammerProtector>().colliderObject = rig.object("hammerGround");
}

/// Its weight in the fist, and its throw, call back and catch.
void GhorHammer::linkHammerThrow(Rig& rig) {
  Object& hammer = hammer_->object();
  auto& weight = hammer.addChild("HammerWeight").add<HammerMassScript>();
  weight.hammerRigidbody = hammer_;
  weight.animalMainRigidBody = rig.mainBody();
  Object& grip = rig.object("fistR").addChild("HammerGrip");
  grip.setPose(hammer.pose());
  throw_ = hammer.addChild("HammerThrow").add<HammerThrowScript>();
  throw_->hammerConn = grip;
  throw_->hammerScript = rig.object("hammerHit");
  throw_->hammerRigidBody = hammer_;
  throw_->hammerMassScript = weight;
  throw_->hammerConnJoint = rig.joint("hammer");
}

void GhorHammer::fight(int move) {
  setJointAttackStrength();
  switch (static_cast<Fight>(move)) {
    case Fight::Enter:
      runInit(kRun.fade, kRun.speed);
      restHead(kFade);
      setSubstate(Fight::Choose);
      break;
    case Fight::Choose: choose(); break;
    case Fight::RunIn:
      if (distanceToTarget >= kStrikesWithin) break;
      attackInit();
      setSubstate(Fight::Strike);
      break;
    case Fight::Strike: strike(); break;
    case Fight::WindUp:
      Util::playOneOf(throwSound(), mainRigidBody->position(), kThrowVolume, kSpacialBlend);
      armsAnimator->play(kThrow);
      setSubstate(Fight::Release);
      break;
    case Fight::Release: release(); break;
    case Fight::HammerOut: waitForHammer(); break;
    case Fight::Catch:
      overrideMotionTarget(hammer_->position());
      if (!throw_->isHammerThrown()) setSubstate(Fight::Enter);
      break;
  }
}

void GhorHammer::choose() {
  if (distanceToTarget >= kChoosesWithin) return;
  const float odds = gameRandom().range(0, 1);
  const bool throws =
      distanceToTarget > kAlwaysThrowsBeyond || (distanceToTarget > kMayThrowBeyond && odds > kThrowOdds);
  if (throws && isUprightWithin(kSteadyTilt)) {
    attackInit();
    setSubstate(Fight::WindUp);
  } else {
    setSubstate(Fight::RunIn);
  }
}

void GhorHammer::strike() {
  balancing(kStrikeBalance);
  direction(kStrikeSteer);
  if (nextSwing_.isOver() && isUprightWithin(kSteadyTilt)) {
    nextSwing_.start(kSwingPause);
    constexpr std::array kSwings{kOverhead, kSweep, kLow};
    armsAnimator->play(targetDepth() >= kLowBelow ? kLow : kSwings[gameRandom().below(0, 3)]);
  }
  if (distanceToTarget > kRunsBeyond && armsAnimator->isPlaying(kAttackStance.arms)) setSubstate(Fight::Enter);
}

/// The hammer leaves the fist part of the way through the throw. An order to attack that came while it was still out
/// has brought the fight round to here again: then it only waits for the hammer.
void GhorHammer::release() {
  if (throw_->isHammerThrown()) return setSubstate(Fight::HammerOut);
  if (!hasLasted(kHammerThrow.windUp)) return;
  throw_->throwHammer(kHammerThrow, throwTarget(kHammerThrow, *enemySearcher).position());
  nextSwing_.start(kFirstSwingAfterThrow);
  setSubstate(Fight::HammerOut);
}

/// It swings its empty fists at whatever is near while the hammer flies.
void GhorHammer::waitForHammer() {
  timeInState += deltaTime();
  if (nextSwing_.isOver() && isUprightWithin(kSteadyTilt)) {
    nextSwing_.start(kSwingPause);
    armsAnimator->play(gameRandom().range(0, 1) > kThrowOdds ? kOverhead : kSweep);
  }
  const bool isNear = distance(hammer_->position(), enemySearcher->position()) < kReachesOutWithin;
  if (!isNear || timeInState <= kReachesOutAfter) return;
  armsAnimator->crossFade(kReachOut, kFade);
  setSubstate(Fight::Catch);
}

void GhorHammer::attackInit() {
  takeStance(ActivityMode::ATTACK, kAttackStance, kFade, kAttackWalk, 1);
}

bool GhorHammer::hasUnfinishedMove() const {
  return throw_->isHammerThrown();
}

bool GhorHammer::isReadyForOrders() const {
  return !throw_->isHammerThrown() && Primates::isReadyForOrders();
}

void GhorHammer::extraFixedUpdateProcessing() {
  RigidBody& body = *mainRigidBody;
  const float drag = body.drag();
  if (length(body.velocity()) > kFastestRun && drag != kHeldDrag) {
    body.setDrag(kBrakingDrag);
  } else if (drag != 0) {
    body.setDrag(0);
  }
}

void GhorHammer::onDeath() {
  helmet_->detach();
  dropHammer();
}

/// The hammer lies where it falls, heavy and solid, and hurts nothing more.
void GhorHammer::dropHammer() {
  const Rig& rig = object().get<Rig>();
  Object& hammer = hammer_->object();
  throw_->hammerMassScript->setEnabled(false);
  hammer.get<Collider>().setEnabled(true);
  hammer_->setMass(kDroppedMass);
  hammer_->setDrag(kDroppedDrag);
  hammer_->setAngularDrag(kDroppedAngularDrag);
  hammer_->setUseGravity(true);
  hammer_->makeLitter();
  hammer.add<MiscWeapon>();
  for (const std::string_view part : {"hammerHit", "hammerSwing", "hammerGuard", "hammerGround"}) {
    destroy(rig.object(part));
  }
  destroy(throw_->hammerMassScript->object());
  destroy(throw_->hammerConn);
  destroy(throw_->object());
  destroy(&rig.joint("hammer"));
}

}  // namespace tussle
