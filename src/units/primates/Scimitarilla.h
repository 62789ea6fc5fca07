#pragma once

#include "units/framework/families/Primates.h"

namespace tussle {

class HarpoonHook;
class HelmetScimitarilla;
class Scimitar;
class SharpDamageInflicterMaster;

/// A helmeted gorilla with a scimitar and a grapnel on a line. From afar it stands, aims and hooks its enemy, and
/// slashes at it as the line reels it in; close by, or when the hook misses, it runs in and slashes.
class Scimitarilla final : public Primates {
public:
  enum class Fight { Choose = 1, Approach, Aim, HookFlying, ReelIn, RunIn, Slash };

  Scimitarilla();

  void link(Rig& rig) override;
  const HarpoonHook& hook() const { return *hook_; }

private:
  void fight(int move) override;
  void extraStartProcessing() override;
  void calmDown() override;
  void onDeath() override;

  void choose();
  void aim();
  void waitForHook();
  void reelIn();
  void slash();
  void runIn();
  void attackInit();
  /// Still, facing the enemy.
  void brace();

  Ref<HarpoonHook> hook_;
  Ref<HelmetScimitarilla> helmet_;
  Ref<Scimitar> scimitar_;
  Ref<SharpDamageInflicterMaster> blade_;
  /// From the searcher to the target, in a straight line.
  float reach_ = 0;
};

}  // namespace tussle
