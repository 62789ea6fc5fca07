/*
 * `shoot` accepts one order per reload, and `shootFrom` lays out the whole shot as four timers for
 * one side: aim, fire, hide, rest. Apart from `fire`, the timers only set that side's `motion`,
 * and `fixedUpdate` does the turning from it. The sides take turns, so a new shot uses the gun
 * that has rested since the shot before last.
 */
#include "weapons/mounted/MissileLauncher.h"

#include "content/sounds/Sounds.h"
#include "engine/render/effects/ParticlePresets.h"
#include "shell/Util.h"
#include "units/framework/core/IAnimal.h"
#include "weapons/projectiles/Missile.h"

namespace tussle {
namespace {

/// Seconds after the order: the gun begins to turn onto the target, fires, and turns back, done at `kReloadTime`.
constexpr float kAimFrom = 0.2f;
constexpr float kFireAt = 1;
constexpr float kHideFrom = 1.5f;
constexpr float kReloadTime = 2;
/// Degrees a second.
constexpr float kGunTurn = 180;
constexpr float kTurnerTurn = 360;
// The 0.5 s from `kHideFrom` to `kReloadTime` covers 180 degrees at this speed, the widest that
// two rotations can lie apart, so there is time to come back from any aim.
constexpr float kHideTurn = 360;

constexpr std::string_view kArmSound = "click_back";
constexpr float kArmVolume = 0.2f;
constexpr std::string_view kShotSound = "rocket_launch";
constexpr float kShotVolume = 0.4f;
constexpr float kSpacialBlend = 0.8f;

// Indices into `guns` and `sides_`; the loops below count from this one to the next.
constexpr int kRightGun = 0;
constexpr int kLeftGun = 1;

/// Turns `object` by at most `degrees` towards a world rotation.
void turnTowards(Object& object, const Quat& wanted, float degrees) {
  object.setRotation(rotateTowards(object.rotation(), wanted, degrees));
}

}  // namespace

void MissileLauncher::start() {
  shootFromLeft_ = gameRandom().range(0, 1) > 0.5f;
  for (int side = kRightGun; side <= kLeftGun; ++side) {
    const Gun& gun = guns[side];
    sides_[side].turnerRest = gun.turner->localRotation();
    sides_[side].gunRest = gun.gun->localRotation();
    sides_[side].flash =
        gun.muzzle->addChild("Flash").add<ParticleSystem>(particles::muzzleFlash(), ParticleSystem::Start::WhenPlayed);
  }
}

void MissileLauncher::shoot(Object& target) {
  // A refused order leaves `target_` alone, so the shot under way keeps its target.
  if (!nextShot_.tryStart(kReloadTime)) return;
  target_ = target;
  shootFrom(shootFromLeft_ ? kLeftGun : kRightGun);
  shootFromLeft_ = !shootFromLeft_;
}

void MissileLauncher::shootFrom(int side) {
  Util::playOneOf(sound(kArmSound), position(), kArmVolume, kSpacialBlend);
  after(seconds(kAimFrom), [this, side] { sides_[side].motion = Motion::Aiming; });
  after(seconds(kFireAt), [this, side] { fire(side); });
  after(seconds(kHideFrom), [this, side] { sides_[side].motion = Motion::Hiding; });
  after(seconds(kReloadTime), [this, side] { sides_[side].motion = Motion::Resting; });
}

void MissileLauncher::fire(int side) {
  if (!animalScript) return;  // Its unit has died meanwhile.
  const Object& muzzle = *guns[side].muzzle;
  Util::playOneOf(sound(kShotSound), position(), kShotVolume, kSpacialBlend);
  sides_[side].flash->play();
  EllieMissile::fire(muzzle.pose(), muzzle.scale().x, Shooter(*animalScript)).setDamageMultiplier(damageMultiplier);
  ++shots_;
}

void MissileLauncher::fixedUpdate() {
  for (int side = kRightGun; side <= kLeftGun; ++side) {
    // With its target gone, an aiming gun stays as it stands; `fire` does not look at `target_`,
    // so the missile still leaves along the muzzle.
    if (sides_[side].motion == Motion::Aiming && target_) aim(side);
    if (sides_[side].motion == Motion::Hiding) hide(side);
  }
}

void MissileLauncher::aim(int side) {
  const Gun& gun = guns[side];
  const Vec3 base = gun.turner->parent()->up();
  const Vec3 toTarget = target_->position() - gun.turner->position();
  // Takes out the part along the base's up axis, so that the turner only swings about it: with up
  // (0, 1, 0), an offset of (3, 4, 0) becomes (3, 0, 0). A target straight above leaves zero,
  // which gives no direction to face.
  const Vec3 level = toTarget - base * dot(toTarget, base);
  if (length(level) > 0) turnTowards(*gun.turner, lookRotation(level, base), kTurnerTurn * deltaTime());
  const Vec3 fromGun = target_->position() - gun.gun->position();
  if (length(fromGun) > 0) turnTowards(*gun.gun, lookRotation(fromGun, gun.turner->up()), kGunTurn * deltaTime());
}

void MissileLauncher::hide(int side) {
  const Gun& gun = guns[side];
  const float degrees = kHideTurn * deltaTime();
  // Rest is kept as local rotations, so the gun folds back onto the unit however that has turned
  // since `start`.
  gun.turner->setLocalRotation(rotateTowards(gun.turner->localRotation(), sides_[side].turnerRest, degrees));
  gun.gun->setLocalRotation(rotateTowards(gun.gun->localRotation(), sides_[side].gunRest, degrees));
}

}  // namespace tussle
