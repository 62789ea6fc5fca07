/*
 * Runs at the enemy until it is near enough, squats, and then goes back and forth between
 * Throwing, which waits for a chance and puts a lump in the hand, and Release, which launches it
 * partway through the arms' clip. A squatting gorilla gets up to run again only when the enemy is
 * too far off, and one on guard does not get up for that. The lump is held in pooObject_ from one
 * move to the other. Gorillas share a single counter that spreads out their first throws.
 */
#include "units/primates/PoojectileGorilla.h"

#include "engine/core/ProcessState.h"
#include "shell/Util.h"
#include "units/framework/core/Ground.h"
#include "units/framework/families/PrimateTraits.h"
#include "units/framework/kit/Rig.h"
#include "units/framework/props/AnimalPropsOverride.h"
#include "weapons/common/Throw.h"
#include "weapons/explosives/Poojectile.h"

namespace tussle {
namespace {

constexpr Tilt kTilt{0.3f, 0.3f};
constexpr Balancing kBalance = Balancing::even(70, 5);
constexpr Steering kSteer{15, 5};
constexpr Pace kWalk{.speed = 2};

constexpr UnitTraits kTraits{
    .vitals = {.health = 100, .deathDrag = 15},
    .offGroundHeight = 3,
    .mainTurnLimit = 25,
    .chestTurnLimit = 25,
    .locomotion = {.tilt = kTilt,
                   .idle = {.balance = kBalance},
                   .walk = {.balance = kBalance, .steer = kSteer},
                   .run = {.balance = kBalance, .steer = kSteer, .drive = {60, 30, 2}},
                   .attack = Gait{.balance = kBalance, .steer = kSteer},
                   .recovery = {.force = 50, .speed = 5, .pullUp = 50}},
    .stances = kApeStances,
    .idling = kApeIdling,
    .search = {.offset = {2, 4},
               .walk = kWalk,
               .arrival = 0.5f,
               .pause = {3, 6},
               .glances = Glances{.period = {1, 2.5f}},
               .headSpeed = 2,
               .slowDown = {.within = 2, .slope = 0.25f, .base = 1.5f}},
    .orders = {.run = {.speed = 3},
               .walk = kWalk,
               .walkWithin = 2,
               .arrival = 0.5f,
               .floor = Floor{0, 2},
               .vicinity = 5,
               .waitUntilUpright = kTilt},
};
constexpr Primates::Frame kFrame{};

constexpr Stance kSquat{"LegsCrouch", "HandsAssPut"};
constexpr std::string_view kThrow = "HandsThrow";
constexpr float kHeadFade = 0.2f;

// Metres to the target, in a straight line.
constexpr float kSquatWithin = 23;
constexpr float kThrowsFrom = 3;
// Two metres more than kSquatWithin, so the gorilla does not hop between running and squatting: at
// 24 m a running one runs on, while a squatting one stays down and may throw.
constexpr float kThrowsWithin = 25;
/// Shares of the arms' clip: the squat has settled, and the throw lets go.
constexpr float kSettled = 0.9f;
constexpr float kLetsGo = 0.4f;
constexpr RandomRange kThrowPause{5.5f, 6.5f};

/// Flat and fast; it falls onto the ground beneath the target.
constexpr Throw kPooThrow{.speed = 25, .lift = Throw::Lift::ToTarget};
constexpr float kAboveGround = 0.1f;
/// Of the hurt and the push of the kit's dung: this gorilla's pushes less.
constexpr float kDungDamage = 0.9f;
constexpr float kDungPush = 0.5f;
constexpr float kGroundWithin = 10;

/// Gorillas started one after another throw their first dung a little apart.
float firstThrows = 0;
// The counter is shared by all gorillas, so it has to be set back on a restart; otherwise the new
// ones would queue up behind those of the last run.
const OnRestart restartFirstThrows([] { firstThrows = 0; });
constexpr RandomRange kFirstThrowGap{0.01f, 0.02f};

Sound fartSound() {
  // The static is filled on the first call, so the sound is looked up when it is first needed and
  // then reused.
  static const Sound sound = tussle::sound("fart");
  return sound;
}

}  // namespace

PoojectileGorilla::PoojectileGorilla() : Primates(kTraits, kFrame) {}

void PoojectileGorilla::link(Rig& rig) {
  Primates::link(rig);
  pooPosition_ = rig.object("pooHold");
  rig.requireStance(kSquat);
  rig.requireStates("arms", {kThrow});
}

void PoojectileGorilla::extraStartProcessing() {
  // Sets the pause to end when the clock reads firstThrows, not a fixed time from now. For three
  // gorillas started at time 0 the ends are 0, then 0.01 to 0.02, then 0.02 to 0.04 seconds.
  nextThrow_.start(firstThrows - now());
  firstThrows += kFirstThrowGap.draw();
}

/// Every stance stands the gorilla up at full strength first.
void PoojectileGorilla::takeStance(ActivityMode activity, const Stance& stance, float crossPhade, float legsSpeed,
                                   float armsSpeed) {
  jointStrengthControl->restoreLimbsStrength();
  Primates::takeStance(activity, stance, crossPhade, legsSpeed, armsSpeed);
}

void PoojectileGorilla::fight(int move) {
  const float apart = distance(enemySearcher->position(), motionTarget->position());
  switch (static_cast<Fight>(move)) {
    case Fight::Enter:
      runInit(kTraits.orders.run.fade, kTraits.orders.run.speed);
      restHead(kHeadFade);
      setSubstate(Fight::Approach);
      break;
    case Fight::Approach: approach(apart); break;
    case Fight::Squat:
      // Done in a move of its own that is left at once, so the squat is started once and its clip
      // can run on to the share that throwWhenReady() waits for.
      takeStance(ActivityMode::ATTACK, kSquat, kTraits.idling.fade, 1, 1);
      setSubstate(Fight::Throwing);
      break;
    case Fight::Throwing: throwWhenReady(apart); break;
    case Fight::Release: release(); break;
  }
}

void PoojectileGorilla::approach(float apart) {
  // On guard the distance does not matter here; the range is checked later, before each throw.
  if (apart < kSquatWithin || isGuard()) setSubstate(Fight::Squat);
}

void PoojectileGorilla::throwWhenReady(float apart) {
  // A guard stays squatting beyond 25 m, but the range test below still keeps it from throwing
  // there.
  if (apart > kThrowsWithin && !isGuard()) return setSubstate(Fight::Enter);
  // An enemy closer than 3 m stops the throwing without ending the squat. The clip's share is that
  // of whatever the arms are playing, so after a throw the arms must again be past 0.9 of their
  // clip.
  const bool isReady = apart > kThrowsFrom && apart < kThrowsWithin && nextThrow_.isOver() &&
                       armsAnimator->normalizedTime() > kSettled && isUprightWithin(kTilt);
  if (!isReady) return;
  // The pause counts from the start of the throw, not from the moment the lump leaves the hand.
  nextThrow_.start(kThrowPause.draw());
  armsAnimator->play(kThrow);
  pooObject_ = Poojectile::addTo(*pooPosition_);
  Util::playOneOf(fartSound(), mainRigidBody->position(), 1, 1);
  setSubstate(Fight::Release);
}

/// A lump still in the hand when the enemy is lost stays there.
void PoojectileGorilla::release() {
  // Called again until the arm has swung through 0.4 of the clip; until then the lump stays at the
  // hand.
  if (armsAnimator->normalizedTime() <= kLetsGo) return;
  if (pooObject_) {
    // The multiplier scales the hurt alone: at 2 the damage factor is 0.9 * 2 = 1.8, while the
    // push stays at 0.5.
    pooObject_->overrideDamage(kDungDamage * explosionForceMultiplier_);
    pooObject_->overridePush(kDungPush);
    pooObject_->launch(*this, getPooVelocity(pooObject_->position(), motionTarget->position()));
  }
  // Reached with or without a lump, so one that is gone by now cannot hold the gorilla in this
  // move.
  setSubstate(Fight::Throwing);
}

bool PoojectileGorilla::isGuard() const {
  return propsOverrideScript->getAIOverride() == AnimalPropsOverride::kGuard;
}

Vec3 PoojectileGorilla::getPooVelocity(const Vec3& pooPos, const Vec3& targetPos) {
  // Straight above or below, it only lets the lump drop.
  if (Util::getDistance2D(pooPos, targetPos) == 0) return Vec3(0);
  // The speed is spread over the whole direction before the height is dropped, so a steep target
  // gets a slower throw: 4 m away and 3 m down leaves 0.8 * 25 = 20. This is the answer when no
  // ground is found beneath the target.
  const Vec3 flat = horizontal(normalized(targetPos - pooPos) * kPooThrow.speed);
  const std::optional<float> drop = dropToGround(targetPos, kGroundWithin);
  if (!drop) return flat;
  // The aim is moved from the target to just above the ground: with the ground 1.5 m beneath, it
  // goes down 1.5 - 0.1 = 1.4 m.
  return aimThrow(kPooThrow, pooPos, targetPos + kDown * (*drop - kAboveGround)).velocity;
}

}  // namespace tussle
