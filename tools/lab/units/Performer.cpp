/*
 * Stages one unit in its own arena, where callers make it travel, fight or fall and then judge its
 * posture. The constructor records the main body's up direction and height as placed, and
 * uprightness, height share, target heights and the strength of a shove are measured against them.
 * Travel orders and the dummy start the battle themselves.
 */
#include "lab/units/Performer.h"

#include <cmath>

#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "units/framework/behaviour/RagdollAnimal.h"
#include "units/framework/body/IAnimalRigidBodyControl.h"
#include "units/framework/dummy/DummyEnemyAnimal.h"
#include "units/framework/families/BaseAnimal.h"
#include "units/framework/families/Flyer.h"

namespace tussle::lab {
namespace {

/// Far enough for a charge or a shot.
constexpr Vec3 kDummyPlace{1, 0, 22};

/// Of the rate at which a body of its height would topple by itself.
constexpr float kShove = 0.6f;

}  // namespace

// Members are initialised in the order the class declares them: the animal needs the arena, and
// the local up and placed height need the main body, so the declarations must keep that order.
Performer::Performer(const Casting& casting)
    : arena(casting.seed),
      animal(arena.place(casting.index, {}, 0, {.aiOverride = AnimalPropsOverride::kStayIdle, .scale = casting.scale})),
      root(animal->object()),
      mainBody(animal->getHeightReference()),
      scale_(casting.scale),
      localUp_(mainBody->toLocalDirection(kUp)),
      placedHeight_(mainBody->position().y) {
  for (const AttachedWeaponInfo& part : casting.parts) animal->rigidBodyControlScript->attachWeapon(part);
}

// A negative distance gives a point ahead, which is how the film strips send a flyer forward.
Vec3 Performer::orderAway(bool atARun, float distance) {
  const Vec3 destination = kForward * -distance;
  arena.startBattle();
  arena.run(1);
  if (atARun) {
    animal->forceAnimalToRunToDestination(destination);
  } else {
    animal->forceAnimalToWalkToDestination(destination);
  }
  return destination;
}

IAnimal& Performer::faceDummy(float targetHeight, float healthMultiplier) {
  // To a generic body the override that keeps the others still means "circle the enemy".
  if (root->find<BaseAnimal>()) animal->propsOverrideScript->setAIMode(AnimalPropsOverride::kHunt);
  IAnimal& dummy = arena.placeDummy(
      kDummyPlace,
      {.team = 2, .healthMultiplier = healthMultiplier, .scale = targetHeight / DummyEnemyAnimal::kTargetHeight});
  arena.startBattle();
  return dummy;
}

std::vector<float> Performer::targetHeights() const {
  return {DummyEnemyAnimal::kTargetHeight * scale_, placedHeight_, placedHeight_ * 1.6f};
}

void Performer::shove() {
  // The axis is the forward direction, so the unit goes over sideways. A main body 4 m up turns
  // half as fast as one at 1 m, and heights below 0.5 m count as 0.5.
  const Vec3 spin =
      horizontal(animal->forwardDirection()) * (kShove * std::sqrt(kGravity / std::max(placedHeight_, 0.5f)));
  const Vec3 pivot = horizontal(mainBody->position());
  for (RigidBody* body : bodies()) {
    // Speed grows with distance from the pivot, as in one rigid body, so the parts keep their
    // relative places and the joints are not pulled apart.
    body->setVelocity(cross(spin, body->worldCenterOfMass() - pivot));
    body->setAngularVelocity(spin);
  }
}

const Flyer* Performer::flyer() const {
  return dynamic_cast<const Flyer*>(animal.get());
}

bool Performer::isOnItsFeet() const {
  const auto* ragdoll = dynamic_cast<const RagdollAnimal*>(animal.get());
  return animal && animal->isAlive() && (ragdoll ? ragdoll->isOnItsFeet() : !animal->isFallingOrLanding());
}

std::vector<RigidBody*> Performer::bodies() const {
  std::vector<RigidBody*> jointed = root->findAllInChildren<RigidBody>();
  // A mount under him is a unit of its own.
  std::erase_if(jointed, [&](const RigidBody* body) {
    return body->isKinematic() || (&body->object() != mainBody.get() && !body->object().find<Joint>()) ||
           body->object().findInParents<IAnimal>() != animal.get();
  });
  return jointed;
}

}  // namespace tussle::lab
