#pragma once

#include <array>

#include "content/sounds/Sounds.h"
#include "engine/physics/ContactListener.h"
#include "units/framework/families/Dinosaur.h"

namespace tussle {

class BloodSplash;

/// Runs at its enemy and tosses its head at it; close in, it hops and swings its clubbed tail sideways. For the swing
/// the tail grows heavy and the club's swing colliders come on. It hurts only by the blows of its body.
class Ankylosaurus final : public Dinosaur {
public:
  enum class Fight { Approach = 1, CloseIn, HeadTosses, Hop, WindUp, Swing };

  Ankylosaurus();
  void link(Rig& rig) override;

private:
  void onDeath() override;
  void processFightState() override;

  void approach();
  void closeIn();
  void tossHead();
  void hop();
  void windUp();
  void swing();

  bool isSwingDue() const;
  void setSwingObjectsActive(bool active);
  void setTailSwingMass();
  void restoreTailMass();

  std::array<Ref<RigidBody>, 5> tail_;
  std::array<Ref<Object>, 4> swingColliders_;

  Cooldown nextHeadToss_;
  Cooldown nextTailSwing_;
  /// The target lay on its left, or straight ahead, as the swing began.
  bool swingLeft = false;
};

/// On the club: while the swing colliders are on, an enemy that it touches bleeds, and the first touch of the pair
/// sounds.
class ClubImpact final : public Component, public ContactListener {
public:
  Ref<IAnimal> animalScript;
  Ref<BloodSplash> bloodSplash;
  Sound swingImpactSound;
  /// The other club of the pair, which falls silent with this one.
  Ref<ClubImpact> otherScript;

private:
  void onEnable() override { impactSoundPlayed_ = false; }
  void onDisable() override;
  void onTriggerEnter(Collider& other) override;

  bool impactSoundPlayed_ = false;
};

}  // namespace tussle
