#pragma once

#include "units/framework/families/Dinosaur.h"

namespace tussle {

/// Runs at its enemy; close in, it turns its spiked tail to it and swings it, stepping back into the enemy and forward
/// away from it. Its tail spikes pierce what they touch by themselves.
class Stegosaurus final : public Dinosaur {
public:
  enum class Fight { Approach = 1, CloseIn, TailFirstBackwards, TailFirstForwards };

  Stegosaurus();
  void link(Rig& rig) override;

private:
  void processFightState() override;
  /// Its rear is turned to the target, and only its legs move it.
  void processAttacking() override;
  /// The enemy faces away from it.
  bool isEnemyFleeing() const override;

  void closeIn();
  void stepBackwards();
  void stepForwards();
  void attackInitBackwards(float crossPhade, float runSpeed);
  void attackInitForwards(float crossPhade, float runSpeed);
  void swingTail(const Stance& legs, float crossPhade, float runSpeed);
  /// Steers as `direction` does, but with the rear for the front.
  void reverseDirection(const Steering& values);

  /// Its forward axis points out of the rear.
  Ref<Object> reverseBackSpine;
  Ref<Animator> tailAnimator;
};

}  // namespace tussle
