/*
 * Builds and flies missiles, each kind described by one constant set of flight values. A `fire`
 * function hands its constant to `launch`, which assembles body, trigger, model, smoke and
 * explosion under the shooter's root, adds the concrete component and gives the starting speed.
 * `start` then sets the timers, and `fixedUpdate` looks ahead, moves the aim point, steers and
 * thrusts. Touch, sweep, proximity and fuse all end in `detonate`, which acts once. The constant
 * given to `launch` and the one bound by the constructor must be the same, since both are read.
 */
#include "weapons/projectiles/Missile.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "content/sounds/Sounds.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/effects/ParticlePresets.h"
#include "engine/scene/Prefab.h"
#include "shell/Util.h"
#include "weapons/common/LooseThings.h"
#include "weapons/common/WeaponLooks.h"

namespace tussle {
namespace {

constexpr float kTriggerRadius = 0.15f;
/// The smoke that it leaves lingers this long after it has gone off.
constexpr float kSmokeLife = 2;
constexpr float kLaunchVolume = 1;
constexpr float kLaunchBlend = 0.5f;

// It leaves at rest: 50 N on 0.6 kg gives about 83 m/s² until it makes 22 m/s. Homing begins at
// the climb point or 1.5 s after launch, whichever comes first.
constexpr MissileFlight kRocket{
    .model = "weapons/rocket",
    .mass = 0.6f,
    .followsItsNose = true,
    .thrust = 50,
    .cruiseSpeed = 22,
    .turnRate = 5,
    .climb = MissileFlight::Climb{.begins = 0.2f, .up = {7, 9}, .ahead = {4, 6}, .aside = {1, 3}, .homesAfter = 1.5f},
    .proximity = 1,
    .armsAfter = 0.5f,
    .fuse = 5,
    .ignoresBlastsAndVolley = true,
    .launchSound = "rocket_launch",
    .blast = {.radius = 5,
              .maxDamage = 280,
              .push = {.maxForce = 6000, .maxForceToMassRatio = 60},
              .explosionSound = "explosion",
              .ignoreOwnerAnimal = true},
};

// At 70 m/s it has flown 1.4 m when it arms.
constexpr MissileFlight kEllieMissile{
    .model = "weapons/ellieMissile",
    .launchSpeed = 70,
    .armsAfter = 0.02f,
    .fuse = 3,
    .blast = {.radius = 4,
              .maxDamage = 120,
              .push = {.maxForce = 6000, .maxForceToMassRatio = 60},
              .explosionSound = "explosion"},
};

constexpr MissileFlight kRocket2{
    .model = "weapons/rocket",
    .mass = 0.6f,
    .usesGravity = false,
    .followsItsNose = true,
    .launchSpeed = 80,
    .speedGrowsWithSize = true,
    .fuse = 5,
    .ignoresBlastsAndVolley = true,
    .launchSound = "rocket2_launch",
    .blast = {.radius = 4,
              .maxDamage = 150,
              .push = {.maxForce = 5000, .maxForceToMassRatio = 50},
              .explosionSound = "explosion",
              .ignoreOwnerAnimal = true},
};

// In the 1.2 s of its fuse it turns nearly twice (10 × 1.2 / 2π ≈ 1.9).
constexpr MissileFlight kFlyingClub{
    .model = "gear/ogreClub",
    .smokes = false,
    .mass = 2,
    .launchSpeed = 40,
    .spin = {-10, 0, 0},
    .armsAfter = 0.02f,
    .fuse = 1.2f,
    .blast = {.radius = 3.5f,
              .maxDamage = 250,
              .push = {.maxForce = 5000, .maxForceToMassRatio = 50},
              .explosionSound = "explosion",
              .ignoreOwnerAnimal = true},
};

// The climb point is level with it, 15 m ahead. At about 20 m/s it covers some 6 m in 0.3 s, so at
// scale 1 the timer starts its homing, not its arrival.
constexpr MissileFlight kMiniMissile{
    .model = "weapons/miniMissile",
    .mass = 0.4f,
    .followsItsNose = true,
    .thrust = 50,
    .cruiseSpeed = 20,
    .turnRate = 2 * std::numbers::pi_v<float>,
    .climb = MissileFlight::Climb{.up = {0, 0}, .ahead = {15, 15}, .aside = {0, 2}, .homesAfter = 0.3f},
    .proximity = 1,
    .armsAfter = 0.3f,
    .fuse = 5,
    .ignoresBlastsAndVolley = true,
    .launchSound = "mini_missile_launch",
    .blast = {.radius = 3,
              .maxDamage = 100,
              .push = {.maxForce = 4000, .maxForceToMassRatio = 40},
              .explosionSound = "explosion_small",
              .ignoreOwnerAnimal = true},
};

/// Ahead of it, far enough that it flies straight until it is told otherwise.
constexpr float kFarAhead = 100;

}  // namespace

Object& Missile::launch(const MissileFlight& flight, const Pose& pose, float scale, const Shooter& shooter,
                        Missile& (*add)(Object&)) {
  // The builder captures the arguments by reference, so the prefab must not outlive this call.
  const Prefab prefab{"Missile", [&](Object& root) {
                        root.setLayer(Layer::Projectile);
                        auto& body = root.add<RigidBody>(flight.mass);
                        body.setUseGravity(flight.usesGravity);
                        body.setContinuousCollision(true);
                        auto& trigger = root.add<SphereCollider>(kTriggerRadius);
                        trigger.setTrigger(true);
                        // Off until `start` arms it, or it would report touches at the muzzle.
                        trigger.setEnabled(false);
                        addModel(root, flight.model);
                        if (flight.smokes) root.addChild("Smoke").add<ParticleSystem>(particles::smokeTrail());
                        // `add` creates the concrete type, while the private fields are filled in
                        // here through the base.
                        Missile& missile = add(root);
                        missile.body_ = body;
                        missile.trigger_ = trigger;
                        missile.explosion_ = addFieryExplosion(root, flight.blast);
                        missile.explosion_->owner = shooter;
                        missile.shooter_ = shooter;
                      }};
  Object& fired = prefab.instantiate(pose, scale, shooter.root.get());
  auto& body = fired.get<RigidBody>();
  // For Rocket2, scale 2 gives 80 × 1.41 ≈ 113 m/s and scale 0.5 about 57 m/s.
  const float growth = flight.speedGrowsWithSize ? std::sqrt(scale) : 1;
  body.setVelocity(fired.forward() * flight.launchSpeed * growth);
  // The spin is given about the missile's own axes, the body wants it about the world's.
  body.setAngularVelocity(pose.rotation * flight.spin);
  return fired;
}

// The point is noted at once, so there is a place to home on even if the target goes before the
// next physics step.
void Missile::setTarget(Object& target) {
  target_ = target;
  targetPoint_ = target.position();
}

// Does nothing once the explosion is gone.
void Missile::setDamageMultiplier(float multiplier) {
  if (explosion_) explosion_->applyDamageMultiplier(multiplier);
}

void Missile::start() {
  if (!flight_.launchSound.empty()) {
    Util::playOneOf(sound(flight_.launchSound), position(), kLaunchVolume, kLaunchBlend);
  }
  // Until a climb or homing moves this point, steering towards it keeps the heading as it was.
  aimPoint_ = position() + object().forward() * kFarAhead * object().scale().x;
  // Arming holds back touches and the sweep only; proximity and the fuse do not ask for it.
  after(seconds(flight_.armsAfter), [this] {
    isArmed_ = true;
    trigger_->setEnabled(true);
  });
  after(seconds(flight_.fuse), [this] { detonate(); });
  if (const auto& climb = flight_.climb) {
    after(seconds(climb->begins), [this] { beginClimb(); });
    after(seconds(climb->homesAfter), [this] { isHoming_ = true; });
  }
}

// The axes are those of the missile at this moment, not of the world. For kRocket at scale 1,
// draws of 8, 5 and 2 put the point about 9.6 m away, to the left or the right.
void Missile::beginClimb() {
  const auto& climb = *flight_.climb;
  const float scale = object().scale().x;
  const Object& self = object();
  aimPoint_ = position() + (self.up() * climb.up.draw() + self.forward() * climb.ahead.draw() +
                            self.right() * climb.aside.draw() * Util::negOrPos()) *
                               scale;
}

// The sweep comes first, because a hit ends the missile and nothing after it may run.
void Missile::fixedUpdate() {
  if (isArmed_ && sweep()) return;
  const float proximity = flight_.proximity * object().scale().x;
  // While the target lives the point follows it; afterwards the last position stays and is homed
  // on.
  if (target_) targetPoint_ = target_->position();
  if (isHoming_ && targetPoint_) aimPoint_ = *targetPoint_;
  // The same test serves two ends: near the climb point it switches to homing, near the target it
  // goes off. With a proximity of 0 it is never true.
  if (distance(position(), aimPoint_) < proximity) {
    if (isHoming_) return detonate();
    isHoming_ = true;
  }
  // Steering must precede the next step, which lays the velocity along the new nose: sideways
  // speed is dropped, and backward speed becomes 0.
  if (flight_.turnRate > 0) steer();
  // Its fins keep it flying along its nose.
  if (flight_.followsItsNose)
    body_->setVelocity(object().forward() * std::max(dot(body_->velocity(), object().forward()), 0.f));
  const float forwardSpeed = dot(body_->velocity(), object().forward());
  if (flight_.thrust > 0 && forwardSpeed < flight_.cruiseSpeed) body_->addForce(object().forward() * flight_.thrust);
}

// Returns true when it has set the missile off, and the caller must then stop.
bool Missile::sweep() {
  const Vec3 velocity = body_->velocity();
  // This step's flight plus the trigger's radius: at 80 m/s, a step of 0.02 s and scale 1, 1.6 +
  // 0.15 = 1.75 m.
  const float reach = length(velocity) * deltaTime() + kTriggerRadius * object().scale().x;
  const auto hit = raycast({position(), velocity}, reach, layersMeeting(Layer::Projectile));
  if (!hit || isIgnored(*hit->collider)) return false;
  detonate();
  return true;
}

bool Missile::isIgnored(const Collider& other) const {
  if (shooter_.owns(other)) return true;
  if (!flight_.ignoresBlastsAndVolley) return false;
  // Any object with a Missile component is passed over, whoever fired it.
  return other.layer() == Layer::Area || other.object().find<Missile>();
}

// Turns the object itself by a limited angle, rather than by a torque on the body.
void Missile::steer() {
  const Vec3 wanted = aimPoint_ - position();
  // A zero vector has no direction to look in.
  if (length(wanted) <= 0) return;
  constexpr float kDegrees = 180 / std::numbers::pi_v<float>;
  // `rotateTowards` is given degrees: 5 rad/s over 0.02 s is about 5.7°.
  const float most = flight_.turnRate * kDegrees * deltaTime();
  object().setRotation(rotateTowards(lookRotation(object().forward()), lookRotation(wanted), most));
  // Spin left over from a knock would otherwise add to the turn.
  body_->setAngularVelocity({});
}

void Missile::onTriggerEnter(Collider& other) {
  if (isArmed_ && !isIgnored(other)) detonate();
}

void Missile::detonate() {
  // The fuse, a touch and the sweep can come close together; only the first sets off the blast.
  if (std::exchange(hasGoneOff_, true)) return;
  explosion_->setOff();
  if (Object* smoke = object().findChild("Smoke")) {
    // The smoke must leave the missile before that is destroyed, or it would vanish along with it.
    smoke->setParent(&looseThings());
    smoke->get<ParticleSystem>().stop();
    destroyAfter(*smoke, kSmokeLife);
  }
  destroy(object());
}

Rocket::Rocket() : Missile(kRocket) {}

Rocket& Rocket::fire(const Pose& pose, float scale, const Shooter& shooter, Object& target) {
  Rocket& rocket = fire(pose, scale, shooter, target.position());
  rocket.setTarget(target);
  return rocket;
}

// The other overload also comes through here and then sets its live target.
Rocket& Rocket::fire(const Pose& pose, float scale, const Shooter& shooter, const Vec3& lastSeen) {
  auto& rocket =
      launch(kRocket, pose, scale, shooter, [](Object& root) -> Missile& { return root.add<Rocket>(); }).get<Rocket>();
  rocket.setTargetPoint(lastSeen);
  return rocket;
}

Rocket2::Rocket2() : Missile(kRocket2) {}

Rocket2& Rocket2::fire(const Pose& pose, float scale, const Shooter& shooter) {
  return launch(kRocket2, pose, scale, shooter, [](Object& root) -> Missile& { return root.add<Rocket2>(); })
      .get<Rocket2>();
}

MiniMissile::MiniMissile() : Missile(kMiniMissile) {}

MiniMissile& MiniMissile::fire(const Pose& pose, float scale, const Shooter& shooter, Object& target) {
  auto& missile = launch(kMiniMissile, pose, scale, shooter, [](Object& root) -> Missile& {
                    return root.add<MiniMissile>();
                  }).get<MiniMissile>();
  missile.setTarget(target);
  return missile;
}

EllieMissile::EllieMissile() : Missile(kEllieMissile) {}

EllieMissile& EllieMissile::fire(const Pose& pose, float scale, const Shooter& shooter) {
  return launch(kEllieMissile, pose, scale, shooter, [](Object& root) -> Missile& { return root.add<EllieMissile>(); })
      .get<EllieMissile>();
}

FlyingClub::FlyingClub() : Missile(kFlyingClub) {}

FlyingClub& FlyingClub::fire(const Pose& pose, float scale, const Shooter& shooter) {
  return launch(kFlyingClub, pose, scale, shooter, [](Object& root) -> Missile& { return root.add<FlyingClub>(); })
      .get<FlyingClub>();
}

}  // namespace tussle
