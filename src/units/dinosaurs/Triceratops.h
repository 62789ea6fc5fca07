#pragma once

#include "units/framework/families/Dinosaur.h"

namespace tussle {

class ClawHook;

/// Charges with lowered horns. What a horn pierces is thrown up, swung aside or bulldozed; then it backs off and
/// charges again.
class Triceratops final : public Dinosaur {
public:
  enum class Fight { Enter = 1, Charge, BackOff, ThrowUp, SideSwing, Bulldoze };

  Triceratops();
  void link(Rig& rig) override;

private:
  void extraStartProcessing() override;
  void calmDown() override;
  void processFightState() override;

  void charge();
  void poke();
  void backOff();
  void throwUp();
  void sideSwing();
  void finishSideSwing();
  void bulldoze();

  void startCharge();
  void startBackingOff(const RandomRange& duration);

  std::array<Ref<ClawHook>, 2> horns_;

  /// Seconds near the enemy without a pierce, and how many of them it stands before it backs off.
  float timeTryingToPoke = 0;
  float maxTimeTryingToPoke = 0;
  /// The signed torque of a side swing, and the side that a bulldoze pushes to.
  float swingForce = 0;
  float bulldozeDir = 1;

  /// Of the head, for its blows.
  DriveProfile attackDrives_;
};

}  // namespace tussle
