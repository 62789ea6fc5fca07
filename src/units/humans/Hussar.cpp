#include "units/humans/Hussar.h"

#include <array>

#include "engine/core/Clock.h"
#include "engine/physics/Joint.h"
#include "shell/Util.h"
#include "units/framework/body/IAnimalRigidBodyControl.h"
#include "units/framework/core/IBattlefield.h"
#include "units/framework/damage/IDamageTakerProcessor.h"
#include "units/framework/families/HumanTraits.h"
#include "units/framework/kit/CreatureKit.h"
#include "units/framework/kit/Rig.h"
#include "units/framework/props/AnimalPropsOverride.h"
#include "units/framework/props/AnimalStats.h"
#include "units/framework/targeting/EnemySearcher.h"
#include "units/framework/targeting/IAnimalInfo.h"
#include "units/framework/targeting/Pathfinding.h"
#include "units/humans/Horse.h"
#include "weapons/hand/DetachablePieces.h"

namespace tussle {
namespace {

constexpr UnitTraits kTraits = humanTraits(humans::kHussar);

/// Times his scale, while he rides; on foot it is his row's.
constexpr float kMountedOffGround = 4;
constexpr Stance kMounted{"LegsIdleMounted", "ArmsIdleMounted"};
constexpr std::string_view kPikeDown = "ArmsPikeDown";
constexpr std::array<std::string_view, 3> kStrikes{"ArmsStrike1", "ArmsStrike2", "ArmsStrike3"};

constexpr float kInitHorseAfter = 0.1f;
constexpr float kPikeSharpAfter = 0.2f;

// Riding: the pike is raised beyond the first distance, lowered within the second, and pushed at the enemy within the
// third; between the first two it stays as it is.
constexpr float kPikeUpBeyond = 15.5f;
constexpr float kPikeDownWithin = 14.5f;
constexpr float kAimsWithin = 8;
constexpr float kAimingPush = 50;
/// Kilograms beyond which the pike aims at the nearest aim point, not the middle.
constexpr float kHeavyAbove = 300;
constexpr float kChargesWithin = 7;
constexpr Floor kChargeFloor{1, 3};
/// The charge point lies this far beyond the enemy on the line of approach, and this far to the left.
constexpr float kRidesPast = 30;
constexpr float kPassesAside = 6;
constexpr float kLongestPass = 6;
constexpr float kPassEndsWithin = 5;
/// Without an enemy a rider goes on ahead, this times his forward axis.
constexpr float kRidesOn = 10;

// On foot
constexpr float kFootRun = 3.5f;
constexpr float kFootWalk = 2;
constexpr float kStrikesWithin = 2;
constexpr float kClosesBeyond = 3;
constexpr float kStrikePeriod = 1.05f;
constexpr float kHeadFade = 0.3f;
constexpr float kStanceFade = 0.5f;

constexpr float kShakenHealth = 100;
constexpr float kFallChance = 0.5f;
constexpr float kHelmetLossChance = 0.5f;

constexpr float kSwordDamage = 30;
constexpr float kPikeMass = 1;
constexpr float kSwordMass = 0.3f;
constexpr float kHelmetMass = 0.3f;

// The sub-states of an order while he rides: the first hands it on to the horse, and the second waits.
constexpr int kHandOn = 1;
constexpr int kWaitOnHorse = 2;

/// Lifts the rider from the ground onto the saddle.
constexpr Vec3 kSeatLift{0, 0.8f, -0.05f};
/// Newtons that throw him off.
constexpr float kSeatBreakForce = 6000;

}  // namespace

PrefabEntry hussarPrefab(PrefabEntry entry) {
  entry.build = [](Object& root) {
    Hussar& hussar = root.add<Hussar>();
    buildCreature(hussar, "hussar");
    const std::vector<Object*> riderParts(root.children().begin(), root.children().end());
    for (Object* part : riderParts) part->setLocalPosition(part->localPosition() + kSeatLift);
    Horse& horse = root.addChild("horse").add<Horse>();
    Rig& horseRig = buildCreature(horse, "horse");
    auto& seat = hussar.mainRigidBody->object().add<ConfigurableJoint>(&horseRig.body("frontSpine"));
    seat.setMotion(JointMotion::Locked);
    seat.setBreakForce(kSeatBreakForce);
    hussar.mountOn(horse, seat);
  };
  return measuredAsCreature(std::move(entry), "hussar");
}

Hussar::Hussar() : Humans(kTraits) {}

void Hussar::link(Rig& rig) {
  Humans::link(rig);
  pike_ = addPiece<Pike>(rig.object("pike"), kPikeMass);
  pike_->damagingParts = rig.object("pikeTip");
  pike_->upperArmR = upperArmRRigidBody;
  pike_->lowerArmR = lowerArmRRigidBody;
  pikePiercer_ = rig.get<Collider>("pikeTip");
  pikePiercer_->setEnabled(false);
  pikePullPosition_ = rig.object("pikePullPos");
  auto& sword = addPiece<Sword>(rig.object("sword"), kSwordMass, &rig.get<Collider>("swordBody"));
  sword.damagingParts = rig.object("swordEdges");
  addBlade(*sword.damagingParts, rig.body("handR"), kSwordDamage);
  scabbard_ = Scabbard(sword, rig.object("scabbard"));
  for (const char* leg : {"tibiaL", "fibulaL", "footL", "tibiaR", "fibulaR", "footR"})
    legs_.emplace_back(rig.body(leg));
  helmet_ = addPiece<Helmet>(rig.object("helmet"), kHelmetMass, &rig.get<Collider>("helmetBody"));
  rig.requireStance(kMounted);
  rig.requireStates("arms", {kPikeDown});
  rig.requireStates("arms", kStrikes);
}

void Hussar::mountOn(Horse& horse, ConfigurableJoint& seat) {
  horse_ = horse;
  seat_ = seat;
  horse.throwsRider = [rider = Ref<Hussar>(*this)] {
    if (rider) rider->dismount();
  };
}

// Starting out

void Hussar::extraStartProcessing() {
  if (!horse_) {
    mounted_ = false;
    return;
  }
  // The horse's bar stands for both while he rides.
  if (animalStats) animalStats->object().setActive(false);
  // The horse came with him: nobody placed it, so it weighs itself here and takes his side.
  horse_->rigidBodyControlScript->computeTotalMass();
  shareBattlefield();
  horse_->defaultIdleState = defaultIdleState;
  horse_->forceStop();
  horse_->setTeam(getTeam());
  after(seconds(kInitHorseAfter), [this] { initHorse(); });
  after(seconds(kPikeSharpAfter), [this] {
    if (pikePiercer_) pikePiercer_->setEnabled(true);
  });
}

/// The horse takes his editor properties.
void Hussar::initHorse() {
  if (!horse_) return;
  const AnimalPropsOverride& mine = getPropsOverride();
  AnimalPropsOverride& its = horse_->getPropsOverride();
  its.setAIMode(mine.getAIOverride());
  its.setMaxDetectionRange(mine.getMaxDetectionRange());
  its.setHPMultiplier(mine.getHPMultiplier());
  its.setDamageMultiplier(mine.getDamageMultiplier());
  its.setScale(mine.getScale());
  shareBattlefield();
}

void Hussar::shareBattlefield() {
  if (const Ref<IBattlefield>& battlefield = pathFindingScript->getMainScript())
    horse_->pathFindingScript->setMainScript(*battlefield);
}

void Hussar::turnOnAIExtra() {
  if (horse_) horse_->turnOnAI();
}

void Hussar::turnOffAIExtra() {
  if (horse_) horse_->turnOffAI();
}

// Outside the fight: while he rides, the horse carries him and his orders go to it.

void Hussar::idleInit(float crossPhade) {
  if (!mounted_) return Humans::idleInit(crossPhade);
  takeStance(ActivityMode::IDLE, kMounted, crossPhade, 1, 1);
}

void Hussar::processIdling() {
  if (!mounted_) Humans::processIdling();
}

void Hussar::processWalking() {
  if (!mounted_) Humans::processWalking();
}

void Hussar::processRunning() {
  if (!mounted_) Humans::processRunning();
}

void Hussar::processEnemySearchState() {
  mounted_ ? processIdleState() : Humans::processEnemySearchState();
}

/// A rider hands the order on to his horse and waits in it until another order, or his fall, ends it.
void Hussar::processForcedRunToDestinationState() {
  if (!mounted_ || !horse_) return Humans::processForcedRunToDestinationState();
  if (subState != kHandOn) return;
  horse_->forceAnimalToRunToDestination(motionTarget->position());
  subState = kWaitOnHorse;
}

void Hussar::processForcedWalkToDestinationState() {
  if (!mounted_ || !horse_) return Humans::processForcedWalkToDestinationState();
  if (subState != kHandOn) return;
  horse_->forceAnimalToWalkToDestination(motionTarget->position());
  subState = kWaitOnHorse;
}

float Hussar::runSpeedLimit() const {
  return mounted_ && horse_ ? horse_->runSpeedLimit() : Humans::runSpeedLimit();
}

float Hussar::heightConsideredOffGround() const {
  return mounted_ ? kMountedOffGround * propsOverrideScript->getScale() : Humans::heightConsideredOffGround();
}

// The fight

void Hussar::processFightState() {
  if (!hasEnemy()) {
    if (mounted_) rideOn();
    subState = 1;
    leaveFight();
    return;
  }
  mounted_&& horse_ ? ride() : fightOnFoot();
}

void Hussar::rideOn() {
  if (horse_)
    horse_->forceAnimalToRunToDestination(mainRigidBody->position() + forwardDirection() * (kRidesOn * size()));
}

void Hussar::ride() {
  const Vec3 enemy = enemySearcher->getClosestDamagePointPosition();
  distanceToEnemy_ = Util::getDistance2D(mainRigidBody->position(), enemy);
  handlePike(distanceToEnemy_ / size());
  switch (subStateAs<Riding>()) {
    case Riding::Enter:
      horse_->forceAnimalToRunToDestination(enemy);
      restHead(kHeadFade);
      setSubstate(Riding::Pursue);
      break;
    case Riding::Pursue: pursue(enemy); break;
    case Riding::Charge:
      distanceToTarget = Util::getDistance2D(mainRigidBody->position(), motionTarget->position());
      timeInState += deltaTime();
      if (timeInState > kLongestPass || distanceToTarget < kPassEndsWithin * size()) setSubstate(Riding::Enter);
      break;
  }
}

/// Lowered within reach, and pushed at the enemy once close; raised again once it is far. The distance is in lengths of
/// a rider of size 1.
void Hussar::handlePike(float distanceToEnemy) {
  if (distanceToEnemy > kPikeUpBeyond) {
    if (!armsAnimator->isPlaying(kMounted.arms)) armsAnimatorPlay(kMounted.arms, 0);
    setJointNormalStrength();
  } else if (distanceToEnemy < kPikeDownWithin) {
    if (!armsAnimator->isPlaying(kPikeDown)) armsAnimatorPlay(kPikeDown, 0);
    setJointAttackStrength();
    if (distanceToEnemy < kAimsWithin && pike_ && pikePullPosition_) {
      const Vec3 at = pikePullPosition_->position();
      lowerArmRRigidBody->addForceAtPosition(normalized(getTargetPoint() - at) * kAimingPush, at);
    }
  }
}

/// The horse follows the enemy until it is near; then the rider sets a point beyond it, passing it on his pike side.
void Hussar::pursue(const Vec3& enemy) {
  horse_->overrideMotionTarget(enemy);
  const float size = this->size();
  if (distanceToEnemy_ >= kChargesWithin * size ||
      !sameFloor(horse_->motionTarget->position(), kChargeFloor.up * size, kChargeFloor.down * size))
    return;
  const Vec3 self = mainRigidBody->position();
  const Vec3 beyond = enemy + normalized(horizontal(enemy - self)) * (kRidesPast * size) -
                      mainRigidBody->object().right() * (kPassesAside * size);
  overrideMotionTarget({beyond.x, self.y, beyond.z});
  horse_->forceAnimalToRunToDestination(motionTarget->position());
  setSubstate(Riding::Charge);
}

Vec3 Hussar::getTargetPoint() const {
  if (enemySearcher->getEnemy().getAnimalMass() > kHeavyAbove) return enemySearcher->getClosestDamagePointPosition();
  return enemySearcher->getClosestEnemyMidPointPosition();
}

void Hussar::fightOnFoot() {
  trackEnemy();
  switch (subStateAs<OnFoot>()) {
    case OnFoot::Enter:
      runInit(kStanceFade, kFootRun);
      restHead(kHeadFade);
      setSubstate(OnFoot::Close);
      break;
    case OnFoot::Close:
      setJointNormalStrength();
      if (distanceToTarget < kStrikesWithin) {
        walkInit(kStanceFade, kFootWalk);
        setSubstate(OnFoot::Strike);
      }
      break;
    case OnFoot::Strike:
      setJointAttackStrength();
      if (nextStrike_.tryStart(kStrikePeriod)) armsAnimator->play(gameRandom().pick(kStrikes));
      if (distanceToTarget > kClosesBeyond) setSubstate(OnFoot::Enter);
      break;
  }
}

// Losing his seat

/// A broken seat, or a horse that is gone without dying, leaves him on foot.
void Hussar::extraFixedUpdateProcessing() {
  if (mounted_ && (!seat_ || !horse_)) dismount();
}

void Hussar::offTheGroundExtraProcessing() {
  dismount();
  Humans::offTheGroundExtraProcessing();
}

void Hussar::onHurt(float /*damage*/) {
  if (!canFallOnHit_ || damageProcessorScript->health >= kShakenHealth) return;
  canFallOnHit_ = false;
  if (gameRandom().chance(kFallChance)) dismount();
}

void Hussar::onDeath() {
  dismount();
}

void Hussar::dismount() {
  if (!mounted_) return;
  mounted_ = false;
  if (horse_) horse_->mounted = false;
  if (animalStats && isAlive()) animalStats->object().setActive(true);
  subState = 1;
  if (helmet_ && gameRandom().chance(kHelmetLossChance)) helmet_->detach();
  if (pike_) {
    pike_->detach();
    pikePiercer_ = {};
  }
  if (seat_) destroy(seat_);
  slipOff();
  after(seconds(kPikeSharpAfter), [this] {
    if (isAlive()) scabbard_.draw();
  });
}

/// Out of the seat, his legs pass through the horse's flanks, which would otherwise clasp even a corpse in the saddle:
/// he slips off as he leans, or as the horse moves or falls away under him.
void Hussar::slipOff() {
  if (!horse_) return;
  std::vector<Collider*> flanks;
  for (Collider* collider : horse_->object().findAllInChildren<Collider>()) {
    const RigidBody* body = collider->attachedBody();
    if (!collider->isTrigger() && body && (body == horse_->mainRigidBody.get() || body == horse_->chestRigidBody.get()))
      flanks.push_back(collider);
  }
  for (const Ref<RigidBody>& leg : legs_) {
    if (!leg) continue;
    for (Collider* collider : leg->object().findAll<Collider>()) {
      if (collider->isTrigger()) continue;
      for (Collider* flank : flanks) collider->ignore(*flank);
    }
  }
}

}  // namespace tussle
