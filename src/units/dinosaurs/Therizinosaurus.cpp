/*
 * Fights with claws and head at the same time. `approach` closes in and picks a swipe, and `swipe`
 * drives one arm through it and returns to the approach. The head works beside these moves:
 * `beforeMove` draws it to the target and `afterMove` adds a thrust on its own timers, without
 * changing the substate. Swipes are timed by `timeInState`, thrusts by points in time compared
 * with `now()`. Two drive profiles, one for each kind of attack, are applied while it strikes and
 * restored otherwise.
 */
#include "units/dinosaurs/Therizinosaurus.h"

#include "engine/physics/Collider.h"
#include "units/framework/holds/Grip.h"
#include "units/framework/kit/Rig.h"
#include "units/framework/sounds/ImpactSounds.h"

namespace tussle {
namespace {

constexpr Pace kRun{.speed = 2.5f};

constexpr UnitTraits kTraits{
    .vitals = {.health = 2400, .deathDrag = 50},
    .offGroundHeight = 5,
    .orderSpacing = 3,
    .mainTurnLimit = 15,
    .chestTurnLimit = 15,
    .locomotion = {.tilt = Dinosaur::kUsualTilt,
                   .idle = {.balance = {16'000, 10'000, 10, 5}},
                   .walk = {.balance = {16'000, 12'000, 10, 7}, .steer = {10'000, 2.5f}},
                   .run = {.balance = {20'000, 12'000, 10, 7}, .steer = {12'000, 3}, .drive = {3000, 2500, 4}},
                   .recovery = {.force = 12'000, .speed = 5, .stable = {0.2f, 0.3f}}},
    .idling = {.glances = {.period = {2, 4}}, .aimsOnSight = true},
    .search = {.offset = {7, 11}, .walk = {.speed = 1.5f}, .arrival = 2, .pause = {6, 11}},
    .orders = {.run = kRun,
               .walk = {.speed = 1.25f},
               .walkWithin = 5,
               .arrival = 2,
               .floor = Floor{-1, 4},
               .vicinity = 6,
               .waitUntilUpright = Dinosaur::kUsualTilt},
    .voice = {.attack = {"therizinosaurus_attack", {2, 4}}, .holdsAtCrowd = true},
};

// It has no test for a fleeing enemy.
constexpr Dinosaur::Approach kApproach{.run = kRun,
                                       .walk = {1, 0.5f},
                                       .backwards = {1.5f, 0.5f},
                                       .walkWithin = 6,
                                       .runBeyond = 7,
                                       .backWithin = 3.5f,
                                       .walkBeyond = 4,
                                       .floor = {3, 3}};
// It takes no hold with its jaws; none of its moves here depends on a bite.
constexpr Theropod::Frame kFrame{
    .entryFade = 0.3f, .entryRun = kRun, .leavesBeforeMove = true, .roarsAtEnemy = true, .bites = false};

constexpr float kSwipeWithin = 7;
constexpr float kThrustWithin = 6;
constexpr std::string_view kArmsIdle = "ArmsIdle";
// A side's two swipes.
constexpr std::array<std::array<std::string_view, 2>, 2> kSwipes{
    {{"ArmsAttackLeft1", "ArmsAttackLeft2"}, {"ArmsAttackRight1", "ArmsAttackRight2"}}};

}  // namespace

Therizinosaurus::Therizinosaurus() : Theropod(kTraits, kFrame) {}

void Therizinosaurus::link(Rig& rig) {
  Theropod::link(rig);
  swipeDrives_ = rig.driveProfile("swipe");
  thrustDrives_ = rig.driveProfile("thrust");
  headPullPos = rig.object("headPullPos");
  pokeSoundCollider = rig.get<Collider>("pokeSound");
  addBlowSound(pokeSoundCollider->object(), object());
  for (const char side : {'L', 'R'}) {
    const std::string suffix(1, side);
    // The left arm gets index 0 and the right arm 1. `kSwipes` and `fight` count the sides the
    // same way, so all three must change together.
    arms_[side == 'R'] = {rig.body("upperArm" + suffix), rig.object("clawsInitPos" + suffix),
                          rig.body("lowerArm" + suffix), rig.object("clawsPullPos" + suffix)};
  }
  for (const auto& side : kSwipes) rig.requireStates("arms", side);
  rig.requireStates("arms", {kArmsIdle});
}

void Therizinosaurus::fight(int move) {
  switch (static_cast<Fight>(move)) {
    case Fight::Enter: break;
    case Fight::Approach: approach(); break;
    case Fight::SwipeLeft: swipe(arms_[0]); break;
    case Fight::SwipeRight: swipe(arms_[1]); break;
  }
}

/// Its head reaches for the target at every step of the fight.
void Therizinosaurus::beforeMove() {
  constexpr float kHeadPull = 2000;
  pullHeadToTarget(kHeadPull, headRigidBody->position(), headPullPos->position());
}

// Undoes what a swipe or a thrust leaves behind when it is cut short: the arm pose, both drive
// profiles and the sound of the poke.
void Therizinosaurus::calmDown() {
  armsAnimator->crossFade(kArmsIdle, 0.5f);
  jointStrengthControl->restore(swipeDrives_);
  jointStrengthControl->restore(thrustDrives_);
  setPokeSound(false);
}

/// Closes in, and swipes with one of its four strokes about once a second.
void Therizinosaurus::approach() {
  constexpr RandomRange kBetweenSwipes{0.8f, 1};
  setMotion(kApproach);
  jointStrengthControl->restore(swipeDrives_);
  // The distance is tested first, so the wait between swipes is not started out of reach. As it
  // runs on during the 0.9 s of a swipe, the next one can follow at once or up to about 0.1 s
  // later.
  if (distanceToTarget >= kSwipeWithin || !nextClawsAttack_.tryStart(kBetweenSwipes.draw())) return;
  const int stroke = gameRandom().below(0, 4);
  // Strokes 0 and 1 belong to the left, 2 and 3 to the right: stroke 3 gives side 1 and its second
  // swipe, `ArmsAttackRight2`.
  const int side = stroke / 2;
  armsAnimator->play(kSwipes[side][stroke % 2]);
  setSubstate(side == 0 ? Fight::SwipeLeft : Fight::SwipeRight);
}

/// Draws the arm back, then drives its claws into the target with the arm gone slack.
void Therizinosaurus::swipe(const Arm& arm) {
  constexpr float kDrawsBackUntil = 0.2f;
  constexpr float kStrikesFrom = 0.3f;
  constexpr float kStrikesUntil = 0.65f;
  constexpr float kDuration = 0.9f;
  constexpr float kForce = 8000;
  timeInState += deltaTime();
  // The arm is drawn back until 0.2 s, left alone until 0.3 s and driven forward until 0.65 s. The
  // rest, up to 0.9 s, lets it follow through with its usual strength.
  const bool isStriking = timeInState > kStrikesFrom && timeInState < kStrikesUntil;
  isStriking ? jointStrengthControl->apply(swipeDrives_) : jointStrengthControl->restore(swipeDrives_);
  if (timeInState < kDrawsBackUntil) {
    arm.arm->addForce(normalized(arm.initPos->position() - arm.arm->position()) * kForce);
  } else if (isStriking) {
    // The way is taken from the target's present position at each step, so the claws follow an
    // enemy that moves during the stroke.
    arm.claws->addForceAtPosition(normalized(motionTarget->position() - arm.claws->position()) * kForce,
                                  arm.pullPos->position());
  }
  if (timeInState > kDuration) setSubstate(Fight::Approach);
}

/// Every 2 to 3 s within reach, the head is drawn back and thrust at what lies below it.
void Therizinosaurus::afterMove() {
  constexpr RandomRange kBetweenThrusts{2, 3};
  constexpr float kDrawsBackFor = 0.4f;
  constexpr float kThrustsFor = 0.7f;
  // The cooldown stands last so that it is spent only on a thrust that can be made. `canThrust` is
  // asked at the start alone and does not stop a thrust under way.
  if (distanceToTarget < kThrustWithin && canThrust() && nextHeadAttack_.tryStart(kBetweenThrusts.draw())) {
    // Both times run from now: 0.4 s of drawing back, then 0.3 s of thrusting forward.
    pullHeadBackUntil_ = now() + kDrawsBackFor;
    headAttackUntil_ = now() + kThrustsFor;
  }
  // Called at each step, also when no thrust is under way, because it is what restores the drives
  // and silences the poke afterwards.
  thrustHead();
}

void Therizinosaurus::thrustHead() {
  constexpr float kDrawBack = 3000;
  constexpr float kThrust = 5000;
  // A target that gets 6 m away or more suspends the thrust before its time is up.
  const bool isThrusting = distanceToTarget < kThrustWithin && now() < headAttackUntil_;
  isThrusting ? jointStrengthControl->apply(thrustDrives_) : jointStrengthControl->restore(thrustDrives_);
  const Vec3 way = normalized(motionTarget->position() - headRigidBody->position());
  if (isThrusting && now() < pullHeadBackUntil_) {
    headRigidBody->addForce(-way * kDrawBack);
  } else if (isThrusting) {
    headRigidBody->addForceAtPosition(way * kThrust, headPullPos->position());
  }
  // Sounds in the forward part alone, not while the head is drawn back.
  setPokeSound(isThrusting && now() >= pullHeadBackUntil_);
}

/// The target lies below its eyes, but less than 4 m, and nothing holds its head.
bool Therizinosaurus::canThrust() const {
  constexpr float kDeepest = 4;
  const float below = enemySearcher->position().y - motionTarget->position().y;
  // With the eyes at a height of 5 m, a target at 2 m is 3 m below and can be thrust at. One at
  // 0.5 m is too deep, and one level with the eyes is refused as well.
  return below > 0 && below < kDeepest && !isHeld(*headRigidBody);
}

void Therizinosaurus::setPokeSound(bool on) {
  pokeSoundCollider->setEnabled(on);
}

}  // namespace tussle
