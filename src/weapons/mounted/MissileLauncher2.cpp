/*
 * `process` follows the searcher's nearest enemy through three states and hands its distance to
 * `closeIn` or `keepFiring`. When the wait is over, `keepFiring` starts the next one, opens the
 * lid and sets a timer for `launchMissile`, which looks at the enemy and the host afresh before it
 * fires.
 */
#include "weapons/mounted/MissileLauncher2.h"

#include "engine/animation/Animator.h"
#include "engine/physics/RigidBody.h"
#include "units/framework/core/IAnimal.h"
#include "units/framework/targeting/EnemySearcher.h"
#include "weapons/common/WeaponLooks.h"
#include "weapons/projectiles/Missile.h"

namespace tussle {
namespace {

/// Metres from the pod to the enemy's nearest point: it begins to fire within the first, and stops beyond the second.
constexpr float kRange = 40;
constexpr float kLeaveRange = 42;
constexpr RandomRange kFirstShot{0, 1};
constexpr RandomRange kBetweenShots{4, 6};
/// Seconds from the lid's opening to the launch.
constexpr float kLaunchDelay = 0.3f;

const Clips& doorClips() {
  const Quat open = angleAxis(-100, kRight);
  static const Clips clips = makeClips({
      Clip("Idle", 1),
      Clip("Open", 1.4f)
          .rotation("door", {{0, Quat{}}, {0.15f, open, Ease::Out}, {0.9f, open}, {1.4f, Quat{}, Ease::In}})
          .exitTo("Idle"),
  });
  return clips;
}

}  // namespace

void MissileLauncher2::build(Object& root) {
  addJointedModel(root, "weapons/missileLauncher");
  auto& pod = root.add<MissileLauncher2>();
  pod.addOutline(root, {0.4f, 0.5f, 0.42f}, {0, 0.25f, 0});
  pod.addSearcher(root);
  pod.missileRef_ = root.addChild("MissileRef", {kUp * 0.45f, angleAxis(-90, kRight)});
  pod.doorAnimator_ = root.add<Animator>(doorClips(), AnimatorClock::PhysicsStep);
}

void MissileLauncher2::process() {
  if (!enemySearcherScript->closestEnemy || !enemySearcherScript->closestDamagePoint) {
    state_ = State::Idle;
    return;
  }
  const float range = distance(enemySearcherScript->getClosestDamagePointPosition(), position());
  // Goes on into `closeIn` in the same call, so an enemy found at 30 m sets the pod firing at
  // once; the first shot can come from the next call on.
  if (state_ == State::Idle) state_ = State::ClosingIn;
  if (state_ == State::ClosingIn) return closeIn(range);
  keepFiring(range);
}

void MissileLauncher2::closeIn(float range) {
  if (range >= kRange) return;
  // Keeps a wait that still runs, so an enemy that leaves and returns does not hasten the next
  // missile.
  if (nextShot_.isOver()) nextShot_.start(kFirstShot.draw());
  state_ = State::Firing;
}

void MissileLauncher2::keepFiring(float range) {
  if (range > kLeaveRange) state_ = State::ClosingIn;
  if (!nextShot_.isOver()) return;
  // Counts from the lid's opening, so the wait is spent even if `launchMissile` then finds nothing
  // to fire at.
  nextShot_.start(kBetweenShots.draw());
  doorAnimator_->play("Open");
  after(seconds(kLaunchDelay), [this] { launchMissile(); });
}

void MissileLauncher2::launchMissile() {
  // An enemy that has gone since the lid opened is not fired at.
  Object* target = enemySearcherScript->closestDamagePoint.get();
  if (!target || !animalScript || !animalScript->isAlive()) return;
  MiniMissile& missile =
      MiniMissile::fire({missileRef_->position(), missileRef_->rotation()}, scale1D(), *animalScript, *target);
  missile.setDamageMultiplier(damageMultiplier);
  if (parentRigidBody) missile.object().get<RigidBody>().setVelocity(parentRigidBody->velocity());
}

}  // namespace tussle
