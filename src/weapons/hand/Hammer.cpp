#include "weapons/hand/Hammer.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Object.h"
#include "shell/Util.h"
#include "weapons/common/Throw.h"

namespace tussle {
namespace {

// Kilograms, and the drag on the wielder, while the hammer is held by the weight and once it is thrown.
constexpr float kHeldWeight = 150;
constexpr float kUnheldWeight = 1;
constexpr float kWielderDrag = 10;

/// In the hand, what the weight leaves it: light enough not to pull the arm about.
constexpr float kMassInHand = 0.1f;
constexpr float kMassInFlight = 150;
constexpr Vec3 kSpin{1000, 0, 0};
/// Seconds that it flies on past the point aimed at before it is called back.
constexpr float kFliesOn = 0.5f;
constexpr float kReturnDrag = 3;
constexpr float kReturnAngularDrag = 1;
constexpr float kPull = 15000;
constexpr float kCaughtWithin = 1;
constexpr float kCatchVolume = 1;
constexpr float kSpacialBlend = 0.5f;

}  // namespace

void HammerMassScript::onEnable() {
  hammerRigidbody->setMass(kHeldWeight);
  animalMainRigidBody->setDrag(kWielderDrag);
}

void HammerMassScript::onDisable() {
  if (hammerRigidbody) hammerRigidbody->setMass(kUnheldWeight);
  if (animalMainRigidBody) animalMainRigidBody->setDrag(0);
}

void HammerProtector::onTriggerEnter(Collider& other) {
  if (other.layer() == Layer::Ground) colliderObject->setActive(true);
}

void HammerProtector::onTriggerExit(Collider& other) {
  if (other.layer() == Layer::Ground) colliderObject->setActive(false);
}

/// The weight's own mass is for the wielder's feel of it: the hammer itself is light in the hand.
void HammerThrowScript::start() {
  hammerRigidBody->setMass(kMassInHand);
  hammerConnJoint->setMotion(JointMotion::Locked);
}

void HammerThrowScript::throwHammer(const Throw& kind, const Vec3& target) {
  hammerThrown_ = true;
  hammerMassScript->setEnabled(false);
  hammerScript->setActive(true);

  RigidBody& hammer = *hammerRigidBody;
  hammer.setMass(kMassInFlight);
  hammer.setDrag(0);
  hammer.setAngularDrag(0);
  hammer.setUseGravity(false);
  hammerConnJoint->setMotion(JointMotion::Free);

  const Launch launch = aimThrow(kind, hammer.position(), target);
  hammer.setAngularVelocity(kSpin);
  hammer.setVelocity(launch.velocity);
  callBack_.start(launch.flightTime + kFliesOn);
}

void HammerThrowScript::fixedUpdate() {
  if (!hammerThrown_) return;
  if (!hammerPullBack_ && callBack_.isOver()) callBackHammer();
  if (hammerPullBack_) pullBack();
}

void HammerThrowScript::callBackHammer() {
  hammerRigidBody->setDrag(kReturnDrag);
  hammerRigidBody->setAngularDrag(kReturnAngularDrag);
  hammerPullBack_ = true;
}

void HammerThrowScript::pullBack() {
  const Vec3 home = hammerConn->position() - hammerRigidBody->position();
  if (length(home) < kCaughtWithin) {
    hammerPullBack_ = false;
    return catchHammer();
  }
  hammerRigidBody->addForce(normalized(home) * kPull);
}

void HammerThrowScript::catchHammer() {
  RigidBody& hammer = *hammerRigidBody;
  Util::playOneOf(catchSound, hammer.position(), kCatchVolume, kSpacialBlend);
  hammerThrown_ = false;
  hammerMassScript->setEnabled(true);
  hammerScript->setActive(false);

  hammer.setMass(kMassInHand);
  hammer.setDrag(0);
  hammer.setAngularDrag(0);
  hammer.setUseGravity(true);
  if (const RigidBody* hand = hammerConnJoint->connectedBody()) hammer.setVelocity(hand->velocity());
  hammer.object().setPose(hammerConn->pose());
  hammerConnJoint->setMotion(JointMotion::Locked);
}

}  // namespace tussle
