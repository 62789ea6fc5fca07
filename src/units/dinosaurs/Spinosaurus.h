#pragma once

#include <array>

#include "units/framework/families/Theropod.h"

namespace tussle {

/// A great sailed hunter that runs at its enemy, grabs light prey with both hands and lunges with its long jaws. Light,
/// frail prey is crushed in them; anything else is held and shaken, standing or backing away, until it dies or tears
/// loose.
class Spinosaurus final : public Theropod {
public:
  enum class Fight { Enter = 1, Approach, Crush, HoldAndShake };

  Spinosaurus();
  void link(Rig& rig) override;

private:
  struct Hand {
    Ref<RigidBody> body;
    Ref<Object> pullPos;
  };

  void fight(int move) override;
  void calmDown() override;

  void approach();
  void grab();
  void bite();
  void crush();
  void holdAndShake();
  void startShaking();

  Ref<Object> headPullRef;
  Ref<Object> headPullPos1;
  Ref<Object> headPullPos2;
  Ref<Object> headTwistPos;
  std::array<Hand, 2> hands_;

  /// The signed force of the swing that follows a crush.
  float swingForce = 0;
  /// The side, -1 or 1, towards which it backs away while it shakes.
  float turnDir = 1;
  Cooldown nextGrab_;
  Cooldown grabbing_;
  /// Of the head, for the approach and the swing.
  DriveProfile attackDrives_;
};

}  // namespace tussle
