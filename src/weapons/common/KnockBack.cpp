#include "weapons/common/KnockBack.h"

#include "engine/physics/RigidBody.h"

namespace tussle {

void Shove::start(RigidBody* body, const Vec3& force, float duration) {
  body_ = body;
  force_ = force;
  time_.start(duration);
}

void Shove::apply() const {
  if (body_ && !isOver()) body_->addForce(force_);
}

Recoil::Recoil(RigidBody& recoilBody, const Vec3& recoilForce, float duration) {
  shove_.start(&recoilBody, recoilForce, duration);
}

void Recoil::fixedUpdate() {
  shove_.apply();
  if (shove_.isOver()) destroy(this);
}

}  // namespace tussle
