#pragma once

#include "units/framework/families/Dinosaur.h"

namespace tussle {

/// Charges head down at the middle of its enemy and butts it with a stiffened neck, backs off and charges again. It
/// hurts only by the blows of its body, which the editor's damage multiplier leaves as they are.
class Pachycephalosaurus final : public Dinosaur {
public:
  enum class Fight { Enter = 1, Charge, BackOff };

  Pachycephalosaurus();
  void link(Rig& rig) override;

private:
  void calmDown() override;
  void processFightState() override;

  void startCharge();
  void charge();
  void backOff();
  /// Level, from the head to the motion target.
  float headDistance() const;

  Ref<Animator> tailAnimator;
  /// Of the neck, the head and the front spine, while it butts.
  DriveProfile attackDrives_;
  /// Seconds of the present butt: how long it lasts, and how long the head has been at the enemy.
  float timeToRamFor = 0;
  float timeRamming = 0;
  float timeWalkingBackwards = 0;
};

}  // namespace tussle
