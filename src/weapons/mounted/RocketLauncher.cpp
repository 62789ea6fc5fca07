/*
 * Builds a four-rocket turret and times its volleys. build hangs a visible rocket in each slot;
 * fire schedules four calls of loose and one of reload, so a volley runs on after fire has
 * returned. loose hides a slot's rocket as it launches a real one, and reload shows them again.
 */
#include "weapons/mounted/RocketLauncher.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "units/framework/core/IAnimal.h"
#include "weapons/common/WeaponLooks.h"
#include "weapons/projectiles/Missile.h"

namespace tussle {
namespace {

constexpr float kMass = 8;
constexpr JointDrive kDrive{.spring = 2000, .damper = 100};
/// Degrees of aim error times metres to the target within which it fires: 1 degree at 60 m, 6 at 10 m.
constexpr float kAimTimesDistance = 60;
// Longer than the last launch at 1.1 s, so no slot is refilled before its turn to fire.
constexpr float kReloadTime = 2;
/// Seconds from the start of a volley to each rocket.
constexpr RandomRange kVolley[RocketLauncher::kRockets]{{0, 0.2f}, {0.3f, 0.5f}, {0.6f, 0.8f}, {0.9f, 1.1f}};
constexpr Turret::Kind kKind{
    .bigEnemyMass = 60, .range = 57.5f, .openFireAngle = 180, .startDelay = {0.5f, 1.5f}, .reload = {3, 4}};

}  // namespace

RocketLauncher::RocketLauncher() : Turret(kKind) {}

void RocketLauncher::build(Object& root) {
  addJointedModel(root, "weapons/rocketLauncher");
  auto& launcher = root.add<RocketLauncher>();
  launcher.addOutline(root, {0.3f, 0.4f, 0.3f}, {0, 0.2f, 0});

  launcher.turnOnJoint(*root.findDescendant("launcher"), kMass, kDrive, {0.46f, 0.46f, 0.66f}, {0, 0, 0.02f});
  for (int i = 0; i < kRockets; ++i) {
    launcher.slots_[i] = root.findDescendant("slot" + std::to_string(i + 1));
    // loose and reload find the rocket by this name.
    addModel(*launcher.slots_[i], "weapons/rocket", {kForward * 0.22f}).name = "Loaded";
  }
}

bool RocketLauncher::isReady(const Vec3& target) const {
  const float error = angleBetween(muzzle->forward(), target - muzzle->position());
  // At 20 m the error must be below 3 degrees.
  return error < kAimTimesDistance / distance(position(), target);
}

void RocketLauncher::fire() {
  // The windows do not overlap, so the slots go in order, with at least 0.1 s between their drawn
  // times.
  for (int i = 0; i < kRockets; ++i) after(seconds(kVolley[i].draw()), [this, i] { loose(i); });
  after(seconds(kReloadTime), [this] { reload(); });
}

void RocketLauncher::loose(int slot) const {
  // Checked at each launch: a host that dies in mid-volley looses no more rockets.
  if (!animalScript || !animalScript->isAlive()) return;
  Object& tail = *slots_[slot];
  tail.findChild("Loaded")->setActive(false);
  Rocket2::fire({tail.position(), tail.rotation()}, scale1D(), *animalScript).setDamageMultiplier(damageMultiplier);
}

void RocketLauncher::reload() const {
  for (const auto& slot : slots_) slot->findChild("Loaded")->setActive(true);
}

}  // namespace tussle
