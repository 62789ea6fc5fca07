#pragma once

#include <string_view>

#include "engine/physics/Layers.h"
#include "units/framework/core/RandomRange.h"
#include "weapons/common/KnockBack.h"
#include "weapons/common/Shooter.h"

namespace tussle {

struct RayHit;

/// What tells a spear from a bolt or an arrow when it lands. Lengths and the force are for scale 1.
struct StickingRules {
  /// When its shaft meets others once it has stuck. Stuck in a unit, it never meets that unit's own bodies.
  enum class StuckShaft {
    /// On as the push ends.
    SolidAfterPush,
    /// On at the strike.
    SolidAtOnce,
    /// Gone at the strike.
    None,
  };

  struct Impact {
    std::string_view sound;
    float volume = 1;
    /// Metres beyond the hit point at which the projectile's origin comes to rest.
    RandomRange depth;
  };

  LayerMask bouncesOff;
  Impact bounce;
  Impact surface;
  Impact flesh;
  float spacialBlend = 0.5f;
  /// When positive, all of its kind are heard at most once in about this many seconds.
  float soundGap = 0;
  KnockBack knockBack;
  bool pushesWhatItBouncesOff = false;
  /// An enemy is always pushed by the mass of the whole unit; a friend by that of the struck limb, unless this is set.
  bool pushesFriendsWhole = false;
  bool burstsBlood = false;
  StuckShaft stuckShaft = StuckShaft::SolidAfterPush;
};

/// Flies along its z, bounces off shields, sticks in anything else and hurts the enemy that it sticks in.
/// 0.1 s after it has landed this component ends, and leaves the thing behind.
class StickingProjectile : public Component {
public:
  /// Rad/s about each axis, either way, of one that bounces off.
  static constexpr RandomRange kBounceSpin{5, 15};

  Shooter shooter;
  float damage = 0;
  /// Off in flight.
  Ref<Collider> solid;

protected:
  /// The rules must outlive it.
  explicit StickingProjectile(const StickingRules& rules) : rules_(rules) {}

  /// Every physics step until it lands: it moves, and calls `processHit` for what it reaches.
  virtual void fly() = 0;
  virtual void bounce(const RayHit& hit) = 0;
  void processHit(const RayHit& hit);
  void comeToRest();
  /// Stops its body where it struck, spinning at random about each axis.
  void tumbleFrom(const RayHit& hit);

private:
  void fixedUpdate() final;
  void stick(const RayHit& hit, const StickingRules::Impact& impact);
  void wound(DamageTaker& zone, const RayHit& hit);
  void push(const Collider& struck, const DamageTaker* wholeUnit);
  void playSound(const StickingRules::Impact& impact) const;

  const StickingRules& rules_;
  bool landed_ = false;
  Shove shove_;
};

}  // namespace tussle
