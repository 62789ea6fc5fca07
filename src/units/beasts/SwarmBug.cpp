#include "units/beasts/SwarmBug.h"

#include <algorithm>

#include "content/sounds/Sounds.h"
#include "engine/audio/AudioSource.h"
#include "shell/Util.h"
#include "units/framework/kit/Rig.h"
#include "units/framework/targeting/EnemySearcher.h"
#include "units/framework/targeting/IAnimalInfo.h"

namespace tussle {

int SwarmBug::aliveCount_ = 0;

/// The hum of a bug's wings, looped while it flies. However many fly, no more than five hum at once.
class Buzz final : public Component {
public:
  static constexpr int kMostHumming = 5;
  static constexpr RandomRange kStartAt{0, 2};

  explicit Buzz(AudioSource& source) : source_(source) {
    source.setClip(soundClip("buzz_loop"));
    source.setLoop(true);
    source.setSpatialBlend(1);
  }

  void process(bool play) {
    if (isHumming_) {
      if (!play) source_->stop();
      if (source_->isPlaying()) return;
      --humming_;
      isHumming_ = false;
    } else if (play && humming_ < kMostHumming) {
      ++humming_;
      source_->setTime(kStartAt.draw(effectsRandom()));
      source_->play();
      isHumming_ = true;
    }
  }

  /// Falls silent for good, and leaves its place to another.
  void silence() {
    if (isHumming_ && source_->isPlaying()) --humming_;
    isHumming_ = false;
    destroy(object());
  }

private:
  // Every bug that starts counts afresh.
  void start() override { humming_ = 0; }

  static int humming_;
  Ref<AudioSource> source_;
  bool isHumming_ = false;
};

int Buzz::humming_ = 0;

namespace {

constexpr UnitTraits kTraits{
    .vitals = {.health = 100},
    .offGroundHeight = 10000,
    .orderSpacing = 1,
    .stances = {.idle = {"LegsIdle"}, .walk = {"LegsIdle"}, .run = {"LegsIdle"}, .backwards = {"LegsIdle"}},
    .orders = {.headFade = std::nullopt},
};

constexpr std::string_view kWingsAtRest = "WingsIdle";
constexpr std::string_view kWingsFlapping = "WingsFlap";
constexpr std::string_view kLegsAtRest = "LegsIdle";
constexpr float kDeathFade = 0.5f;

/// Lift and drive: only the sum of the forces on the body moves it.
constexpr Steering kHomeSteer{1, 5};
constexpr Steering kHoverSteer{1, 5};
constexpr Steering kDiveSteer{5, 15};
constexpr float kHomeDrive = 25;
constexpr float kHoverDrive = 30;
constexpr float kDiveDrive = 50;
constexpr float kSidewaysDrive = 5;
constexpr float kDiveSideways = 60;
constexpr float kHoverTopSpeed = 15;
constexpr float kDiveTopSpeed = 10;
constexpr RandomRange kHomeTopSpeed{0.5f, 15};
constexpr Vec3 kClimb{0, 20, 0};
constexpr float kDivePull = 50;
/// Newtons for each metre of height still to go, up to three of them.
constexpr float kHeightHold = 10;
constexpr float kHeightHoldReach = 3;
/// Of its speed, lost each second to the air. Its drives stop pushing at their top speeds but never brake, so the air
/// is what slows a bug as it nears its hive: without it, one that stops its lift over the hive coasts on for tens of
/// metres.
constexpr float kAirDrag = 2;

// Metres from the hive: level while resting and homing, in a straight line in the fight.
constexpr float kStraysBeyond = 2;
constexpr float kHomeWithin = 0.5f;
constexpr RandomRange kAboveHive{4, 6};
constexpr float kLeftHiveBeyond = 5;
/// Seconds.
constexpr float kLookForHivePeriod = 5;
constexpr float kHomingTime = 15;
constexpr float kClimbOutTime = 1.5f;

// Over the enemy's closest aim point.
constexpr RandomRange kHoverAside{-5, 5};
constexpr RandomRange kHoverAbove{4, 7};
constexpr float kHoverTime = 3;
constexpr float kDivesWithin = 10;
constexpr RandomRange kDivePeriod{6, 8};
constexpr float kDiveTime = 3;

}  // namespace

SwarmBug::SwarmBug() : Dinosaur(kTraits) {
  price = kPrice;
}

void SwarmBug::link(Rig& rig) {
  Dinosaur::link(rig);
  pullPos_ = rig.object("pullPos");
  mainRigidBody->setDrag(kAirDrag);
  wingsAnimator_ = rig.animator("wings");
  rig.requireStates("wings", {kWingsAtRest, kWingsFlapping});
  Object& buzz = mainRigidBody->object().addChild("Buzz");
  buzz_ = buzz.add<Buzz>(buzz.add<AudioSource>());
}

float SwarmBug::heightConsideredOffGround() const {
  return kTraits.offGroundHeight;
}

void SwarmBug::processIdleState() {
  level();
  switch (subStateAs<Rest>()) {
    case Rest::Resting: rest(); break;
    case Rest::FlyingHome: flyHome(); break;
  }
  if (hasEnemy()) enterMode(AIMode::FIGHT);
}

/// It sits where it is, and looks now and then whether it has strayed from its hive.
void SwarmBug::rest() {
  if (!wingsAnimator_->isPlaying(kWingsAtRest)) wingsAnimator_->play(kWingsAtRest);
  if (!hive_ || !nextLookForHive_.tryStart(kLookForHivePeriod)) return;
  distanceToHive_ = distanceToHive2D();
  if (distanceToHive_ <= kStraysBeyond) return;
  overrideMotionTarget(hive_->position() + kUp * kAboveHive.draw());
  setSubstate(Rest::FlyingHome);
}

/// It flies to a point above its hive and settles once it is over it; one that cannot get there in time climbs a while
/// and tries again.
void SwarmBug::flyHome() {
  timeInState += deltaTime();
  flap();
  if (!hive_) return setSubstate(Rest::Resting);
  if (timeInState > kHomingTime) {
    mainRigidBody->addForce(kLift + kClimb);
    if (timeInState > kHomingTime + kClimbOutTime) timeInState = 0;
    return;
  }
  const float toHive = distanceToHive2D();
  direction(kHomeSteer);
  applyRunForces({kHomeDrive, kSidewaysDrive, std::clamp(toHive, kHomeTopSpeed.min, kHomeTopSpeed.max)});
  mainRigidBody->addForce(kLift);
  holdHeight(motionTarget->position().y);
  if (toHive < kHomeWithin) setSubstate(Rest::Resting);
}

void SwarmBug::processFightState() {
  if (!hasEnemy()) {
    leaveFight();
    nextLookForHive_.clear();
    return;
  }
  flap();
  level();
  if (hive_) {
    distanceToHive_ = distance(mainRigidBody->position(), hive_->position());
    if (distanceToHive_ < kStraysBeyond) setSubstate(Fight::Leave);
  }
  switch (subStateAs<Fight>()) {
    case Fight::Leave:
      mainRigidBody->addForce(kLift + kClimb);
      if (!hive_ || distanceToHive_ > kLeftHiveBeyond) setSubstate(Fight::PickHoverPoint);
      break;
    case Fight::PickHoverPoint:
      overrideMotionTarget(enemySearcher->closestDamagePoint->position() +
                           Vec3(kHoverAside.draw(), kHoverAbove.draw(), kHoverAside.draw()));
      setSubstate(Fight::Hover);
      break;
    case Fight::Hover: hover(); break;
    case Fight::Dive: dive(); break;
  }
}

/// Over its enemy, at a point that changes every few seconds, until a dive is due and the enemy near enough.
void SwarmBug::hover() {
  timeInState += deltaTime();
  direction(kHoverSteer);
  applyRunForces({kHoverDrive, kSidewaysDrive, kHoverTopSpeed});
  mainRigidBody->addForce(kLift);
  holdHeight(motionTarget->position().y);
  if (timeInState > kHoverTime) setSubstate(Fight::PickHoverPoint);
  const Vec3 target = enemySearcher->closestDamagePoint->position();
  if (!nextDive_.isOver() || distance(mainRigidBody->position(), target) >= kDivesWithin) return;
  nextDive_.start(kDivePeriod.draw());
  setSubstate(Fight::Dive);
}

/// Wings half shut, it drops onto the enemy's nearest aim point, pulled there by its head.
void SwarmBug::dive() {
  timeInState += deltaTime();
  overrideMotionTarget(enemySearcher->closestDamagePoint->position());
  direction(kDiveSteer);
  applyRunForces({kDiveDrive, kDiveSideways, kDiveTopSpeed});
  const Vec3 toTarget = normalized(motionTarget->position() - mainRigidBody->position());
  mainRigidBody->addForceAtPosition(toTarget * kDivePull, pullPos_->position());
  if (timeInState > kDiveTime) setSubstate(Fight::PickHoverPoint);
}

void SwarmBug::flap() {
  if (!wingsAnimator_->isPlaying(kWingsFlapping)) wingsAnimator_->play(kWingsFlapping);
}

void SwarmBug::holdHeight(float y) {
  const float below = std::clamp(y - mainRigidBody->position().y, -kHeightHoldReach, kHeightHoldReach);
  mainRigidBody->addForce(kUp * below * kHeightHold);
}

float SwarmBug::distanceToHive2D() const {
  return Util::getDistance2D(mainRigidBody->position(), hive_->position());
}

void SwarmBug::extraFixedUpdateProcessing() {
  Dinosaur::extraFixedUpdateProcessing();
  if (buzz_) buzz_->process(wingsAnimator_ && wingsAnimator_->isPlaying(kWingsFlapping));
}

void SwarmBug::onDeath() {
  if (buzz_) buzz_->silence();
  wingsAnimator_->crossFade(kWingsAtRest, kDeathFade);
  if (legsAnimator) legsAnimator->crossFade(kLegsAtRest, kDeathFade);
}

}  // namespace tussle
