/*
 * Switches a head between rest and attack each step: an enemy near the last body stiffens the
 * joints and starts the shake, while its absence or distance restores the recorded drives and the
 * idle clip.
 */
#include "creations/parts/QuadripedHead.h"

#include "engine/animation/Animator.h"
#include "engine/core/ProcessState.h"
#include "engine/physics/RigidBody.h"
#include "units/framework/kit/Rig.h"
#include "units/framework/targeting/EnemySearcher.h"

namespace tussle {
namespace {

constexpr std::string_view kIdle = "HeadIdle";
constexpr std::string_view kShake = "HeadShake";
constexpr float kCallVolume = 1;

AttackCall::Turns turns;
const OnRestart forgetTurns([] { turns = {}; });

}  // namespace

void QuadripedHead::link(const Rig& rig) {
  headAnimator_ = rig.animator("head");
  rig.requireStates("head", {kIdle, kShake});
  addSearcher(bodies.back()->object());
  call_.emplace(sound("creatorBeast_attack"), kCallVolume, turns);
}

bool QuadripedHead::isShaking() const {
  return headAnimator_->isPlaying(kShake);
}

void QuadripedHead::process() {
  const RigidBody& head = *bodies.back();
  bool near = false;
  if (enemySearcherScript->closestEnemy) {
    call_->call(head.position());
    // With scale1D() at 1.5, near means under 6 m.
    near = distance(enemySearcherScript->getClosestDamagePointPosition(), head.position()) < kNear * scale1D();
  }
  if (near) {
    stiffenJoints(values_.attackSpring, values_.attackDamper);
  } else {
    driveJoints({});
  }
  const std::string_view wanted = near ? kShake : kIdle;
  // Played only on a change, as a restart each step would hold the clip at its beginning.
  if (!headAnimator_->isPlaying(wanted)) headAnimator_->play(wanted);
}

}  // namespace tussle
