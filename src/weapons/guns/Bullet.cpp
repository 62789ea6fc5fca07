/*
 * A bullet casts a ray over just the stretch that it covers in a step, so even at 400 m/s it
 * cannot skip a thin target. The first hit lands the shot and ends the flight. The trigger
 * component is loaded by being switched on and fires in its next physics step.
 */
#include "weapons/guns/Bullet.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Prefab.h"
#include "shell/Util.h"
#include "weapons/common/LooseThings.h"
#include "weapons/common/WeaponLooks.h"

namespace tussle {

void Bullet::fire(const Pose& muzzle, const Shot& shot, const Shooter& shooter) {
  const auto build = [&](Object& root) {
    auto& bullet = root.add<Bullet>();
    bullet.shot_ = shot;
    bullet.shooter_ = shooter;
    bullet.tracer_ = root.add<Tracer>();
  };
  destroyAfter(Prefab{"Bullet", build}.instantiate(muzzle, 1, &looseThings()), kLongestFlight);
}

void Bullet::fly() {
  constexpr float kLongestStreak = 16;  // Two steps, so that it is first seen reaching back to the muzzle.
  const float step = kSpeed * gameClock.fixedStep;
  const Vec3 direction = object().forward();
  const auto hit = raycast({position(), direction}, step, kBulletLayers);
  const float flown = hit ? hit->distance : step;
  object().setPosition(position() + direction * flown);
  // The length is negative because the streak trails behind. It grows by the distance flown, and
  // the limit then holds it at 16 m.
  tracer_->length = std::max(tracer_->length - flown, -kLongestStreak);
  if (!hit) return;

  const Shot::Push push = shot_.land(*hit, direction, shooter_, nullptr);
  // The push is handed to the body that was hit, as the bullet itself is about to go.
  if (RigidBody* body = hit->collider->attachedBody())
    body->object().add<Recoil>(*body, push.force, KnockBack::kDuration, push.unitMass);
  // It stays for a moment, so that even the shortest shot is seen.
  constexpr float kAfterglow = 0.04f;
  // Stops fly during the afterglow, or the bullet would move on and could hit again.
  setEnabled(false);
  destroyAfter(object(), kAfterglow);
}

void GunShotOnEnable::fixedUpdate() {
  // Taking the load as it is read gives one bullet for each switching on, however many steps the
  // object stays on.
  if (!std::exchange(isLoaded_, false)) return;
  Vec3 lean;
  for (int axis = 0; axis < 3; ++axis) lean[axis] = Util::rand(0.f, shotDeviation);
  Bullet::fire({position(), lookRotation(fromEuler(lean) * object().forward())}, shot, shooter);
  if (gunFlash) gunFlash->play();
}

}  // namespace tussle
