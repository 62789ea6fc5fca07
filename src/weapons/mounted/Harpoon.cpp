/*
 * Aims a two-jointed arm at the closest damage point and shoots a hook once the second arm is in
 * range and points closely enough. Each `process` call picks a goal rotation for both arms, or the
 * resting pose without an enemy, and `rotateArms` moves them a limited step within their cones.
 * `build` wires the arms and the hook, and `activateExtra` then gives the hook its shooter, body
 * and scale.
 */
#include "weapons/mounted/Harpoon.h"

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "units/framework/targeting/EnemySearcher.h"
#include "weapons/common/WeaponLooks.h"

namespace tussle {
namespace {

/// Its pull grows from a slack of 1 m of rope to its full 1500 N at 3 m.
constexpr HookLine kHarpoonLine{.model = "weapons/harpoonHook",
                                .speed = 60,
                                .longestHaul = 4,
                                .reload = {1.5f, 3},
                                .line = {.perMetre = 750, .slack = 1, .offset = 1, .most = 1500, .fastest = 45}};

// Metres from the second arm, not multiplied by the part's scale.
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
  // With a cone of 60, a step from 59 to 61 degrees is refused, but one from 70 to 68 is taken, so
  // an arm already outside can come back.
  arm.setRotation(bend > formerBend && bend > cone ? from : turned);
}

}  // namespace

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
  harpoon.harpoonHook_->rig(kHarpoonLine, kHookRest);
}

void Harpoon::activateExtra() {
  harpoonHook_->shooter = *animalScript;
  harpoonHook_->parentRigidBody = parentRigidBody;
  harpoonHook_->scale = scale3D();
}

void Harpoon::process() {
  if (!enemySearcherScript->closestEnemy) {
    const Quat arm1Rest = object().rotation() * angleAxis(kArm1RestPitch, kRight);
    // Arm 2 rests relative to arm 1's goal, not its present rotation: -30 + 60 leaves it pitched
    // 30 degrees from the part.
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
  // Read with both bends before arm 1 turns, so that its step is not added to arm 2's own.
  const Quat arm2From = arm2_->rotation();
  const float arm1Bend = angleBetween(arm1_->forward(), arm1_->parent()->forward());
  const float arm2Bend = angleBetween(arm2_->forward(), arm1_->forward());
  turnWithinCone(*arm1_, arm1_->rotation(), arm1Goal, speed * deltaTime(), kArm1Cone, arm1Bend);
  turnWithinCone(*arm2_, arm2From, arm2Goal, speed * deltaTime(), kArm2Cone, arm2Bend);
}

}  // namespace tussle
