#include "creations/bodies/LeggedBody.h"

#include "engine/physics/Joint.h"
#include "units/framework/kit/Rig.h"
#include "units/framework/props/AnimalPropsOverride.h"

namespace tussle {

void LeggedBody::link(Rig& rig) {
  mainRigidBodyStrengthCollider_ = rig.object("strengthCollider");
  for (RigidBody* body : rig.numberedBodies()) bodies_.emplace_back(body);
}

void LeggedBody::extraStartProcessing() {
  setAI();
  const float scale = propsOverrideScript->getScale();
  const float scale3D = scale * scale * scale;
  forceScale = scale3D;
  speedScale = scale;
  for (const auto& body : bodies_) {
    body->setMass(body->mass() * scale3D);
    if (auto* joint = body->object().find<ConfigurableJoint>()) {
      joint->setDrive({joint->drive().spring * scale3D, joint->drive().damper * scale3D});
    }
  }
  const float colliderScale = mainRigidBodyStrengthCollider_->scale().x;
  if (colliderScale < 1) mainRigidBodyStrengthCollider_->setLocalScale(1 / colliderScale);
}

}  // namespace tussle
