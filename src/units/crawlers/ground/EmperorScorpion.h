#pragma once

#include "units/framework/families/Crawler.h"
#include "units/framework/venom/VenomInflicter.h"

namespace tussle {

class Collider;

/// Presses into its enemy with its pincers working, and whips its sting over its back every few seconds.
class EmperorScorpion final : public Crawler, public VenomImmunity {
public:
  enum class Fight { Enter = 1, Approach, Press };

  EmperorScorpion();
  void link(Rig& rig) override;
  void onDeath() override;
  float getImmunity(VenomType type) const override;

private:
  void fight() override;
  void sting(const Vec3& attackPoint);
  void beginSting();

  Ref<RigidBody> stingRigidBody;
  Ref<Object> stingPullPosition;
  Ref<Collider> venomInjectorCollider;
  Cooldown nextSting_;
  Cooldown whipping_;
  /// Of the tail, for as long as the sting lives.
  DriveProfile stingDrives_;
};

}  // namespace tussle
