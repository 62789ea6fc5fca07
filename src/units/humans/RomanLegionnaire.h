/*
 * Declares a melee human with a one-time ranged opening, whose overrides feed the shared Humans
 * fight while private routines carry out the throw and the change of weapon.
 */
#pragma once

#include "units/framework/families/Humans.h"
#include "units/humans/Scabbard.h"

namespace tussle {

/// Charges behind his shield, throws his one spear, and closes in with the sword.
class RomanLegionnaire final : public Humans {
public:
  RomanLegionnaire();

  void link(Rig& rig) override;
  void onHurt(float damage) override;
  void onDeath() override;

private:
  // Throwing stands apart from the run of 1 to 3, and the melee step is handed this value until
  // the clean-up resets it.
  enum class Fight { Throwing = -1, Enter = 1, Charge, Strike };

  void extraStartProcessing() override;
  void idleInit(float crossPhade) override;
  void walkInit(float crossPhade, float walkSpeed) override;
  void runInit(float crossPhade, float runSpeed) override;
  void processFightState() override;

  void charge(const Approach& approach) override;
  void closeIn(const Approach& approach) override;
  void runInitAttackSpear(float crossPhade, float runSpeed);
  void runInitAttackSword(float crossPhade, float runSpeed);
  void walkInitAttackSword(float crossPhade, float walkSpeed);
  void beginThrow();
  Routine throwSpear(float waitTime, Ref<Object> target);
  Routine spearThrownCleanUp(float waitTime);
  void strike() override;

  Ref<Object> spearInHand;
  Ref<Object> spearAsProjectileRef;
  Ref<Sword> sword;
  Ref<Shield> shield;
  Ref<Object> shieldColliders;
  Scabbard scabbard_;

  // Never goes back to false: he has one spear.
  bool spearThrown_ = false;
  // At zero no distance is short enough, so he cannot throw before the start processing draws a
  // value.
  float maxThrowDistance_ = 0;
};

}  // namespace tussle
