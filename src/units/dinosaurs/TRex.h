#pragma once

#include "content/sounds/Sounds.h"
#include "units/framework/families/Dinosaur.h"

namespace tussle {

class ClawHook;

/// Lunges with its jaws and slams small enemies aside. Light prey that it catches is shaken or crushed to death;
/// anything heavier is swung or worn down.
class TRex final : public Dinosaur {
public:
  enum class Fight { Enter = 1, Approach, ShakeToDeath, Crush, Swing, HoldAndShake, BodySlam };

  TRex();
  void link(Rig& rig) override;

private:
  void processFightState() override;

  void approach();
  void bite();
  void considerBodySlam();
  Fight chooseHold() const;
  void shakeToDeath();
  void crush();
  void swing();
  void holdAndShake();
  void bodySlam();

  void shake(float torque, float period);
  void pullHeadDown(float force);
  void hurtPrey();
  void killPrey();

  Ref<ClawHook> jawBite;
  Ref<Object> headPullRef;
  Ref<Object> headPullPos1;
  Ref<Object> headPullPos2;
  Ref<Object> spinePullPos;
  Ref<Object> swingSound;
  Ref<RigidBody> leftFootRigidBody;
  Ref<RigidBody> rightFootRigidBody;
  Sound crushSound = sound("crunch");

  /// The signed torque of the present swing or slam.
  float swingForce = 0;
  Ref<RigidBody> enemyBackSpine;
  Cooldown nextBodySlam_;
};

// Its companions are the shared components, with the values of its traits, its drives and its creature file.
using TRexDamageProcessor = RagdollDamageProcessor;
using TRexInfo = IAnimalInfo;
using TRexAudio = IAnimalAudio;
using TRexJointStrengthControl = JointStrengthControl;
using TRexDamageOverride = DamageOverride;

}  // namespace tussle
