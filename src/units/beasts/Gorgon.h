#pragma once

#include "units/framework/families/Dinosaur.h"
#include "weapons/common/Breath.h"

namespace tussle {

/// A horned, scaled bull of myth. It charges its enemy and butts it with one head attack and then the other; whenever
/// its breath is ready and the enemy within reach of it, it slows, raises its head and blows a cloud of fumes that
/// hurts the enemies that it catches and pushes all that it catches. Its horns grab what they strike.
class Gorgon final : public Dinosaur {
public:
  enum class Fight { Enter = 1, Close, Butt, Fumes, Raise, Blow };

  /// Of its fumes, to each enemy that a blast catches.
  static constexpr float kFumesDamage = 60;

  Gorgon();

  void link(Rig& rig) override;

private:
  void processFightState() override;
  void processIdling() override;
  void extraStartProcessing() override;
  void extraFixedUpdateProcessing() override;
  void calmDown() override;

  void butt();
  void blowFumes(float time);
  void attackInit(float crossPhade, float runSpeed);

  Ref<Breath> fumes_;
  Ref<Object> headPull_;
  DriveProfile attackDrives_;
  DriveProfile weakDrives_;
  bool isStiff_ = false;
  /// Metres within which it breathes, drawn when it starts.
  float fumesWithin_ = 0;
  Cooldown nextButt_;
  Cooldown nextFumes_;
};

}  // namespace tussle
