#pragma once

#include "units/framework/families/Primates.h"

namespace tussle {

class SharpDamageInflicterMaster;

/// A gorilla with three blades in each forearm. They slide out as it charges; close by it strikes every 0.3 s, an
/// arm at a time, high or low by where the target lies, and grabs with its left hand to stab at what it holds.
class Wolverilla final : public Primates {
public:
  enum class Fight { Enter = 1, RunIn, Strike, Grab };

  Wolverilla();

  void link(Rig& rig) override;

private:
  void fight(int move) override;
  void extraStartProcessing() override;
  void calmDown() override;
  void onDeath() override;

  void strike();
  void hideBlades();
  /// The arms stiffen for a grab, and slacken after it.
  void turnOnArmStrength();
  void turnOffArmStrength();
  bool isTargetWithinReach() const;

  Ref<Animator> blades_;
  std::array<Ref<RigidBody>, 2> arms_;
  std::array<Ref<Object>, 2> pullPositions_;
  std::array<Ref<SharpDamageInflicterMaster>, 2> bladeHits_;
  DriveProfile grabDrives_;
  Cooldown nextStrike_;
  bool lastPunchRight_ = false;
};

}  // namespace tussle
