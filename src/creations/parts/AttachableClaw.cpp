/*
 * Drives a claw that strikes at the closest enemy by itself. While there is one, process runs one
 * state per call: Ready waits for range and time, WindUp pulls the tip away from the target,
 * Strike throws it forward, and Ready follows again. A piercing hook breaks into this cycle and
 * holds it in Hooked until the hold ends. Both random pauses are kept in nextTimeToHit_, and
 * losing the enemy resets the state to Ready.
 */
#include "creations/parts/AttachableClaw.h"

#include "engine/core/Clock.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "units/framework/core/RandomRange.h"
#include "units/framework/holds/ClawHook.h"
#include "units/framework/kit/Rig.h"
#include "units/framework/targeting/EnemySearcher.h"

namespace tussle {
namespace {

// Seconds.
constexpr float kWindUp = 0.2f;
constexpr float kStrike = 0.3f;
constexpr RandomRange kBetweenStrikes{2, 3};
constexpr RandomRange kAfterAHold{1, 1.5f};

constexpr JointDrive kLimp{5, 1, AttachableClaw::kLife.maximumForce};

}  // namespace

void AttachableClaw::link(const Rig& rig) {
  pullRef_ = rig.object("pullRef");
  pullPos_ = rig.object("pullPos");
  addSearcher(bodies.front()->object());
}

void AttachableClaw::process() {
  if (!enemySearcherScript->closestEnemy) {
    driveJoints({});
    state_ = State::Ready;
    return;
  }
  const Vec3 target = enemySearcherScript->getClosestDamagePointPosition();
  switch (state_) {
    case State::Ready: ready(target); break;
    case State::WindUp: windUp(target); break;
    case State::Strike: strike(target); break;
    case State::Hooked: return hooked();
  }
  // Hooked returns above, so this catches a hook that bites during the other three states, even in
  // Ready.
  if (isPiercing()) state_ = State::Hooked;
}

void AttachableClaw::ready(const Vec3& target) {
  driveJoints({});
  if (distance(target, bodies.front()->position()) >= values_.distanceToHit * scale1D() || now() <= nextTimeToHit_) {
    return;
  }
  // Counted from the start of the wind-up: a draw of 2.5 at time 10 allows the next one after
  // 12.5, the swing included.
  nextTimeToHit_ = now() + kBetweenStrikes.draw();
  timeInState_ = 0;
  state_ = State::WindUp;
}

void AttachableClaw::windUp(const Vec3& target) {
  driveJoints(kLimp);
  RigidBody& tip = *bodies.back();
  tip.addForceAtPosition(normalize(tip.position() - target) * (values_.pullBackForce * scale3D()), tip.position());
  timeInState_ += deltaTime();
  if (timeInState_ > kWindUp) {
    timeInState_ = 0;
    state_ = State::Strike;
  }
}

void AttachableClaw::strike(const Vec3& target) {
  driveJoints(kLimp);
  bodies.back()->addForceAtPosition(normalize(target - pullRef_->position()) * (values_.hitForce * scale3D()),
                                    pullPos_->position());
  timeInState_ += deltaTime();
  if (timeInState_ > kStrike) state_ = State::Ready;
}

void AttachableClaw::hooked() {
  driveJoints({});
  if (isPiercing()) return;
  // Overwrites the time drawn in ready, so the pause runs from the release of the hold.
  nextTimeToHit_ = now() + kAfterAHold.draw();
  state_ = State::Ready;
}

bool AttachableClaw::isPiercing() const {
  // False for an empty list or a null first hook; later hooks are not asked.
  return !hooks.empty() && hooks.front() && hooks.front()->isPiercing();
}

}  // namespace tussle
