#pragma once

#include "content/sounds/Sounds.h"
#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"
#include "units/framework/core/Timing.h"

// A war hammer that its wielder swings and throws. In the hand it is locked to the grip and weighs next to nothing; in
// flight it is heavy and weightless, hurts what it meets, and comes back by itself to be caught.
namespace tussle {

class ConfigurableJoint;
class RigidBody;
struct Throw;

/// The hammer's weight in the hand, and the drag that it puts on the wielder's main body.
class HammerMassScript final : public Component {
public:
  Ref<RigidBody> hammerRigidbody;
  Ref<RigidBody> animalMainRigidBody;

private:
  void onEnable() override;
  void onDisable() override;
};

/// A trigger about the hammer's head: while it touches the ground, the hammer's guard is solid, so that it bounces off
/// the ground in flight rather than going through it.
class HammerProtector final : public Component, public ContactListener {
public:
  Ref<Object> colliderObject;

private:
  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;
};

/// The throw, the call back and the catch. Keep it on an object of its own under the hammer.
class HammerThrowScript final : public Component {
public:
  Sound catchSound = sound("hit_metal_heavy");
  /// The grip on the wielder's hand, where the hammer rests in its joint's rest pose.
  Ref<Object> hammerConn;
  /// The hammer's trigger that hurts in flight: on only while it is thrown.
  Ref<Object> hammerScript;
  Ref<RigidBody> hammerRigidBody;
  Ref<HammerMassScript> hammerMassScript;
  /// From the hammer to the hand: locked while it is held, free in flight.
  Ref<ConfigurableJoint> hammerConnJoint;

  /// At a point, as the kind of throw aims at it; it is called back half a second after it would have got there.
  void throwHammer(const Throw& kind, const Vec3& target);
  void catchHammer();
  bool isHammerThrown() const { return hammerThrown_; }
  bool isHammerPullingBack() const { return hammerPullBack_; }

private:
  void start() override;
  void fixedUpdate() override;
  void callBackHammer();
  void pullBack();

  bool hammerThrown_ = false;
  bool hammerPullBack_ = false;
  Cooldown callBack_;
};

}  // namespace tussle
