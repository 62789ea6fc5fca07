#pragma once

#include "units/framework/families/Dinosaur.h"
#include "units/framework/holds/ClawHook.h"

namespace tussle {

/// Runs at its enemy and bites high, level or low by the enemy's height against its head; what it holds it shakes, and
/// swings itself round beside. After long biting face to face it backs off a while. Badly hurt, it runs away, and once
/// clear it heeds only enemies close by.
class Hippo final : public Dinosaur {
public:
  enum class Fight { Enter = 1, RunIn, Bite, BackOff, Hold = 1000, Flee = 2000 };

  Hippo();

  void link(Rig& rig) override;
  /// Its bite for a target `rise` metres above its head, or below it when negative.
  static std::string_view biteFor(float rise);

private:
  void processFightState() override;
  void idleInit(float crossPhade) override;
  void walkInit(float crossPhade, float walkSpeed) override;
  void runInit(float crossPhade, float runSpeed) override;
  void walkBackwardsInit(float crossPhade, float walkSpeed) override;
  void fight();
  void bite(float reach);
  void holdOn();
  void flee();
  bool isFacingEnemy() const;

  Ref<ClawHook> jawBite_;
  /// Metres to the side of its head at which it aims while it holds, to swing round its victim.
  float rotateDir_ = 3;
};

}  // namespace tussle
