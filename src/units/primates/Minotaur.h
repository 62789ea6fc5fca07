#pragma once

#include "units/framework/families/Primates.h"

namespace tussle {

/// A bull-man on the ape's body. It charges, punches and gores from close by with its arms, chest and head stiffened,
/// and throws what its claws catch up into the air when it is light enough.
class Minotaur final : public Primates {
public:
  enum class Fight { Enter = 1, CloseIn, Gore, StartThrow, Throw };

  Minotaur();

  void link(Rig& rig) override;

private:
  void fight(int move) override;
  void charge();
  void closeIn();
  void gore();
  void throwUp();
  void runInit(float crossPhade, float runSpeed) override;

  /// Kilograms of the enemy being thrown, as the claw found it.
  float enemyMass_ = 0;
};

}  // namespace tussle
