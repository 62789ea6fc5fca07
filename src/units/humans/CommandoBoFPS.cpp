/*
 * Turns a player's keys and mouse buttons into orders for the commando. processFPSCommands chooses
 * the movement and fires, while processFPSPhysics steers him along the camera and the dock. A
 * movement order is given only when his mode has to change, and a delayed fade then raises the
 * rifle again. The commando and the gun may be gone and are checked at each use; playerCam,
 * FPSDock and lowerSpine must be set before either method runs.
 */
#include "units/humans/CommandoBoFPS.h"

#include "engine/render/MeshRenderer.h"
#include "engine/ui/input/Input.h"
#include "units/humans/CommandoBo.h"
#include "weapons/guns/HandGuns.h"

namespace tussle {
namespace {

/// Metres ahead of the dock that a move heads for.
constexpr float kAhead = 100;
constexpr float kLongestAim = 1500;
/// Where a shot that meets nothing goes, ahead of the camera.
constexpr float kOpenAim = 200;
constexpr float kFireRate = 1;
constexpr float kArmsDelay = 0.2f;
constexpr float kArmsFade = 0.2f;

bool isEitherHeld(InputKey key, InputKey arrow) {
  return Input::isHeld(key) || Input::isHeld(arrow);
}

}  // namespace

void CommandoBoFPS::start() {
  // An override that has already been assigned is kept.
  if (commandoBoScript && !animPropsOverride) animPropsOverride = commandoBoScript->propsOverrideScript;
}

Object& CommandoBoFPS::getThirdPersonDock() const {
  return lowerSpine->object();
}

Vec3 CommandoBoFPS::getForwardDirection() const {
  return lowerSpine->object().forward();
}

void CommandoBoFPS::processFPSCommands() {
  if (CommandoBo* commando = commandoBoScript.get()) move(*commando);
  // A release during the cooldown is dropped and not saved up for later.
  if (Input::wasReleased(InputKey::Primary) && nextTimeCanShoot_.isOver()) shoot();
  if (Input::wasReleased(InputKey::Secondary) && machineGun && !machineGun->wasGrenadeShot())
    machineGun->shootGrenadeFPS();
}

/// A held key gives its order once; steering it is the physics step's.
void CommandoBoFPS::move(CommandoBo& commando) {
  const Vec3 ahead = FPSDock->position() + FPSDock->forward() * kAhead;
  if (isEitherHeld(InputKey::W, InputKey::Up)) {
    // His mode shows that the order was already given. Without this return a held key would
    // restart the run, and queue another raising of the rifle, on every call. The forward keys are
    // tested first, so they win when both directions are held.
    if (commando.mode == AIMode::FORCE_RUN_TO_DESTINATION) return;
    commando.forceAnimalToRunToDestination(ahead);
  } else if (isEitherHeld(InputKey::S, InputKey::Down)) {
    if (commando.mode == AIMode::FORCE_WALK_TO_DESTINATION) return;
    commando.forceAnimalToWalkToDestination(ahead);
    // The backward legs come 0.2 s after the order, so that they replace what the order itself
    // started. The commando may be gone by then, hence the second check.
    after(seconds(kArmsDelay), [this] {
      if (commandoBoScript) commandoBoScript->legsAnimator->crossFade("LegsWalkBackwards", kArmsFade);
    });
  } else {
    if (commando.mode == commando.defaultIdleState) return;
    commando.forceStop();
  }
  raiseRifleSoon();
}

void CommandoBoFPS::shoot() {
  nextTimeCanShoot_.start(kFireRate);
  const Vec3 from = playerCam->position();
  const Vec3 look = playerCam->forward();
  lastHit_ = raycast({from, look}, kLongestAim, hitLayer);
  // When the ray meets nothing, a camera at (0, 2, 0) looking along z sends the bullet towards (0,
  // 2, 200).
  if (machineGun) machineGun->shootBulletFPS(lastHit_ ? lastHit_->point : from + look * kOpenAim);
}

void CommandoBoFPS::processFPSPhysics() {
  // The point is measured from his own spine, so it stays 100 m ahead however far he goes and he
  // never arrives.
  if (CommandoBo* commando = commandoBoScript.get())
    commando->steerByHand(playerCam->forward(), lowerSpine->position() + FPSDock->forward() * kAhead);
}

void CommandoBoFPS::raiseRifleSoon() {
  after(seconds(kArmsDelay), [this] {
    if (commandoBoScript) commandoBoScript->armsAnimator->crossFade("ArmsAim", kArmsFade);
  });
}

void CommandoBoFPS::showHeadGear(bool shown) const {
  for (const Ref<MeshRenderer>& gear : {helmetRenderer, maskRenderer, vestRenderer}) {
    if (gear) gear->setEnabled(shown);
  }
}

}  // namespace tussle
