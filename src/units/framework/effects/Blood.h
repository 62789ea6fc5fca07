#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"
#include "units/framework/core/Timing.h"
#include "units/framework/damage/BloodType.h"

// Streams, bursts and pools. With gore off, or for a unit without blood, none of them starts: callers need not ask.
namespace tussle {

class DamageTaker;
class IAnimal;
class ParticleSystem;

/// Metres below a wound within which blood finds the ground, and how far above the ground it then lies.
inline constexpr float kBloodReach = 50;
inline constexpr float kBloodLift = 0.1f;

/// A stream from a wound, along its object's z, that stains the ground below.
class BloodSplash final : public Component {
public:
  /// Under which the stains hang; at first the root of the unit that the stream is on.
  Ref<Object> animal;

  void startBloodFlow(BloodType bloodType);
  void startBloodFlow(BloodType bloodType, float duration);
  /// The drops that are falling still land.
  void stopBloodFlow();
  /// Stops, and destroys the stream's object once its last drop has landed.
  void destroyBlood();
  bool isBloodFlowingNow() const { return isBloodFlowing_; }

private:
  void update() override;
  void onDisable() override { stopBloodFlow(); }

  Ref<ParticleSystem> particles_;
  BloodType bloodType_ = BloodType::RED_BLOOD;
  bool isBloodFlowing_ = false;
  Cooldown nextStain_;
};

/// A quiet stream on a new child of `wound`, pointing up.
BloodSplash& addBloodSplash(Object& wound);

/// Runs the stream on its object for a while, and then removes it.
class BloodSplashControl final : public Component {
public:
  BloodType bloodType = BloodType::RED_BLOOD;
  /// Seconds from its start.
  float startTime = 0;
  float stopTime = 0.35f;

private:
  void start() override;
};

/// Leaves nine stains around the point below it, and then removes its object.
class BloodExplosion final : public Component {
public:
  BloodType bloodType = BloodType::RED_BLOOD;
  /// Metres between the stains, at scale 1, and the seconds over which they land.
  float bloodSeparation = 0.7f;
  float timeVariance = 0.3f;

private:
  void start() override;
};

/// The drops of a burst, which also gives its colour to the stains.
class BloodSingleExplosion final : public Component {
public:
  BloodType bloodType = BloodType::RED_BLOOD;
  Ref<BloodExplosion> bloodExlosion;

private:
  void start() override;
};

/// The pool under a corpse. Once its object is switched on it spreads to `size` metres, and stays.
class BloodPool final : public Component {
public:
  BloodPool(BloodType bloodType, float size) : bloodType_(bloodType), size_(size) {}

private:
  void onEnable() override;

  BloodType bloodType_;
  float size_;
};

/// A short stream from a fresh wound, along the z of `place`, that moves with the wounded body.
void openWound(const DamageTaker& zone, const Pose& place, float scale = 1);
/// A burst under `parent`, which should not move: a unit's root.
void burstBlood(BloodType bloodType, const Vec3& position, Object& parent, float scale = 1);
/// On a new child, which is switched off.
Object& addBloodPool(Object& parent, BloodType bloodType, float size);

/// On the trigger of a swung weapon, such as a flail's head: the weapon runs with an enemy's blood for a while after
/// it touches one, and again only once it has cooled off.
class ImpactBloodSplash final : public Component, public ContactListener {
public:
  Ref<IAnimal> animalScript;
  Ref<BloodSplash> bloodSplash;
  float coolOffTime = 1;

private:
  void onEnable() override { nextBlood_.clear(); }
  void onDisable() override;
  void onTriggerEnter(Collider& other) override;

  Cooldown nextBlood_;
};

}  // namespace tussle
