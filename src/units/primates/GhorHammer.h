#pragma once

#include "units/framework/families/Primates.h"

namespace tussle {

class HammerThrowScript;
class HelmetGhorHammer;

/// A helmeted gorilla with a war hammer. From medium range it throws the hammer, which flies back by itself, and waits
/// for it with its fist held out; up close it strikes with it. It drops helmet and hammer when it dies.
class GhorHammer final : public Primates {
public:
  enum class Fight { Enter = 1, Choose, RunIn, Strike, WindUp, Release, HammerOut, Catch };

  GhorHammer();

  void link(Rig& rig) override;
  const HammerThrowScript& hammer() const { return *throw_; }

private:
  void linkHammerBlows(Rig& rig);
  void linkHammerThrow(Rig& rig);
  void fight(int move) override;
  bool hasUnfinishedMove() const override;
  bool isReadyForOrders() const override;
  void extraFixedUpdateProcessing() override;
  void onDeath() override;

  void choose();
  void strike();
  void release();
  void waitForHammer();
  void attackInit();
  /// It swings when it may, and stands ready.
  bool trySwing(float tilt);
  void dropHammer();

  Ref<RigidBody> hammer_;
  Ref<HammerThrowScript> throw_;
  Ref<HelmetGhorHammer> helmet_;
  Cooldown nextSwing_;
};

}  // namespace tussle
