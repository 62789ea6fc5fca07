/*
 * Runs a hook as a state machine stepped in fixedUpdate. shootHook sends a ready hook out; fly
 * ends in a catch or a turn back; haul pulls until the hold ends; comeHome and reelIn bring it
 * back, and a reload makes it ready again. The hook changes parents on the way: the shooter's root
 * in the air, the struck enemy's part while it holds, and its own object at rest. hookRef_ stays
 * at the resting place and marks the near end of the rope throughout.
 */
#include "weapons/common/HookLine.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/effects/Ribbons.h"
#include "shell/Util.h"
#include "units/framework/core/IAnimal.h"
#include "units/framework/damage/DamageTaker.h"
#include "weapons/common/KnockBack.h"
#include "weapons/common/WeaponLooks.h"

namespace tussle {

float RopePull::at(float length, float speed) const {
  // A negative speed means that the rope shortens. With 100 N a metre, a slack of 2, an offset of
  // 1 and a most of 500, a 2 m rope pulls nothing, a 3 m rope 200 N and a 10 m rope 500 N.
  if (length <= slack || -speed > fastest) return 0;
  return std::clamp(perMetre * (length - offset), 0.f, most);
}

void HarpoonHook::rig(const HookLine& kind, const Pose& rest) {
  constexpr Ink kRope{Color::hex(0x5c4428)};
  kind_ = &kind;
  hookRef_ = object().addChild("HookRest", rest);
  hookRef_->add<Beam>(nullptr, kRope, 0.045f);
  loadHook();
}

void HarpoonHook::loadHook() {
  hook_ = addModel(object(), kind_->model, {hookRef_->localPosition()});
  // Set at each loading, since the beam would otherwise still point at the hook that was lost.
  hookRef_->get<Beam>().end = hook_;
  state_ = State::Ready;
}

void HarpoonHook::shootHook(Object& shootTarget) {
  if (state_ != State::Ready) return;
  Util::playOneOf(sound("harpoon"), position(), 0.6f, 0.7f, "harpoon", 0.08f);
  target_ = shootTarget;
  hook_->setParent(shooter.root.get());
  state_ = State::Flying;
}

void HarpoonHook::recall() {
  if (state_ == State::Flying || state_ == State::Hooked) comeHome();
}

/// It lets go at once, though the joint lasts until the end of the frame.
void HarpoonHook::untie() {
  if (!spring_) return;
  spring_->setConnectedBody(nullptr);
  destroy(spring_);
}

void HarpoonHook::fixedUpdate() {
  if (!hook_) loadHook();  // The last one went with a unit that was removed while it was hooked.
  switch (state_) {
    case State::Ready:
      // Death is acted on here alone, so a hook that is out first flies home and reloads before
      // the component goes.
      if (dead_) destroy(this);
      break;
    case State::Flying: fly(); break;
    case State::Returning: reelIn(); break;
    case State::Hooked: haul(); break;
    case State::Reloading:
      if (timeInState_.isOver()) state_ = State::Ready;
      break;
  }
}

void HarpoonHook::onDestroy() {
  // While it is out, the hook hangs under another object and would not go with this one.
  if (state_ != State::Ready) destroy(hook_);
  untie();
}

void HarpoonHook::fly() {
  const Vec3 home = hookRef_->position();
  // A hook farther from home than its target has missed it, and turns back.
  if (dead_ || !target_ || distance(hook_->position(), home) > distance(target_->position(), home)) {
    state_ = State::Returning;
    return;
  }
  const float step = kind_->speed * deltaTime();
  const Ray way{hook_->position(), normalized(target_->position() - hook_->position())};
  // The ray covers just this step's path, so a fast hook cannot jump over a thin collider between
  // two steps.
  const auto hit = raycast(way, step, kShotLayers);
  // It leaves from within its host, and passes through the host's own limbs.
  if (!hit || shooter.owns(*hit->collider)) return hook_->setPose({way.at(step), lookRotation(way.direction)});

  const DamageTaker* zone = shooter.enemyZone(*hit->collider);
  // Ground, or anything else that is no enemy zone, sends it back.
  state_ = zone ? State::Hooked : State::Returning;
  if (!zone) return;
  Util::playOneOf(sound("harpoon_hook"), hit->point, 0.3f, 0.7f);
  hookedRigidBody_ = hit->collider->attachedBody();
  enemyScript_ = zone->getAnimalScript();
  hook_->setPosition(hit->point);
  hook_->setParent(zone->object().parent());
  timeInState_.start(kind_->longestHaul);
  tie(hit->point);
}

void HarpoonHook::tie(const Vec3& point) {
  // A kind without a spring, or a host without a body, holds by the forces in haul alone.
  if (kind_->spring.spring <= 0 || !parentRigidBody) return;
  spring_ = hookedRigidBody_->object().add<SpringJoint>(parentRigidBody.get());
  // Each anchor is given in its own body's space, so both ends follow as the bodies move and turn.
  spring_->setAnchor(hookedRigidBody_->object().toLocalPoint(point));
  spring_->setConnectedAnchor(parentRigidBody->object().toLocalPoint(hookRef_->position()));
  spring_->setSpring({scale * kind_->spring.spring, scale * kind_->spring.damper});
}

void HarpoonHook::haul() {
  const bool holds = hookedRigidBody_ && parentRigidBody && enemyScript_ && enemyScript_->isAlive();
  if (!holds || dead_ || timeInState_.isOver()) return comeHome();
  const Vec3 rope = hook_->position() - hookRef_->position();
  const Vec3 outward = normalized(rope);
  hook_->setRotation(lookRotation(outward));
  // Above zero while the two move apart, below zero while they close.
  const float lengthening = dot(hookedRigidBody_->velocity() - parentRigidBody->velocity(), outward);
  const float pull = std::min(scale * kind_->line.at(length(rope), lengthening), quickestPull(lengthening));
  const float climb = scale * kind_->climb.at(length(rope), lengthening);
  hookedRigidBody_->addForceAtPosition(-outward * pull, hook_->position());
  // The host takes the counter-pull and its climb together: with a pull of 300 and a climb of 100,
  // the catch gets 300 N and the host 400 N.
  parentRigidBody->addForceAtPosition(outward * (pull + climb), hookRef_->position());
}

/// The line stops pulling once the catch and the host close at its fastest; within one step it brings them together
/// no faster than that, which a light catch, or a light host climbing its line, would far outrun. It never pushes.
float HarpoonHook::quickestPull(float lengthening) const {
  const float catchMass = struckMass(*enemyScript_);
  const float hostMass = shooter.animal ? struckMass(*shooter.animal) : 0;
  // Equal and opposite forces change the closing speed as if they acted on this one combined mass:
  // 60 and 30 kg count as 20 kg. A host of no known mass is treated as immovable.
  const float pairMass = hostMass > 0 ? catchMass * hostMass / (catchMass + hostMass) : catchMass;
  // With those 20 kg, a fastest of 5, a closing speed of 3 and a step of 0.02 s, the cap is 20 * 2
  // / 0.02 = 2000 N. Without a fastest it is infinite and the line's own pull stands.
  return std::max(0.f, pairMass * (kind_->line.fastest + lengthening) / deltaTime());
}

void HarpoonHook::comeHome() {
  untie();
  hook_->setParent(shooter.root.get());
  state_ = State::Returning;
}

void HarpoonHook::reelIn() {
  const float step = kind_->speed * deltaTime();
  const Vec3 rope = hook_->position() - hookRef_->position();
  // The hook faces outward along the rope and so travels home backwards. The last stretch, shorter
  // than a step, is skipped by setting it straight to its rest, which also keeps it from
  // overshooting.
  if (length(rope) >= step) return hook_->setPose({hook_->position() - normalized(rope) * step, lookRotation(rope)});
  hook_->setParent(hookRef_->parent());
  hook_->setPose(hookRef_->pose());
  timeInState_.start(kind_->reload.draw());
  state_ = State::Reloading;
}

}  // namespace tussle
