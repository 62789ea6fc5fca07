#pragma once

#include "units/framework/families/Theropod.h"
#include "units/framework/holds/ClawHook.h"

namespace tussle {

/// Lunges with its jaws and swipes with its long arms, whose claws hold what they catch. Prey in its jaws is thrown up,
/// shaken or thrown aside when light, dragged sideways when heavier, and shaken as it backs off when heavy.
class Allosaurus final : public Theropod {
public:
  enum class Fight { Enter = 1, Approach, ThrowUp, Shake, SideThrow, Drag, ShakeBackingOff };

  Allosaurus();
  void link(Rig& rig) override;

private:
  struct Arm {
    Ref<RigidBody> body;
    Ref<Object> pullPos;
  };

  void fight(int move) override;
  void beforeMove() override;
  void onEnemyLost() override;
  void calmDown() override;

  void approach();
  Fight chooseHold() const;
  void throwUp();
  void crouchToThrow(std::string_view head);
  void shake();
  void sideThrow();
  void drag();
  void shakeBackingOff();

  void jawAttack();
  void armsAttack();
  void pullArmsTogether();
  void stopPiercingIfTooHeavy(ClawHook& claw);

  Ref<Object> headPullRef;
  Ref<Object> headPullPos;
  std::array<Arm, 2> arms_;
  std::array<Ref<ClawHook>, 2> claws_;

  /// The signed torque of the present side throw.
  float throwTorque = 0;
  /// 1 drags to the right.
  int dragDir = 0;
  Cooldown nextArmAttack_;
  float armAttackUntil_ = 0;

  /// Of the head, for its blows.
  DriveProfile attackDrives_;
};

}  // namespace tussle
