#include "creations/parts/AttachableWings.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "units/framework/behaviour/Flight.h"
#include "units/framework/behaviour/RagdollAnimal.h"
#include "units/framework/core/IAnimal.h"
#include "units/framework/core/RandomRange.h"
#include "units/framework/holds/Grip.h"
#include "units/framework/kit/Rig.h"

namespace tussle {
namespace {

constexpr std::string_view kFlap = "Flap";
constexpr std::string_view kIdle = "Idle";
constexpr float kFade = 0.2f;

// Metres, at scale 1; heights and distances grow with the root of the scale.
constexpr RandomRange kCruisingAltitude{8, 11};
constexpr RandomRange kDescentDistance{16, 18};
/// Within this of its target it cruises at the target's height.
constexpr float kLandingDistance = 4;
constexpr float kNoGround = 1000;
constexpr float kProbeStart = 0.1f;
/// It takes off once it is lifted this far above where it rests, or its cruise rises this far above it.
constexpr float kTakeOffLift = 0.5f;
constexpr float kTakeOffClimb = 0.2f;
/// It rests once it is this near where it rests, and its cruise is below it.
constexpr float kLandedWithin = 0.3f;

/// Newtons at scale 1, which grow with the square of the scale.
constexpr float kMaximumLift = 6000;
constexpr float kForwardForce = 800;
constexpr float kSideForce = 400;
/// m/s; the flight speed is not scaled.
constexpr RandomRange kFlightSpeed{7, 8};
/// Metres of height error that count, and newton-metres per rad/s at scale 1 that keep it level.
constexpr float kHeightErrorClamp = 3;
constexpr float kBalancingForce = 500;
constexpr float kBalancingSpeed = 5;
constexpr float kWingBeatRate = 2;

constexpr float kBaseDeadMassDivisor = 20;
/// Newtons per kilogram that the lift must carry.
constexpr float kWeight = 9.8f;

}  // namespace

void AttachableWings::link(const Rig& rig) {
  base_ = rig.mainBody();
  wingsAnimator_ = rig.animator("wings");
  rig.requireStates("wings", {kFlap, kIdle});
}

void AttachableWings::earlyInit() {
  BodyPart::earlyInit();
  base_->setMass(base_->mass() * scale3D());
  const float root = std::sqrt(scale1D());
  maxCruisingAltitude_ = kCruisingAltitude.draw() * root;
  descentDistance_ = kDescentDistance.draw() * root;
  maximumForce_ = kMaximumLift * scale1D() * scale1D();
  flightSpeed_ = kFlightSpeed.draw();
  wingsAnimator_->speed = kWingBeatRate / root;
}

void AttachableWings::activateExtra() {
  BodyPart::activateExtra();
  // The host's mass as its creator counted it, before its start scaled its bodies and without what it carries.
  float carried = base_->mass() + animalScript->getAnimalMass();
  for (const auto& body : bodies) carried += body->mass();
  minLiftForBalance_ = carried * kWeight;
  restingHeight_ = distanceToGround();
}

void AttachableWings::process() {
  const float dist = distanceToGround();
  const Vec3 target = animalScript->motionTarget->position();
  const float reference = animalScript->getHeightReferencePos().y;
  const float cruise =
      cruisingAltitude(distance(horizontal(animalScript->getHeightReferencePos()), horizontal(target)));
  if (state_ == State::Resting) {
    flap(false);
    if (dist > restingHeight_ + kTakeOffLift || cruise > reference + kTakeOffClimb) state_ = State::Flying;
  } else {
    const bool upright = object().up().y > 0;
    flap(upright);
    if (upright) lift(cruise);
    if (auto* ragdoll = dynamic_cast<RagdollAnimal*>(animalScript.get()); ragdoll && upright) ragdoll->carry();
    keepLevel(*base_, Balancing::even(kBalancingForce * scale1D(), kBalancingSpeed));
    if (dist < restingHeight_ + kLandedWithin && cruise < reference) state_ = State::Resting;
  }
  steer();
}

float AttachableWings::distanceToGround() {
  const Vec3 from = animalScript->getHeightReferencePos() + kDown * kProbeStart;
  groundPos_ = object().position() + kDown * kNoGround;
  const auto hit = raycast({from, kDown}, kNoGround, kGroundLayers);
  if (!hit) return kNoGround;
  groundPos_ = hit->point;
  return hit->distance;
}

float AttachableWings::cruisingAltitude(float distanceToTarget2D) const {
  const float above =
      maxCruisingAltitude_ * Ramp{.far = descentDistance_, .near = kLandingDistance}.at(distanceToTarget2D);
  return above + std::max(groundPos_.y, animalScript->motionTarget->position().y);
}

void AttachableWings::lift(float cruise) {
  const float wanted =
      std::clamp(cruise - animalScript->getHeightReferencePos().y, -kHeightErrorClamp, kHeightErrorClamp) *
      std::sqrt(scale1D());
  const float force = minLiftForBalance_ + minLiftForBalance_ * (wanted - base_->velocity().y);
  base_->addForce(kUp * std::min(force, maximumForce_));
}

void AttachableWings::steer() {
  const Vec3 toTarget = horizontal(animalScript->motionTarget->position() - base_->position());
  if (length(toTarget) < 1e-3f) return;
  const Vec3 forward = normalize(toTarget);
  const Vec3 right = cross(kUp, forward);
  const float squared = scale1D() * scale1D();
  if (dot(base_->velocity(), forward) < flightSpeed_) base_->addForce(forward * (kForwardForce * squared));
  base_->addForce(right * ((dot(base_->velocity(), right) > 0 ? -kSideForce : kSideForce) * squared));
}

void AttachableWings::flap(bool flaps) {
  if (flaps) {
    stiffenJoints(values_.flapSpring, values_.flapDamper);
  } else {
    driveJoints({});
  }
  const std::string_view wanted = flaps ? kFlap : kIdle;
  if (wingAnimation_ == wanted) return;
  wingAnimation_ = wanted;
  wingsAnimator_->crossFade(wanted, kFade);
}

void AttachableWings::deactivate(bool detach) {
  RigidBodyBittenScript::setOwnMass(*base_, RigidBodyBittenScript::ownMassOf(*base_) / kBaseDeadMassDivisor);
  BodyPart::deactivate(detach);
}

}  // namespace tussle
