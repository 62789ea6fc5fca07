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

constexpr CarriedFlight::Values kFlight{
    .maximumLift = 6000, .forwardForce = 800, .sideForce = 400, .takeOffLift = 0.5f, .landedWithin = 0.3f};
/// Newton-metres per rad/s at scale 1 that keep it level.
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
  // Scaled before it is joined, so that the host's limb is lent what the base weighs at its size.
  base_->setMass(base_->mass() * scale3D());
  BodyPart::earlyInit();
  flight_.start(kFlight, scale1D());
  wingsAnimator_->speed = kWingBeatRate / std::sqrt(scale1D());
}

void AttachableWings::activateExtra() {
  BodyPart::activateExtra();
  // The host's mass as its creator counted it, before its start scaled its bodies and without what it carries.
  float carried = base_->mass() + animalScript->getAnimalMass();
  for (const auto& body : bodies) carried += body->mass();
  flight_.settle(*animalScript, carried * kWeight);
}

void AttachableWings::process() {
  const float cruise = flight_.measure(*animalScript);
  if (flight_.state() == CarriedFlight::State::Resting) {
    flap(false);
  } else {
    const bool upright = object().up().y > 0;
    flap(upright);
    if (upright)
      base_->addForce(kUp * std::min(flight_.liftForce(*animalScript, *base_, cruise), flight_.maximumLift()));
    if (auto* ragdoll = dynamic_cast<RagdollAnimal*>(animalScript.get()); ragdoll && upright) ragdoll->carry();
    keepLevel(*base_, Balancing::even(kBalancingForce * scale1D(), kBalancingSpeed));
  }
  flight_.changeState(*animalScript, cruise);
  flight_.steer(*animalScript, *base_);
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
