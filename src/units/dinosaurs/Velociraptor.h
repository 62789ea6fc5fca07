#pragma once

#include <array>

#include "units/framework/families/Dinosaur.h"

namespace tussle {

class ClawHook;

/// Runs round to an enemy's flank, crouches, leaps, and hangs on by its jaws and claws until the bite lets go.
class Velociraptor final : public Dinosaur {
public:
  enum class Fight { Enter = 1, Flank, CloseIn, Crouch, Leap, Latched = 100 };

  Velociraptor();
  void link(Rig& rig) override;

private:
  /// A body that is drawn to the prey, and the point at which it is.
  struct Pulled {
    Ref<RigidBody> body;
    Ref<Object> point;
  };

  struct Side {
    Pulled arm;
    Pulled foot;
    Ref<ClawHook> claw;
  };

  void calmDown() override { jointStrengthControl->restore(attackDrives_); }
  void processFightState() override;

  void startRun();
  void flank();
  void closeIn();
  void crouch();
  void leap();
  void latchOn();
  void hangOn();

  bool isEnemyFacingYou() const;
  bool isFacingEnemy() const;
  bool isHoldingPrey() const;
  void pull(const Pulled& pulled, float force);
  void pullHeadAndArms(float headForce, float armForce);

  Ref<ClawHook> jawBite;
  Pulled head_;
  std::array<Side, 2> sides_;

  /// Seconds of steady running near a flank point.
  float timeRunningInVicinity = 0;
  /// Leaps in a row that took no hold.
  int misses = 0;
  /// Of the arms and the head, while it hangs on.
  DriveProfile attackDrives_;
};

}  // namespace tussle
