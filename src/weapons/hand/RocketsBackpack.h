#pragma once

#include <array>

#include "units/framework/damage/DamageOverride.h"
#include "units/framework/weapons/DetachableWeapon.h"

namespace tussle {

class Animator;
class IAnimal;

/// A pack of two launch tubes on a soldier's back. Asked to shoot, it raises the tubes with a rocket in each, sends
/// the two homing rockets off one after the other, and lowers the tubes. The rockets go at the target as it is when
/// they leave, or home on where it was last seen if it has gone; a soldier that has died has dropped the pack, and
/// nothing leaves it.
class RocketsBackpack final : public DetachableWeapon, public AnimDamageOverride {
public:
  /// Seconds from the order: the tubes are up, each rocket leaves, and the tubes go down.
  static constexpr std::array<float, 2> kLaunchTimes{2.35f, 2.65f};
  static constexpr float kArmDownTime = 3.5f;

  /// The rockets that stand in the tubes, hidden until the tubes rise, and the points that they leave from.
  std::array<Ref<Object>, 2> rocketRefs;

  RocketsBackpack(IAnimal& rocky, Animator& backpackAnimator);

  /// The unit's multiplier is set, not multiplied: the rockets take it when they leave.
  void applyDamageMultiplier(float multiplier) override { damageMultiplier_ = multiplier; }
  void shoot(Object& target);
  /// How many rockets it has sent off.
  int launches() const { return launches_; }

private:
  void fixedUpdate() override;
  void launch(int tube);
  void armDown();

  Ref<IAnimal> rocky_;
  Animator& backpackAnimator_;
  Ref<Object> target_;
  Vec3 lastSeen_{0};
  float damageMultiplier_ = 1;
  int launches_ = 0;
};

}  // namespace tussle
