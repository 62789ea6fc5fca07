#pragma once

#include <array>

#include "units/framework/families/AerialUnit.h"

namespace tussle {

class ClawHook;
class Collider;

/// Never walks. It skims in at its enemy's height, snatches it in its beak, climbs, and lets it drop.
class Pteranodon final : public AerialUnit2 {
public:
  Pteranodon();
  void link(Rig& rig) override;

private:
  /// However it lies: it never goes limp to get up.
  void applyGait(const Gait& gait) override { balancing(gait.balance); }
  void processFlying() override;
  void processEnemySearchState() override { processIdleState(); }
  void processForcedWalkToDestinationState() override { processForcedRunToDestinationState(); }
  void extraFixedUpdateProcessing() override;
  void onDeath() override;

  void attackInit() override;
  void swoopOut() override;
  void dive() override;
  void strike() override;
  bool tryToCarry() override;
  void carry() override;

  Vec3 getTargetPoint() const;
  void setBeakSolid(bool solid);

  Ref<ClawHook> jawBite;
  Ref<Object> headPullPos;
  /// Off in the air, so that the beak slips round its prey instead of knocking it away.
  std::array<Ref<Collider>, 2> jawColliders;

  /// The carry ends after these seconds, or at this height above the ground.
  float piercingTime = 0;
  float dropHeight = 0;
};

}  // namespace tussle
