#pragma once

#include "units/framework/families/Theropod.h"

namespace tussle {

/// Lunges with its jaws and slams small enemies aside. Light prey that it catches is shaken or crushed to death;
/// anything heavier is swung or worn down.
class TRex final : public Theropod {
public:
  enum class Fight { Enter = 1, Approach, ShakeToDeath, Crush, Swing, HoldAndShake, BodySlam };

  TRex();
  void link(Rig& rig) override;

private:
  void fight(int move) override;

  void approach();
  void bite();
  void considerBodySlam();
  Fight chooseHold() const;
  void shakeToDeath();
  void crush();
  void swing();
  void holdAndShake();
  void bodySlam();

  Ref<Object> headPullRef;
  Ref<Object> headPullPos1;
  Ref<Object> headPullPos2;
  Ref<Object> spinePullPos;
  Ref<Object> swingSound;

  /// The signed torque of the present swing or slam.
  float swingForce = 0;
  Ref<RigidBody> enemyBackSpine;
  Cooldown nextBodySlam_;
};

}  // namespace tussle
