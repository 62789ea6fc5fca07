#pragma once

#include <array>

#include "units/framework/families/Dinosaur.h"

namespace tussle {

class ClawHook;

/// Close to its enemy it sweeps its tail or leaps at it with open jaws. What the jaws catch is crushed at once when it
/// is small or weak, or caught by a weak head; anything else is shaken and rolled for as long as the bite holds.
class Purussaurus final : public Dinosaur {
public:
  enum class Fight { Approach = 1, ChooseAttack, TailSweep, JumpingBite, Crush = 1001, ShakeAndRoll };

  Purussaurus();
  void link(Rig& rig) override;

private:
  void calmDown() override;
  void onDeath() override;
  void processFightState() override;

  void chooseAttack(float distance);
  void startTailSweep();
  void startJumpingBite();
  void tailSweep();
  void jumpingBite();
  void crush();
  void shakeAndRoll();
  void restAfterHold();
  Fight chooseHold() const;
  /// The middle of a light enemy, and the nearest aim point of any other.
  Vec3 pointOfAttack() const;

  void turnTailDamageInflicterOnOff(float waitTime, bool flag);
  void disableEnableJawBiteCollider(float waitTime, bool flag);

  Ref<ClawHook> jawBite_;
  std::array<Ref<Object>, 2> headPull_;
  std::array<Ref<Object>, 5> tailDamageInflicters_;
  DriveProfile attackDrives_;
  Cooldown nextAction_;
  /// The side of the present sweep, shake or roll: -1 or +1.
  float tailWipDir = 1;
  /// Seconds that the present shake or roll lasts.
  float timer = 0;
};

}  // namespace tussle
