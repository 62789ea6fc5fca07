#include "weapons/mounted/Harpoon.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/effects/Ribbons.h"
#include "shell/Util.h"
#include "units/framework/core/IAnimal.h"
#include "units/framework/core/RandomRange.h"
#include "units/framework/damage/DamageTaker.h"
#include "units/framework/targeting/EnemySearcher.h"
#include "weapons/common/WeaponLooks.h"

namespace tussle {
namespace {

constexpr float kHookSpeed = 60;
constexpr float kLongestHaul = 4;
constexpr RandomRange kReloadTime{1.5f, 3};
/// Newtons. It fades away between the two lengths of rope, and stops while the catch comes in faster than this.
constexpr float kPull = 1500;
constexpr float kSlackLength = 1;
constexpr float kTautLength = 3;
constexpr float kFastestHaul = 45;

constexpr float kNearestShot = 5;
constexpr float kFarthestShot = 30;
// Degrees, and degrees a second.
constexpr float kAimTolerance = 10;
constexpr float kAimSpeed = 120;
constexpr float kRestSpeed = 60;
constexpr float kArm1Cone = 60;
constexpr float kArm2Cone = 75;
constexpr float kArm1RestPitch = -30;
constexpr float kArm2RestPitch = 60;

/// Takes the turn unless it leads farther out of the cone about the arm's parent.
void turnWithinCone(Object& arm, const Quat& from, const Quat& goal, float step, float cone, float formerBend) {
  const Quat turned = rotateTowards(from, goal, step);
  const float bend = angleBetween(turned * kForward, arm.parent()->forward());
  arm.setRotation(bend > formerBend && bend > cone ? from : turned);
}

}  // namespace

void HarpoonHook::rig(const Pose& rest) {
  constexpr Ink kRope{Color::hex(0x5c4428)};
  hookRef_ = object().addChild("HookRest", rest);
  hookRef_->add<Beam>(nullptr, kRope, 0.045f);
  loadHook();
}

void HarpoonHook::loadHook() {
  hook_ = addModel(object(), "weapons/harpoonHook", {hookRef_->localPosition()});
  hookRef_->get<Beam>().end = hook_;
  state_ = State::Ready;
}

void HarpoonHook::shootHook(Object& shootTarget) {
  if (state_ != State::Ready) return;
  Util::playOneOf(sound("harpoon"), position(), 0.6f, 0.7f, "harpoon", 0.08f);
  target_ = shootTarget;
  hook_->setParent(shooter.root.get());
  state_ = State::Flying;
}

void HarpoonHook::fixedUpdate() {
  if (!hook_) loadHook();  // The last one went with a unit that was removed while it was hooked.
  switch (state_) {
    case State::Ready:
      if (dead_) destroy(this);
      break;
    case State::Flying: fly(); break;
    case State::Returning: reelIn(); break;
    case State::Hooked: haul(); break;
    case State::Reloading:
      if (timeInState_.isOver()) state_ = State::Ready;
      break;
  }
}

void HarpoonHook::onDestroy() {
  if (state_ != State::Ready) destroy(hook_);
}

void HarpoonHook::fly() {
  const Vec3 home = hookRef_->position();
  if (dead_ || !target_ || distance(hook_->position(), home) > distance(target_->position(), home)) {
    state_ = State::Returning;
    return;
  }
  const float step = kHookSpeed * deltaTime();
  const Ray way{hook_->position(), normalized(target_->position() - hook_->position())};
  const auto hit = raycast(way, step, kShotLayers);
  if (!hit) return hook_->setPose({way.at(step), lookRotation(way.direction)});

  const DamageTaker* zone = shooter.enemyZone(*hit->collider);
  state_ = zone ? State::Hooked : State::Returning;
  if (!zone) return;
  Util::playOneOf(sound("harpoon_hook"), hit->point, 0.3f, 0.7f);
  hookedRigidBody_ = hit->collider->attachedBody();
  enemyScript_ = zone->getAnimalScript();
  hook_->setPosition(hit->point);
  hook_->setParent(zone->object().parent());
  timeInState_.start(kLongestHaul);
}

void HarpoonHook::haul() {
  const bool holds = hookedRigidBody_ && parentRigidBody && enemyScript_ && enemyScript_->isAlive();
  if (!holds || dead_ || timeInState_.isOver()) {
    hook_->setParent(shooter.root.get());
    state_ = State::Returning;
    return;
  }
  const Vec3 rope = hook_->position() - hookRef_->position();
  const Vec3 outward = normalized(rope);
  hook_->setRotation(lookRotation(outward));
  if (dot(hookedRigidBody_->velocity() - parentRigidBody->velocity(), outward) < -kFastestHaul) return;
  const float pull = scale * kPull * clamp01((length(rope) - kSlackLength) / (kTautLength - kSlackLength));
  hookedRigidBody_->addForceAtPosition(-outward * pull, hook_->position());
  parentRigidBody->addForceAtPosition(outward * pull, hookRef_->position());
}

void HarpoonHook::reelIn() {
  const float step = kHookSpeed * deltaTime();
  const Vec3 rope = hook_->position() - hookRef_->position();
  if (length(rope) >= step) return hook_->setPose({hook_->position() - normalized(rope) * step, lookRotation(rope)});
  hook_->setParent(hookRef_->parent());
  hook_->setPose(hookRef_->pose());
  timeInState_.start(kReloadTime.draw());
  state_ = State::Reloading;
}

void Harpoon::build(Object& root) {
  constexpr Pose kHookRest{{0, 0, 0.62f}};
  addJointedModel(root, "weapons/harpoon");
  auto& harpoon = root.add<Harpoon>();
  harpoon.arm1_ = root.findDescendant("arm1");
  harpoon.arm2_ = root.findDescendant("arm2");
  Object& launcher = *harpoon.arm2_;
  harpoon.addSearcher(launcher);
  harpoon.addOutline(root, {0.3f, 0.4f, 0.3f}, {0, 0.2f, 0});
  harpoon.addOutline(launcher, {0.26f, 0.3f, 1.1f}, {0, 0.03f, 0.25f});

  harpoon.harpoonHook_ = launcher.add<HarpoonHook>();
  harpoon.harpoonHook_->rig(kHookRest);
}

void Harpoon::activateExtra() {
  harpoonHook_->shooter = *animalScript;
  harpoonHook_->parentRigidBody = parentRigidBody;
  harpoonHook_->scale = scale3D();
}

void Harpoon::process() {
  if (!enemySearcherScript->closestEnemy) {
    const Quat arm1Rest = object().rotation() * angleAxis(kArm1RestPitch, kRight);
    return rotateArms(arm1Rest, arm1Rest * angleAxis(kArm2RestPitch, kRight), kRestSpeed);
  }
  Object& target = enemySearcherScript->getClosestDamagePoint();
  const auto aim = [&](const Object& arm) { return lookRotation(target.position() - arm.position(), object().up()); };
  rotateArms(aim(*arm1_), aim(*arm2_), kAimSpeed);

  const Vec3 way = target.position() - arm2_->position();
  const bool inRange = length(way) > kNearestShot && length(way) < kFarthestShot;
  if (inRange && angleBetween(arm2_->forward(), way) < kAimTolerance) harpoonHook_->shootHook(target);
}

void Harpoon::rotateArms(const Quat& arm1Goal, const Quat& arm2Goal, float speed) {
  const Quat arm2From = arm2_->rotation();
  const float arm1Bend = angleBetween(arm1_->forward(), arm1_->parent()->forward());
  const float arm2Bend = angleBetween(arm2_->forward(), arm1_->forward());
  turnWithinCone(*arm1_, arm1_->rotation(), arm1Goal, speed * deltaTime(), kArm1Cone, arm1Bend);
  turnWithinCone(*arm2_, arm2From, arm2Goal, speed * deltaTime(), kArm2Cone, arm2Bend);
}

}  // namespace tussle
