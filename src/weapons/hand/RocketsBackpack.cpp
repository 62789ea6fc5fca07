/*
 * One order sets off the whole sequence: the tubes rise at once, and timers launch each rocket and
 * lower the tubes. Meanwhile each physics step records the target's position, which the launches
 * fall back on once the target is gone.
 */
#include "weapons/hand/RocketsBackpack.h"

#include "engine/animation/Animator.h"
#include "shell/Util.h"
#include "units/framework/core/IAnimal.h"
#include "weapons/projectiles/Missile.h"

namespace tussle {
namespace {

constexpr float kArmVolume = 0.5f;
constexpr float kArmBlend = 0.7f;
/// Its rockets are of one size whatever the size of their soldier.
constexpr float kRocketScale = 1;

}  // namespace

RocketsBackpack::RocketsBackpack(IAnimal& rocky, Animator& backpackAnimator)
    : rocky_(rocky), backpackAnimator_(backpackAnimator) {}

void RocketsBackpack::shoot(Object& target) {
  Util::playOneOf(sound("rocket_backpack_arm_up"), position(), kArmVolume, kArmBlend);
  backpackAnimator_.play("BackpackArmUp");
  for (const Ref<Object>& rocket : rocketRefs) rocket->setActive(true);
  target_ = target;
  lastSeen_ = target.position();
  for (int tube = 0; tube < static_cast<int>(kLaunchTimes.size()); ++tube) {
    // The tube is captured by value, as the loop is long over when the timer runs. Tube 0 fires at
    // 2.35 s and tube 1 at 2.65 s, which leaves 0.85 s before the tubes go down at 3.5 s.
    after(seconds(kLaunchTimes[tube]), [this, tube] { launch(tube); });
  }
  after(seconds(kArmDownTime), [this] { armDown(); });
}

void RocketsBackpack::fixedUpdate() {
  if (target_) lastSeen_ = target_->position();
}

void RocketsBackpack::launch(int tube) {
  Object& ref = *rocketRefs[tube];
  // Hidden before the check on the soldier, so the tube empties even if nothing is launched.
  ref.setActive(false);
  if (!rocky_ || !rocky_->isAlive()) return;
  const Pose from{ref.position(), ref.rotation()};
  Rocket& rocket = target_ ? Rocket::fire(from, kRocketScale, Shooter(*rocky_), *target_)
                           : Rocket::fire(from, kRocketScale, Shooter(*rocky_), lastSeen_);
  // Read at each launch, so a multiplier that changes between the two rockets reaches only the
  // second.
  rocket.setDamageMultiplier(damageMultiplier_);
  ++launches_;
}

void RocketsBackpack::armDown() {
  Util::playOneOf(sound("rocket_backpack_arm_down"), position(), kArmVolume, kArmBlend);
  backpackAnimator_.play("BackpackArmDown");
}

}  // namespace tussle
