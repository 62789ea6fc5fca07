/*
 * Fights as a state machine that runs one state in each call of processFightState. Enter, Close
 * and Butt make up the charge; Fumes, Raise and Blow make up the breath, which breaks into the
 * charge and leads back to Enter. The states share the distance measured at the top of the step,
 * the time in the state and two cooldowns. link has to come first, since it finds the breath, the
 * pull point and the drive profiles that the fight uses. The first step of a fight stiffens the
 * joints, and calmDown gives them back.
 */
#include "units/beasts/Gorgon.h"

#include "units/framework/families/MammalTraits.h"
#include "units/framework/kit/Rig.h"
#include "units/framework/targeting/EnemySearcher.h"

namespace tussle {

namespace {

constexpr Pace kWalk{.speed = 1.5f};
constexpr Pace kRun{.speed = 4};
constexpr Balancing kRunBalance{2000, 2500, 10, 10};

constexpr UnitTraits kTraits{
    .vitals = {.health = 1200},
    .offGroundHeight = 3,
    .orderSpacing = 2.5f,
    .mainTurnLimit = kMammalTurnLimit,
    .chestTurnLimit = kMammalTurnLimit,
    .locomotion = {.tilt = Dinosaur::kUsualTilt,
                   .walk = {.balance = {1000, 1000, 5, 5}, .steer = {2500, 2}},
                   .run = {.balance = kRunBalance, .steer = {4000, 3.5f}, .drive = {2000, 1000, 5.5f}},
                   .attack = Gait{.balance = kRunBalance, .steer = {5000, 9}, .drive = {2000, 1500, 3}},
                   .recovery = {.force = 5000, .speed = 5}},
    .stances = kMammalStances,
    .idling = kMammalIdling,
    .search = {.offset = {5, 8}, .walk = kWalk, .pause = {4, 7}},
    .orders = {.run = kRun,
               .walk = kWalk,
               .walkWithin = 3,
               .floor = Floor{-0.5f, 2.5f},
               .vicinity = 6,
               .waitUntilUpright = Tilt{0.3f, 0.3f}},
    .voice = {.attack = {"gorgon_attack", {2, 4}}},
};

constexpr float kFade = 0.5f;
constexpr float kFumesFade = 0.3f;
constexpr std::string_view kHeadReady = "HeadAttackInit";
constexpr std::string_view kButt1 = "HeadAttack";
constexpr std::string_view kButt2 = "HeadAttack2";
constexpr std::string_view kHeadFumes = "HeadFumes";

// Metres from its back to the target, in a straight line.
constexpr float kButtWithin = 5;
// Wider than kButtWithin, so that an enemy at the edge does not flip it between states: at 5.5 m a
// butt under way goes on, but a new one does not begin.
constexpr float kChargeBeyond = 6;
constexpr RandomRange kButtPeriod{3, 5};
constexpr RandomRange kFumesWithin{10, 11};
constexpr RandomRange kFumesPeriod{7, 8.5f};
constexpr float kWalkWhileBlowing = 2;
constexpr float kRaiseTime = 0.5f;
constexpr float kHoldTime = 1;
constexpr Balancing kBlowBalance{5000, 2500, 10, 10};
constexpr float kHeadPull = 1000;
constexpr float kAttackVolume = 0.6f;

/// Newtons that keep it down on its feet.
constexpr float kWeight = 1000;
/// Metres a second above which it idles firmly.
constexpr float kMovingFrom = 0.5f;
constexpr Balancing kMovingIdle{2000, 2000, 5, 5};
constexpr Balancing kStillIdle{300, 300, 5, 5};

// Its fumes, as its template gives them.
constexpr Color kFumesColour = Color::hex(0x8ad04a);
constexpr KnockBack kFumesPush{.maxForce = 8000, .maxForceToMassRatio = 15};

}  // namespace

Gorgon::Gorgon() : Dinosaur(kTraits) {}

void Gorgon::link(Rig& rig) {
  Dinosaur::link(rig);
  headPull_ = rig.object("headPull");
  attackDrives_ = rig.driveProfile("attack");
  weakDrives_ = rig.driveProfile("weak");
  fumes_ = Breath::addFumes(rig.object("mouth"), kFumesColour);
  fumes_->ownerAnimal = *this;
  fumes_->damage = kFumesDamage;
  fumes_->push = kFumesPush;
  rig.requireStates("head", {kHeadReady, kButt1, kButt2, kHeadFumes});
}

void Gorgon::extraStartProcessing() {
  Dinosaur::extraStartProcessing();
  // Drawn here and not at each breath, so the unit keeps one reach, between 10 and 11 m, through
  // its fights.
  fumesWithin_ = kFumesWithin.draw();
}

void Gorgon::extraFixedUpdateProcessing() {
  Dinosaur::extraFixedUpdateProcessing();
  mainRigidBody->addForce(kDown * kWeight);
}

void Gorgon::processIdling() {
  const bool isMoving = length(mainRigidBody->velocity()) > kMovingFrom;
  // Past the tilt it gets no balancing force, while checkBalance runs either way. At 0.4 m/s it
  // counts as still and gets the weaker set.
  if (isUprightWithin(kTraits.locomotion.tilt)) balancing(isMoving ? kMovingIdle : kStillIdle);
  checkBalance(kTraits.locomotion.tilt, kTraits.locomotion.recovery);
}

void Gorgon::processFightState() {
  if (!trackEnemyOrLeave()) return;
  distanceToTarget = distance(mainRigidBody->position(), motionTarget->position());
  if (!isStiff_) jointStrengthControl->apply(attackDrives_);
  isStiff_ = true;
  // Read before the switch, whose cases change the substate, so that the fumes test below goes by
  // the state in which the step began.
  const Fight fight = subStateAs<Fight>();
  switch (fight) {
    case Fight::Enter:
      runInit(kRun.fade, kRun.speed);
      headAnimator->crossFade(kHeadReady, kFade);
      nextButt_ = {};
      setSubstate(Fight::Close);
      break;
    case Fight::Close:
      if (distanceToTarget < kButtWithin) attackInit(kFade, kRun.speed);
      break;
    case Fight::Butt: butt(); break;
    case Fight::Fumes:
      walkInit(kFade, kWalkWhileBlowing);
      headAnimator->crossFade(kHeadFumes, kFumesFade);
      setSubstate(Fight::Raise);
      break;
    case Fight::Raise: blowFumes(kRaiseTime); break;
    case Fight::Blow: blowFumes(kHoldTime); break;
  }
  const bool isCharging = fight == Fight::Enter || fight == Fight::Close || fight == Fight::Butt;
  // After the switch, so that the breath wins over what a case has just chosen: at 4 m with the
  // cooldown over, Close moves on to Butt and the same step then turns that into Fumes.
  if (isCharging && distanceToTarget < fumesWithin_ && nextFumes_.isOver()) setSubstate(Fight::Fumes);
  voice->processAttackSounds(kAttackVolume);
}

/// One head attack and then the other, until the enemy draws away.
void Gorgon::butt() {
  if (nextButt_.tryStart(kButtPeriod.draw())) {
    // From the ready pose the test is false, so a charge opens with kButt1.
    headAnimator->crossFade(headAnimator->isPlaying(kButt1) ? kButt2 : kButt1, kFade);
  }
  if (distanceToTarget > kChargeBeyond) setSubstate(Fight::Enter);
}

/// Its head raised and weak, it pulls it towards the enemy, blows after the raise, and holds it there a while.
void Gorgon::blowFumes(float time) {
  timeInState += deltaTime();
  balancing(kBlowBalance);
  jointStrengthControl->apply(weakDrives_);
  const Vec3 from = headPull_->position();
  // The direction is normalized, so the pull is kHeadPull newtons however far away the enemy is.
  headRigidBody->addForceAtPosition(normalized(enemySearcher->getClosestEnemyMidPointPosition() - from) * kHeadPull,
                                    from);
  if (timeInState <= time) return;
  if (subStateAs<Fight>() == Fight::Blow) {
    // isStiff_ is still set, so processFightState would not apply these again, and the next charge
    // would be made with the weak drives.
    jointStrengthControl->apply(attackDrives_);
    return setSubstate(Fight::Enter);
  }
  fumes_->blow();
  // Counted from the blow, so the hold that follows uses up part of the period.
  nextFumes_.start(kFumesPeriod.draw());
  setSubstate(Fight::Blow);
}

/// The legs of its run, with the forces of its attack.
void Gorgon::attackInit(float crossPhade, float runSpeed) {
  takeStance(ActivityMode::ATTACK, kTraits.stances.run, crossPhade, runSpeed, runSpeed);
  setSubstate(Fight::Butt);
}

void Gorgon::calmDown() {
  Dinosaur::calmDown();
  // The flag pairs each restore with an earlier apply, and clearing it lets the next fight stiffen
  // the joints again.
  if (isStiff_) jointStrengthControl->restore(attackDrives_);
  isStiff_ = false;
}

}  // namespace tussle
