/*
 * Flies, lands and fights with a heavy flyer whose feet, jaws and tail are driven by forces on
 * single bodies. The inherited code calls the overrides for the current state. A dive or strike
 * rakes with the feet, and a claw that holds an animal starts the carry, during which bite and
 * sting run on their own cooldowns. Joint drive profiles are applied and restored along the way,
 * so each step sets the ones it needs. Flight is skipped whenever the body is upturned.
 */
#include "units/crawlers/flyers/Wyvern.h"

#include "shell/Util.h"
#include "units/framework/holds/ClawHook.h"
#include "units/framework/holds/HeldPrey.h"
#include "units/framework/kit/Rig.h"
#include "units/framework/targeting/IAnimalInfo.h"

namespace tussle {
namespace {

constexpr Gait kLevel{.balance = Balancing::even(1000, 5)};
/// Only on its back is it beyond this.
constexpr Tilt kUpturned{1, 1};
constexpr Pace kWalk{.speed = 1.5f, .fade = 0.5f};

// The tilt is the same constant that keepWingsIfUpright tests, so both agree on when it lies on
// its back.
constexpr UnitTraits kTraits{
    .vitals = {.health = 1000},
    .orderSpacing = 2,
    .mainTurnLimit = 45,
    .locomotion = {.tilt = kUpturned,
                   .idle = kLevel,
                   .walk = {.balance = {1400, 1000, 7, 7}, .steer = AerialUnit::heavySteering(2000, 2)},
                   .attack = kLevel,
                   .recovery = {.force = 2000, .speed = 3, .stable = {0.5f, 0.5f}}},
    .stances = {.idle = {"LegsIdle", "WingsIdle"},
                .walk = {"LegsWalk", "WingsWalk"},
                .run = {"LegsIdle"},
                .armsKeepPace = false},
    .idling = {.glances = {.period = {1.5f, 3}, .fade = 0.5f}},
    .search = {.offset = {5, 8}, .walk = kWalk, .pause = {4, 7}},
    .orders = {.run = {.fade = 0.2f}, .walk = kWalk, .floor = Floor{0, 2.5f}, .vicinity = 6},
    .voice = {.attack = {"wyvern_attack", {2.5f, 4}, 5}},
};

constexpr FlyerTraits kFlyer{
    .minLiftForBalance = 1230,
    .altitudeAdjustment = {10, 15},
    .airborneHeight = 2.5f,
    .arrival = 3,
    .landing = {3, 2.5f},
    .legsDown = {5, 5},
    .cruise = {.steer = AerialUnit::heavySteering(1000, 1),
               .descent = {24, 0},
               .lift = {2, 2, 150},
               .cruise = {200, 1000, 10, {16, 0}}},
    .swoop = {.within = 15, .leastBeyond = -15, .mostBeyond = 14, .patience = 5},
    .wingFlap = "wing_beat",
};

// The flights of its fight differ only in their heights.
constexpr Steering kFightSteering = AerialUnit::heavySteering(1500, 3);
constexpr Lift kFightLift{3, 3, 300};
constexpr Cruise kFightCruise{220, 1500, 15};
constexpr Flight kSwoopOut{.steer = kFightSteering,
                           .descent = {2, 0},
                           .altitudeShare = 0.5f,
                           .minAltitude = 2,
                           .lift = kFightLift,
                           .cruise = kFightCruise};
constexpr Flight kDive{.steer = kFightSteering,
                       .descent = {40, 8},
                       .altitudeShare = 0.5f,
                       .minAltitude = 1,
                       .lift = kFightLift,
                       .cruise = kFightCruise};
constexpr Flight kStrafe{
    .steer = kFightSteering, .altitudeShare = 0.5f, .minAltitude = 2, .lift = kFightLift, .cruise = kFightCruise};
// Leaves altitudeShare and minAltitude at their defaults, where the three flights above set both.
constexpr Flight kCarry{.steer = kFightSteering, .lift = kFightLift, .cruise = kFightCruise};

/// Metres to the enemy.
constexpr float kRakeWithin = 12;
// Seconds from the catch to the first bite or sting, and between the later ones.
constexpr RandomRange kFirstBlow{0.75f, 1.25f};
constexpr RandomRange kNextBlow{1.25f, 1.75f};

constexpr std::string_view kHeadBite = "HeadBite";
constexpr std::string_view kHeadShake = "HeadShake";

}  // namespace

Wyvern::Wyvern() : AerialUnit(kTraits, kFlyer) {}

void Wyvern::link(Rig& rig) {
  Flyer::link(rig);
  // Copies the inherited headRigidBody as it stands now, so the base link has to run first.
  head_ = {headRigidBody, rig.object("headPullPos")};
  tail_ = {rig.body("tail5"), rig.object("stingPullPos")};
  feet_ = {Limb{rig.body("footL2"), rig.object("footPullPosL")}, Limb{rig.body("footR2"), rig.object("footPullPosR")}};
  jawBite = rig.get<ClawHook>("jawBite");
  claws = {rig.get<ClawHook>("clawL"), rig.get<ClawHook>("clawR")};
  rig.requireStates("head", {kHeadBite, kHeadShake});
  flyDrives_ = rig.driveProfile("fly");
  rakeDrives_ = rig.driveProfile("rake");
  biteDrives_ = rig.driveProfile("bite");
}

void Wyvern::Limb::pull(const Vec3& target, float force) const {
  // Normalizing keeps the force the same at any distance. It acts at pullPos and not at the body's
  // own position, so it can turn the body as well as move it.
  body->addForceAtPosition(normalized(target - body->position()) * force, pullPos->position());
}

// A test with a side effect: on false the wings are already fading to idle at normal speed, and
// the caller must not fly. On true nothing is changed.
bool Wyvern::keepWingsIfUpright() {
  if (isUprightWithin(kUpturned)) return true;
  wingsAnimator().crossFade(kWingsIdle, 1);
  wingsAnimator().speed = 1;
  return false;
}

void Wyvern::processFlying() {
  if (keepWingsIfUpright()) {
    if (flyToDestination()) {
      jointStrengthControl->apply(flyDrives_);
    } else {
      // Gives the legs back the strength that flyDrives_ changed, once flyToDestination returns
      // false.
      jointStrengthControl->restoreGroup(JointGroup::Legs);
    }
  }
  // Runs on its back as well, so balancing goes on when flight is skipped.
  applyGait(kLevel);
}

void Wyvern::processEnemySearchState() {
  Flyer::processEnemySearchState();
  landIfAirborne();
}

void Wyvern::processForcedWalkToDestinationState() {
  Flyer::processForcedWalkToDestinationState();
  // In the air, an order to walk is turned into an order to run to the same place.
  if (airBorne) forceAnimalToRunToDestination(motionTarget->position());
}

void Wyvern::calmDown() {
  Flyer::calmDown();
  // A fight can end with the flying, raking or biting drives still applied, so both the legs and
  // the neck are restored here.
  jointStrengthControl->restoreGroup(JointGroup::Legs);
  jointStrengthControl->restore(biteDrives_);
}

void Wyvern::enter(Fight state) {
  constexpr float kHeadFade = 0.5f;
  Flyer::enter(state);
  // Each change of state eases the head back to rest, so that a bite or shake begun in the carry
  // does not play on into the next state.
  restHead(kHeadFade);
}

void Wyvern::swoopOut() {
  jointStrengthControl->apply(flyDrives_);
  jointStrengthControl->restore(biteDrives_);
  if (!keepWingsIfUpright()) return;
  legsAnimator->play(kLegsFly);
  // Passes groundPos as the place, where dive and strike pass the position of the motion target.
  fly(kSwoopOut, distanceToMotionTarget(), groundPos);
}

void Wyvern::dive() {
  constexpr float kReach = 3;
  constexpr float kPatience = 6;
  overrideMotionTarget(closestDamagePoint());
  jointStrengthControl->restore(biteDrives_);
  if (keepWingsIfUpright()) {
    const float left = distanceToMotionTarget();
    fly(kDive, left, motionTarget->position());
    // The same limit decides the drives here and the leg animation and pull in rakeWithin. At 11.9
    // both rake; at exactly 12 both still fly.
    jointStrengthControl->apply(left < kRakeWithin ? rakeDrives_ : flyDrives_);
    rakeWithin(left);
  }
  // Outside the upright test, so the dive is still checked for its end while it lies on its back.
  closeIn(kReach, kPatience);
}

void Wyvern::strike() {
  constexpr float kDuration = 3;
  jointStrengthControl->apply(rakeDrives_);
  jointStrengthControl->restore(biteDrives_);
  if (keepWingsIfUpright()) {
    fly(kStrafe, distanceToMotionTarget(), motionTarget->position());
    // The strike sets no motion target of its own and flies on to the one already set. The rake
    // therefore measures the distance to the enemy afresh.
    rakeWithin(distanceTo(closestDamagePoint()));
  }
  if (timeInState > kDuration) enter(Fight::Choose);
}

void Wyvern::rakeWithin(float distanceToEnemy) {
  constexpr float kFootPull = 500;
  // Too far to rake: the legs go back to their flying pose and the feet are not pulled.
  if (distanceToEnemy >= kRakeWithin) return legsAnimator->play(kLegsFly);
  legsAnimator->play(kLegsIdle);
  for (const Limb& foot : feet_) foot.pull(chosenEnemy->getBodyMidPointObjectSafe().position(), kFootPull);
}

bool Wyvern::tryToCarry() {
  constexpr RandomRange kFirstCourse{1, 2.5f};
  constexpr float kAhead = 100;
  IAnimal* prey = nullptr;
  for (const auto& claw : claws) {
    // A later claw overwrites an earlier one, so if both hold something, the prey of the second
    // claw is chosen. The jaws cannot start a carry.
    if (IAnimal* held = heldPrey(*claw)) prey = held;
  }
  if (!prey) return false;
  // The claws may have caught another animal than the one it dived at, so the target follows the
  // catch.
  chosenEnemy = prey->animalInfo;
  nextTargetChange_.start(kFirstCourse.draw());
  nextBite_.start(kFirstBlow.draw());
  // Drawn apart from the first bite, so that the two blows need not fall together.
  nextSting_.start(kFirstBlow.draw());
  overrideMotionTarget(placeAtLandHeight() + forwardDirection() * kAhead);
  return true;
}

void Wyvern::carry() {
  constexpr float kFarAway = 50;
  constexpr float kLongestCarry = 7;
  jointStrengthControl->restoreGroup(JointGroup::Legs);
  if (keepWingsIfUpright()) {
    legsAnimator->play(kLegsIdle);
    // A fixed distance of 50 stands in for the real one, whatever is left to the target.
    fly(kCarry, kFarAway, motionTarget->position());
  }
  const Vec3 prey = closestDamagePoint();
  bite(prey);
  sting(prey);
  if (nextTargetChange_.isOver()) changeCourse();

  // The jaws count as a hold: the carry goes on while they alone grip, and after 7 seconds they
  // are told to let go along with the claws.
  const std::array holds{claws[0], claws[1], jawBite};
  if (timeInState > kLongestCarry) letGoAll(holds);
  if (!isAnyHolding(holds)) enter(Fight::Choose);
}

// Works in three steps. The first pulls the head during an attempt, the second starts an attempt
// when the pause is over, and the third notices that the hook has gained or lost its hold. An
// attempt started here is therefore first pulled on the next call. The 0.5 second pull is shorter
// than the least pause of 1.25, so attempts do not overlap.
void Wyvern::bite(const Vec3& prey) {
  constexpr float kHeadPull = 500;
  constexpr float kPullTime = 0.5f;
  if (isBiting || attemptingBite_.isOver()) {
    jointStrengthControl->restore(biteDrives_);
  } else {
    jointStrengthControl->apply(biteDrives_);
    head_.pull(prey, kHeadPull);
  }
  if (!isBiting && nextBite_.isOver()) {
    nextBite_.start(kNextBlow.draw());
    attemptingBite_.start(kPullTime);
    headAnimator->play(kHeadBite);
  }

  // isBiting remembers the hook's state from the last call. When they agree nothing has changed,
  // and the animation is not restarted.
  if (jawBite->isPiercing() == isBiting) return;
  isBiting = !isBiting;
  if (isBiting) {
    attemptingBite_.clear();
    headAnimator->play(kHeadShake);
  } else {
    // The pause may have run out during the hold, so a new one is drawn; otherwise the next bite
    // would follow at once.
    nextBite_.start(kNextBlow.draw());
    headAnimator->play(kTraits.stances.headAtRest());
  }
}

void Wyvern::sting(const Vec3& prey) {
  constexpr float kTailPull = 1500;
  constexpr float kPullTime = 0.3f;
  // Pulls only during the 0.3 seconds after a sting starts, out of the 1.25 to 1.75 seconds
  // between stings.
  if (!attemptingSting_.isOver()) tail_.pull(prey, kTailPull);
  if (!nextSting_.isOver()) return;
  nextSting_.start(kNextBlow.draw());
  attemptingSting_.start(kPullTime);
}

void Wyvern::changeCourse() {
  constexpr RandomRange kPeriod{3, 5};
  constexpr RandomRange kAheadOrBehind{20, 30};
  constexpr RandomRange kAside{-20, 20};
  nextTargetChange_.start(kPeriod.draw());
  const float distance = kAheadOrBehind.draw();
  // With 25 drawn and a negative sign, and 10 drawn for the side, the new target lies 25 behind
  // and 10 to the right.
  const Vec3 along = forwardDirection() * distance * Util::negOrPos();
  overrideMotionTarget(placeAtLandHeight() + along + mainRigidBody->object().right() * kAside.draw());
}

Vec3 Wyvern::placeAtLandHeight() const {
  // Takes its own place on the map and the height of the land: at (10, 30, 5), with land at height
  // 4, it gives (10, 4, 5).
  return horizontal(mainRigidBody->position()) + kUp * lastKnownLandPoint.y;
}

}  // namespace tussle
