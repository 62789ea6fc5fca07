#pragma once

#include <array>

#include "units/framework/families/AerialUnit.h"

namespace tussle {

class ClawHook;

/// Wanders on foot and fights from the air. It dives to rake its enemy with both feet, and carries off whatever a claw
/// catches, biting and stinging it on the way.
class Wyvern final : public AerialUnit {
public:
  Wyvern();
  void link(Rig& rig) override;

private:
  /// A body that is thrown at the prey.
  struct Limb {
    Ref<RigidBody> body;
    Ref<Object> pullPos;

    void pull(const Vec3& target, float force) const;
  };

  void processFlying() override;
  void processEnemySearchState() override;
  void processForcedWalkToDestinationState() override;
  void calmDown() override;

  void enter(Fight state) override;
  void swoopOut() override;
  void dive() override;
  void strike() override;
  bool tryToCarry() override;
  void carry() override;

  /// On its back it cannot fly, and folds its wings instead.
  bool keepWingsIfUpright();
  void rakeWithin(float distanceToEnemy);
  void bite(const Vec3& prey);
  void sting(const Vec3& prey);
  void changeCourse();
  /// Below or above it, at the height of its last take-off.
  Vec3 placeAtLandHeight() const;

  Limb head_;
  Limb tail_;
  std::array<Limb, 2> feet_;
  Ref<ClawHook> jawBite;
  std::array<Ref<ClawHook>, 2> claws;

  bool isBiting = false;
  Cooldown nextTargetChange_;
  Cooldown nextBite_;
  Cooldown nextSting_;
  Cooldown attemptingBite_;
  Cooldown attemptingSting_;
  /// Of the legs in flight and as they rake, and of the neck and the head as it bites.
  DriveProfile flyDrives_;
  DriveProfile rakeDrives_;
  DriveProfile biteDrives_;
};

}  // namespace tussle
