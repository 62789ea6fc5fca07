#pragma once

#include <array>

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"
#include "units/framework/core/Timing.h"
#include "units/framework/damage/DamageOverride.h"

namespace tussle {

class Animator;
class BloodSplash;
class BoxCollider;
class IAnimal;
class Object;
class Rig;
class RigidBody;

/// The point of one spike: it hurts any other unit's hit zone that it enters, and clangs on anything else.
class SteelRhinoSpikeHit final : public Component, public ContactListener, public AnimDamageOverride {
public:
  static constexpr float kHitDamage = 50;

  /// The body that the hit is counted from, and the unit that carries the spike.
  Ref<RigidBody> headRigidBody;
  Ref<IAnimal> animalScript;
  Ref<BloodSplash> blood;
  float hitDamage = kHitDamage;

  void overrideHitDamage(float multiplier) { hitDamage *= multiplier; }
  void applyDamageMultiplier(float multiplier) override { overrideHitDamage(multiplier); }

private:
  void onTriggerEnter(Collider& other) override;

  Cooldown nextMetalSound_;
  Cooldown nextFleshHit_;
};

/// A spike's guard: on touching a shield it takes the point away for a while and sets a solid block in its place.
class SteelRhinoSpikeBlockDetection final : public Component, public ContactListener {
public:
  Ref<BoxCollider> blockerCollider;
  Ref<Object> hitObject;

private:
  void onTriggerEnter(Collider& other) override;
  void fixedUpdate() override;

  Cooldown blocked_;
  bool isBlocked_ = false;
};

/// The four spikes of a steel rhino's armour. While its owner fights close it shows them, strikes with one at a time,
/// and pulls the one that has just struck towards the target; once the strikes stop it hides them again.
class SteelRhinoSpike final : public Component {
public:
  static constexpr int kSpikes = 4;

  /// On the markers `spikeMountR1`, `spikeMountL1`, `spikeMountR2` and `spikeMountL2` of a creature that has them;
  /// otherwise empty.
  static Ref<SteelRhinoSpike> mount(Rig& rig, IAnimal& owner);

  /// Each physics step in which the owner is close to `target`, a world point.
  void spikeHit(const Vec3& target);
  bool areOut() const { return spikesOut_; }

private:
  struct Spike {
    Ref<Animator> spike;
    Ref<Animator> sleeve;
    Ref<RigidBody> body;
    Ref<Object> pullPosition;
    float hitTime = -10;
  };

  void addSpike(Object& mount, int index, IAnimal& owner);
  void showSpikes();
  void strike();
  void hideSpikes();
  void hideAfter(float seconds) { hideAt_ = now() + seconds; }
  void pull(const Vec3& target);
  void fixedUpdate() override;

  std::array<Spike, kSpikes> spikes_;
  /// The spikes of the last strike and of the one before; none at first.
  int lastHit1_ = -1;
  int lastHit2_ = -2;
  float nextTimeCanHit_ = 0;
  /// When the hide countdown runs out; none while it is not counting.
  float hideAt_ = kNever;
  bool spikesOut_ = false;

  static constexpr float kNever = 1e9f;
};

}  // namespace tussle
