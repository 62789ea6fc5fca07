/*
 * Small physics adjustments: the collision and centre-of-mass ones are made once, at the start,
 * while the timed push goes through the capped push in each physics step.
 */
#include "units/framework/body/BodyTuning.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Object.h"

namespace tussle {

void IgnoreCollision::start() {
  for (const auto& collider : colliders) {
    if (collider) toBeIgnoredCollider->ignore(*collider);
  }
}

void SetCenterOfMass::start() {
  object().get<RigidBody>().setCenterOfMass(centerOfMass->localPosition());
}

void pushUpTo(RigidBody& body, const Vec3& force, float fastest) {
  const float strength = length(force);
  if (strength <= 0) return;
  const Vec3 along = force / strength;
  const float room = fastest - dot(body.velocity(), along);
  if (room <= 0) return;
  // Mass times the missing speed over the step's time just reaches `fastest`: 2 kg lacking 3 m/s
  // in 0.02 s takes 300 N, so a 1000 N push is cut to that.
  body.addForce(along * std::min(strength, body.mass() * room / deltaTime()));
}

void TempForceApplier::start() {
  after(seconds(time), [this] { destroy(this); });
}

void TempForceApplier::fixedUpdate() {
  if (bodyToPush && length(bodyToPush->velocity()) < maxVelocity) pushUpTo(*bodyToPush, force, maxVelocity);
}

}  // namespace tussle
