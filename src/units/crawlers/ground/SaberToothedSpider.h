#pragma once

#include "units/framework/families/Crawler.h"
#include "units/framework/venom/VenomInflicter.h"

namespace tussle {

class VenomInjector;

/// Runs at its enemy with its sabres raised and, whenever its venom is ready, springs and drives them in. It holds on
/// while the venom goes in, and lets go to reload. Its own kind's venom does nothing to it.
class SaberToothedSpider final : public Crawler, public VenomImmunity {
public:
  enum class Fight { Enter = 1, Approach, Crouch, Lunge, Hold = 1000 };

  SaberToothedSpider();
  void link(Rig& rig) override;
  float getImmunity(VenomType type) const override;
  void applyDamageMultiplier(float multiplier) override;

private:
  void fight() override;
  void takeStance(ActivityMode activity, const Stance& stance, float crossPhade, float legsSpeed,
                  float armsSpeed) override;

  void jumpInit();
  void attackInit();
  /// Ready to spring, from near enough and standing level.
  bool isReadyToSpring() const;

  Ref<RigidBody> fangsRigidBody;
  Ref<Object> pullPosition;
  Ref<Animator> fangsAnimator;
  Ref<Animator> assAnimator;
  Ref<VenomInjector> venomInjector;
};

}  // namespace tussle
