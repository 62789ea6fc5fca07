#pragma once

#include "units/framework/core/Timing.h"
#include "weapons/mounted/MountedPart.h"

namespace tussle {

class Animator;
class ConfigurableJoint;

/// A giant crossbow on a driven joint. It turns to its own nearest enemy, and looses a bolt every 2 to 2.5 s.
class Ballista final : public MountedPart {
public:
  static void build(Object& root);

  /// For its animation, at the moment of release.
  void looseBolt() const;

private:
  void process() override;
  void aimAt(const Vec3& target);
  bool hasClearShot(const Vec3& target) const;
  Vec3 getTargetPoint() const;

  Ref<Animator> ballistaAnimator_;
  Ref<ConfigurableJoint> joint_;
  /// The tail of the loaded bolt; its z is the firing axis.
  Ref<Object> boltCreator_;
  bool hasEnemy_ = false;
  /// So that a row of them does not shoot as one.
  Cooldown startDelay_;
  Cooldown reload_;
};

}  // namespace tussle
