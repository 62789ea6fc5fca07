#include "units/humans/CommandoBo.h"

#include "engine/render/MeshRenderer.h"
#include "shell/Util.h"
#include "units/framework/families/HumanTraits.h"
#include "units/framework/kit/Rig.h"
#include "units/framework/props/AnimalPropsOverride.h"
#include "units/framework/targeting/EnemySearcher.h"
#include "units/humans/CommandoBoFPS.h"
#include "units/humans/SleepGas.h"
#include "weapons/explosives/Grenade.h"
#include "weapons/guns/HandGuns.h"

namespace tussle {
namespace {

constexpr UnitTraits kTraits = humanTraits(humans::kCommandoBo);

constexpr float kFade = 0.5f;
constexpr float kPoiseFade = 0.3f;
constexpr std::string_view kArmsAim = "ArmsAim";
constexpr Stance kCrouch{"LegsCrouch", kArmsAim};

// Metres from the lower spine to the enemy's aim point.
/// From here on he runs up to it; nearer he runs to one side; within the last he backs away.
constexpr float kFar = 30;
constexpr float kNear = 10;
/// The run up stops short of it, a random way to one side.
constexpr float kStopShort = 22;
constexpr RandomRange kStopAside{2, 8};
/// A run up ends when the enemy comes this near, or he is within `kArrived` of where he ran.
constexpr float kRunUpEndsWithin = 29;
/// The flank run goes this far on and a random way to one side.
constexpr float kFlankAhead = 5;
constexpr RandomRange kFlankAside{5, 8};
constexpr float kArrived = 1;
/// Backing away, he crouches once the enemy is this far.
constexpr float kCrouchBeyond = 15;
/// Far ahead of him as he backs away: he keeps facing the enemy.
constexpr float kFacingAhead = 100;
constexpr Pace kRunUp{.speed = 4, .fade = kFade};
constexpr Pace kFlank{.speed = 2.5f, .fade = kFade};
constexpr Pace kBackAway{.speed = 2, .fade = kFade};
constexpr RandomRange kCrouchFor{2.5f, 4};
constexpr RandomRange kReload{0.8f, 1};
/// On guard he turns where he stands.
constexpr Steering kGuardTurn{25, 5};
/// In a player's hands.
constexpr Steering kSteeredTurn{15, 5};
constexpr Balancing kSteeredBalance{30, 30, 5, 5};

constexpr float kGunMass = 0.8f;
/// What one of his bullets hurts.
constexpr float kBulletDamage = 19;

}  // namespace

CommandoBo::CommandoBo() : Humans(kTraits) {}

void CommandoBo::link(Rig& rig) {
  Humans::link(rig);
  object().name = SleepGasScript::kMasked;
  palmRAngleTarget_ = rig.object("aim");
  machineGun_ = MachineGun::addTo(
      rig.object("gun"),
      GunHolder{.animal = this, .rightArm = rig.body("lowerArmR"), .palmRAngleTarget = palmRAngleTarget_});
  machineGun_->detachedMass = kGunMass;
  machineGun_->shot.hitDamage = kBulletDamage;
  Grenade& grenade = *machineGun_->grenade;
  grenade.sleepArea().add<SleepGasScript>().grenadeScript = grenade;
  addHandControl(rig);
  rig.requireStance(kCrouch);
  rig.requireStates("arms", {kArmsAim});
}

void CommandoBo::addHandControl(Rig& rig) {
  auto& control = object().add<CommandoBoFPS>();
  control.lowerSpine = rig.body("lowerSpine");
  control.upperSpine = rig.object("upperSpine");
  control.commandoBoScript = this;
  control.helmetRenderer = rig.get<MeshRenderer>("helmet");
  control.maskRenderer = rig.get<MeshRenderer>("mask");
  control.vestRenderer = rig.get<MeshRenderer>("vest");
  control.machineGun = machineGun_;
  control.hitLayer = kBulletLayers;
  rig.requireStates("legs", {"LegsWalkBackwards"});
}

void CommandoBo::steerByHand(const Vec3& aim, const Vec3& ahead) {
  aim_.lookAlong(aim);
  direction(kSteeredTurn);
  balancing(kSteeredBalance);
  overrideMotionTarget(ahead);
}

void CommandoBo::extraStartProcessing() {
  aim_.reset(forwardDirection());
}

/// The hand follows the aim, and the rifle the hand.
void CommandoBo::extraFixedUpdateProcessing() {
  aim_.follow(deltaTime());
  palmRAngleTarget_->setRotation(lookRotation(aim_.hand()));
}

void CommandoBo::calmDown() {
  aim_.lookAlong(forwardDirection());
}

void CommandoBo::processFightState() {
  if (!hasEnemy()) return leaveFight();
  const Vec3 here = mainRigidBody->position();
  shootTarget_ = enemySearcher->getClosestDamagePointPosition();
  if (const Vec3 level = horizontal(shootTarget_ - here); length(level) > 0) toTarget_ = normalized(level);
  distanceToTarget = distance(here, shootTarget_);
  if (propsOverrideScript->getAIOverride() == AnimalPropsOverride::kGuard) return guard();

  switch (subStateAs<Fight>()) {
    case Fight::Enter: chooseMove(); break;
    case Fight::LongApproach:
      distanceToMotionTarget_ = distance(horizontal(here), horizontal(motionTarget->position()));
      if (distanceToMotionTarget_ < kArrived || distanceToTarget < kRunUpEndsWithin) setSubstate(Fight::Enter);
      break;
    case Fight::Flank:
      aimAndShoot();
      distanceToMotionTarget_ = distance(horizontal(here), horizontal(motionTarget->position()));
      if (distanceToMotionTarget_ < kArrived) crouch();
      break;
    case Fight::BackOff:
      aimAndShoot();
      if (distanceToTarget > kCrouchBeyond) crouch();
      break;
    case Fight::Crouch:
      aimAndShoot();
      if (crouching_.isOver() || distanceToTarget < kNear) setSubstate(Fight::Enter);
      break;
  }
}

void CommandoBo::guard() {
  switch (subStateAs<Guard>()) {
    case Guard::Enter:
      armsAnimator->crossFade(kArmsAim, kPoiseFade);
      setSubstate(Guard::Aim);
      break;
    case Guard::Aim:
      overrideMotionTarget(shootTarget_);
      direction(kGuardTurn);
      if (distanceToTarget < kFar) {
        aimAndShoot();
      } else {
        takeAim();
      }
      break;
  }
}

/// By the distance: a run up to a far enemy, a run to one side of a nearer one, or a walk backwards from a near one.
void CommandoBo::chooseMove() {
  const Vec3 here = mainRigidBody->position();
  const Vec3 aside = cross(kUp, toTarget_) * Util::negOrPos();
  if (distanceToTarget >= kFar) {
    overrideMotionTarget(shootTarget_ - toTarget_ * kStopShort + aside * kStopAside.draw());
    runInit(kRunUp.fade, kRunUp.speed);
    setSubstate(Fight::LongApproach);
  } else if (distanceToTarget > kNear) {
    overrideMotionTarget(here + toTarget_ * kFlankAhead + aside * kFlankAside.draw());
    runInit(kFlank.fade, kFlank.speed);
    setSubstate(Fight::Flank);
  } else {
    overrideMotionTarget(here + toTarget_ * kFacingAhead);
    walkBackwardsInit(kBackAway.fade, kBackAway.speed);
    setSubstate(Fight::BackOff);
  }
  raiseRifle();
}

/// Where he stands, toward the enemy, for a while.
void CommandoBo::crouch() {
  crouching_.start(kCrouchFor.draw());
  overrideMotionTarget(shootTarget_);
  takeStance(ActivityMode::WALK, kCrouch, kFade, 1, 1);
  setSubstate(Fight::Crouch);
}

void CommandoBo::aimAndShoot() {
  takeAim();
  if (!reload_.isOver() || !aim_.isSteady() || !machineGun_) return;
  reload_.start(kReload.draw());
  machineGun_->shoot(enemySearcher->getTargetPoint(kBigEnemy));
}

void CommandoBo::takeAim() {
  aim_.lookAt(chestRigidBody->position(), shootTarget_);
}

void CommandoBo::raiseRifle() {
  armsAnimator->crossFade(kArmsAim, kPoiseFade);
  restHead(kPoiseFade);
}

}  // namespace tussle
