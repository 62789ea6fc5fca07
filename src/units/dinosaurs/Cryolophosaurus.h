#pragma once

#include "units/framework/families/Theropod.h"
#include "units/framework/holds/ClawHook.h"

namespace tussle {

/// A small hunter that runs at its enemy with its head pulled forward and lunges to bite. Prey in its jaws is worried,
/// one move after another for as long as the bite holds: it walks into it twisting, with its head pressed down or not,
/// jumps and twists, or runs backwards twisting with its head down.
class Cryolophosaurus final : public Theropod {
public:
  enum class Fight {
    Enter = 1,
    Approach,
    Lunge,
    Choose = 1000,
    WalkInto,
    WalkHeadDown,
    Jump,
    RunBack,
  };

  Cryolophosaurus();
  void link(Rig& rig) override;

private:
  void fight(int move) override;

  void approach();
  void lunge();
  void choose();
  void walkInto(bool headDown);
  void jump();
  void runBack();
  /// Back to choosing once the bite lets go or the move's clock has run out.
  void endHoldWhen(bool isOver);
  void pullHead(float force);
  void pressHeadDown();

  Ref<Object> headPullPos;
  /// No lunge starts before it.
  float nextTimeToBite = 0;
  /// The signed twist of the present jump.
  float jumpSwingForce = 0;
};

}  // namespace tussle
