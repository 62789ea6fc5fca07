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
  /// `preferred` when it is piercing, else `other` when that is, else null.
  static ClawHook* piercing(ClawHook& preferred, ClawHook& other);
  void restHorns();

  Ref<ClawHook> horn1;
  Ref<ClawHook> horn2;

  /// Seconds near the enemy without a pierce, and how many of them it stands before it backs off.
  float timeTryingToPoke = 0;
  float maxTimeTryingToPoke = 0;
  /// The signed torque of a side swing, and the side that a bulldoze pushes to.
  float swingForce = 0;
  float bulldozeDir = 1;
};

// Its companions are the shared components, with the values of its traits, its drives and its creature file.
using TriceratopsDamageProcessor = RagdollDamageProcessor;
using TriceratopsInfo = IAnimalInfo;
using TriceratopsAudio = IAnimalAudio;
using TriceratopsJointStrengthControl = JointStrengthControl;
using TriceDamageOverride = DamageOverride;

}  // namespace tussle
