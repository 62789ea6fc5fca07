#include "units/framework/body/BodyTuning.h"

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

void TempForceApplier::start() {
  after(seconds(time), [this] { destroy(this); });
}

void TempForceApplier::fixedUpdate() {
  if (bodyToPush && length(bodyToPush->velocity()) < maxVelocity) bodyToPush->addForce(force);
}

}  // namespace tussle
