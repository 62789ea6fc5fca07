#pragma once

#include "weapons/mounted/Turret.h"

namespace tussle {

class Animator;

/// A giant crossbow on a driven joint. It turns to its own nearest enemy, and looses a bolt every 2 to 2.5 s.
class Ballista final : public Turret {
public:
  Ballista();
  static void build(Object& root);

  /// For its animation, at the moment of release.
  void looseBolt() const;

private:
  /// Wound, and with no part of its host in the way.
  bool isReady(const Vec3& target) const override;
  void fire() override;

  Ref<Animator> ballistaAnimator_;
};

}  // namespace tussle
