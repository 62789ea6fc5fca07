#pragma once

#include "engine/physics/ContactListener.h"
#include "units/framework/core/Timing.h"
#include "units/framework/weapons/DetachableWeapon.h"

namespace tussle {

class Animator;
class IAnimal;

/// The club in the ogre's hand. Its own animator swings it and throws it, and makes it appear again after a throw.
/// Once the ogre is gone or dead, it drops as a loose thing.
class DamnedOgreClub final : public DetachableWeapon {
public:
  DamnedOgreClub(IAnimal& ogre, Animator& clubAnimator);

  enum class Swing { Overhead, Sideways };

  /// A swing of that kind, unless one or a throw runs. May be asked every step.
  void prepareForHit(Swing swing);
  /// The same for a throw; a new club appears in the hand after it.
  void throwClub();
  bool ready() const { return readyForUse; }

private:
  void update() override;
  void markClubAsReady(float waitTime);

  Ref<IAnimal> damnedOgreScript;
  Ref<Animator> clubAnimator;
  bool readyForUse = true;
};

/// The striking end of the club: whatever it strikes, besides its own ogre, the ground and other triggers, bursts
/// into a blast of the ogre's. A club in a corpse's hand, or lying loose, does nothing.
class DamnedOgreClubHit final : public Component, public ContactListener {
public:
  explicit DamnedOgreClubHit(IAnimal& ogre);

  /// Ground contacts do not count.
  bool ignoreGround = true;

private:
  void awake() override;
  void onTriggerEnter(Collider& other) override;

  Ref<IAnimal> animalScript;
  Cooldown nextTimeCanHit;
};

}  // namespace tussle
