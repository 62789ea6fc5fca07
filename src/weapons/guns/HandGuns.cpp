/*
 * Both guns fire through the same steps: discharge makes the noise and the kick, cast finds what
 * the line of fire meets, and land deals the damage. discharge has to come before land, because it
 * stores the shooter and the direction that land uses. The shotgun waits for its pellet and casts
 * again before landing, while the machine gun lands its first cast at once. The pushes are only
 * started there, and each gun's fixedUpdate applies them.
 */
#include "weapons/guns/HandGuns.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "shell/Util.h"
#include "units/framework/core/IAnimal.h"
#include "weapons/common/WeaponLooks.h"
#include "weapons/explosives/Grenade.h"

namespace tussle {
namespace {

constexpr HandGun::Kind kShotgun{
    .model = "weapons/shotgun",
    .gunShotSound = "shotgun",
    .volume = 1,
    .recoil = 50,
    .spread = {0.5f, 0.2f, 0.5f},
    // Three shots fell a legionnaire; at two, a pair of hunters beat six on some seeds.
    .shot = {.hitDamage = 99, .knockBack = {.maxForce = 900, .maxForceToMassRatio = 32}},
};

constexpr HandGun::Kind kMachineGun{
    .model = "weapons/rifle",
    .gunShotSound = "rifle",
    .volume = 0.3f,
    .recoil = 30,
    .spread = {0.4f, 0.2f, 0.4f},
    .shot = {.hitDamage = 35, .knockBack = {.maxForce = 200, .maxForceToMassRatio = 8}, .burstsBlood = false},
};

constexpr Vec3 kMuzzle{0, -0.5f, 0.07f};
constexpr float kSpacialBlend = 0.5f;
constexpr float kLongestShot = 1500;
constexpr float kPelletSpeed = 250;
constexpr float kGrenadeRange = 12;
constexpr float kGrenadeSpeed = 9;
constexpr float kPauseAfterGrenade = 1.5f;

/// From a model's z to a gun's -y.
Quat alongBarrel() {
  return angleAxis(90, kRight);
}

/// What a dropped gun lies on.
Collider& addLooseCollider(Object& gun) {
  gun.setLayer(Layer::Weapon);
  Collider& loose = gun.add<BoxCollider>(Vec3(0.06f, 0.8f, 0.18f), Vec3(0, -0.1f, 0.03f));
  // Starts switched off, so that this box touches nothing while the gun is in a hand.
  loose.setEnabled(false);
  return loose;
}

/// The pellet that is seen. It hits nothing.
class BulletMoveForward final : public Component {
  void update() override { object().setPosition(position() + object().forward() * kPelletSpeed * deltaTime()); }
};

}  // namespace

// Has to run before the first shot, since muzzle and discharge both go through the gunFlash_ that
// is set here.
void HandGun::dress(Object& gun) {
  addModel(gun, kind_.model, {.rotation = alongBarrel()});
  gunFlash_ = gun.addChild("Muzzle", {kMuzzle, alongBarrel()}).add<GunFlash>();
}

Object& HandGun::muzzle() const {
  return gunFlash_->object();
}

float HandGun::rangeTo(const Vec3& point) const {
  return distance(holder.palmRAngleTarget->position(), point);
}

// There is no miss up to 5 m, and beyond that it grows evenly without a cap. A spread of 0.5 gives
// up to 0.25 m either way at 17.5 m, 0.5 m at 30 m and 1 m at 55 m.
Vec3 HandGun::withSpread(const Vec3& target) const {
  constexpr float kSureRange = 5;
  constexpr float kFullSpreadRange = 30;
  Vec3 miss;
  for (int axis = 0; axis < 3; ++axis) miss[axis] = Util::rand(-kind_.spread[axis], kind_.spread[axis]);
  return target + miss * std::max(rangeTo(target) - kSureRange, 0.f) / (kFullSpreadRange - kSureRange);
}

void HandGun::discharge() {
  Util::playOneOf(sound(kind_.gunShotSound), holder.rightArm->position(), kind_.volume, kSpacialBlend);
  gunFlash_->play();
  shooter_ = *holder.animal;
  // This is where the hand points, not the line with the spread in it, and land passes the same
  // direction on with the hit.
  recoilDirection_ = holder.palmRAngleTarget->forward();
  handRecoil_.start(holder.rightArm.get(), -recoilDirection_ * kind_.recoil);
}

// The second point only gives the direction. The ray runs on past it for up to 1500 m, so a shot
// that misses its target can hit what stands behind.
std::optional<RayHit> HandGun::cast(const Vec3& from, const Vec3& towards) {
  return raycast({from, towards - from}, kLongestShot, kBulletLayers);
}

void HandGun::land(const RayHit& hit) {
  const Shot::Push push = shot.land(hit, recoilDirection_, shooter_, holder.rightArm.get());
  targetRecoil_.start(hit.collider->attachedBody(), push.force, KnockBack::kDuration, push.unitMass);
}

void HandGun::applyRecoils() const {
  handRecoil_.apply();
  targetRecoil_.apply();
}

Shotgun::Shotgun(GunHolder gunHolder) : HandGun(kShotgun, std::move(gunHolder)) {}

Shotgun& Shotgun::addTo(Object& gun, const GunHolder& gunHolder) {
  constexpr float kPelletStreak = 2.5f;
  auto& shotgun = gun.add<Shotgun>(gunHolder);
  shotgun.dress(gun);
  shotgun.bullet_ = gun.addChild("Pellet");
  shotgun.bullet_->setActive(false);
  shotgun.bullet_->add<BulletMoveForward>();
  shotgun.bullet_->add<Tracer>().length = -kPelletStreak;
  shotgun.looseCollider = addLooseCollider(gun);
  return shotgun;
}

void Shotgun::shoot(const Vec3& target) {
  discharge();
  shotPoint_ = muzzle().position();
  shotTarget_ = withSpread(target);
  // This hit only tells how long the pellet flies: 50 m takes 0.2 s. With nothing in the way, the
  // range to the target is used. No damage is dealt yet.
  const auto hit = cast(shotPoint_, shotTarget_);

  // Under the holder's root the pellet no longer swings with the gun. Its pose is set after the
  // move, from the points stored for this shot.
  bullet_->setParent(&holder.animal->object());
  bullet_->setPose({shotPoint_, lookRotation(shotTarget_ - shotPoint_)});
  bullet_->setActive(true);
  after(seconds(rangeTo(hit ? hit->point : target) / kPelletSpeed), [this] { resolveShot(); });
}

void Shotgun::resolveShot() {
  putPelletAway();
  // The same line is cast again, so what counts is who stands in it now: a target that has left it
  // is missed, and one that has stepped into it is hit.
  if (const auto hit = cast(shotPoint_, shotTarget_)) land(*hit);
}

void Shotgun::detachExtra() {
  putPelletAway();
}

// A pellet in flight hangs under the holder, so it is brought back to the gun before the two part,
// as well as after each shot.
void Shotgun::putPelletAway() {
  bullet_->setActive(false);
  bullet_->setParent(&object());
}

MachineGun::MachineGun(GunHolder gunHolder) : HandGun(kMachineGun, std::move(gunHolder)) {}

MachineGun& MachineGun::addTo(Object& gun, const GunHolder& gunHolder) {
  auto& machineGun = gun.add<MachineGun>(gunHolder);
  machineGun.dress(gun);
  machineGun.grenade = Grenade::addTo(gun, {{0, -0.36f, -0.01f}});
  machineGun.bullet_ = gun.addChild("Tracer").add<Tracer>();
  machineGun.bullet_->fadeTime = 0.07f;
  machineGun.looseCollider = addLooseCollider(gun);
  return machineGun;
}

// The first target nearer than 12 m gets the grenade in place of a bullet. For 1.5 s after that,
// calls do nothing. The pause is kept only here: shootBulletFPS does not ask for it.
void MachineGun::shoot(Object& target) {
  if (!grenadeShot_ && rangeTo(target.position()) < kGrenadeRange) {
    shootGrenade(normalized(target.position() - grenade->position()), &target);
  } else if (delayAfterGrenadeLaunch_.isOver()) {
    shootBulletFPS(withSpread(target.position()));
  }
}

void MachineGun::shootBulletFPS(const Vec3& target) {
  // Only for the look of a miss; the ray itself reaches further.
  constexpr float kMissedTracerLength = 200;
  discharge();
  const Vec3 from = muzzle().position();
  const auto hit = cast(from, target);
  bullet_->object().setPose({from, lookRotation(target - from)});
  bullet_->length = hit ? hit->distance : kMissedTracerLength;
  bullet_->flash();
  if (hit) land(*hit);
}

void MachineGun::shootGrenadeFPS() {
  // The grenade's -y is the way the barrel points, so it leaves straight ahead.
  if (!grenadeShot_) shootGrenade(-grenade->object().up(), nullptr);
}

void MachineGun::shootGrenade(const Vec3& direction, Object* target) {
  Util::playOneOf(sound("grenade_launch"), holder.rightArm->position(), 0.5f, kSpacialBlend);
  delayAfterGrenadeLaunch_.start(kPauseAfterGrenade);
  grenadeShot_ = true;
  grenade->detach(direction * kGrenadeSpeed);
  grenade->activate(target);
}

void MachineGun::detachExtra() {
  // A grenade still on the gun is disarmed with it, while one already launched is left to do its
  // work.
  if (!grenadeShot_) grenade->makeInert();
}

}  // namespace tussle
