#pragma once

#include "units/framework/core/RandomRange.h"
#include "units/framework/core/Timing.h"
#include "units/framework/families/Humans.h"
#include "units/humans/HandAim.h"

namespace tussle {

class MachineGun;

/// A commando in helmet, gas mask and vest with an automatic rifle. He runs up to 22 m short of a far enemy, runs to
/// one side of a nearer one firing as he goes, backs away firing from one within 10 m, and crouches to fire after
/// either. His rifle lobs one canister of sleeping gas at the first enemy that comes within 12 m.
class CommandoBo final : public Humans {
public:
  enum class Fight { Enter = 1, LongApproach, Flank, BackOff, Crouch };
  /// On guard he only turns and fires.
  enum class Guard { Enter = 1, Aim };

  CommandoBo();

  void link(Rig& rig) override;

  /// In a player's hands, every physics step: the rifle points along `aim`, and he stays upright and turns to head for
  /// `ahead`.
  void steerByHand(const Vec3& aim, const Vec3& ahead);
  /// Null once it has dropped.
  MachineGun* machineGun() const { return machineGun_.get(); }

private:
  void extraStartProcessing() override;
  void extraFixedUpdateProcessing() override;
  void calmDown() override;
  void processFightState() override;

  void addHandControl(Rig& rig);
  void guard();
  void chooseMove();
  void crouch();
  void aimAndShoot();
  void takeAim();
  void raiseRifle();

  Ref<MachineGun> machineGun_;
  /// Its z points where the rifle does.
  Ref<Object> palmRAngleTarget_;
  HandAim aim_;
  Vec3 shootTarget_{0};
  /// Level, toward the target.
  Vec3 toTarget_{0, 0, 1};
  float distanceToMotionTarget_ = 0;
  Cooldown crouching_;
  Cooldown reload_;
};

}  // namespace tussle
