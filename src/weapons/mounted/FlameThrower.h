#pragma once

#include "units/framework/core/Timing.h"
#include "weapons/mounted/MountedPart.h"

namespace tussle {

class Breath;

/// A fuel tank with a nozzle that turns to its own nearest enemy within a cone about its rest direction, and blows a
/// long burst of flame at it once it is near, points at it and has rested 4 to 5 s since the last.
class FlameThrower final : public MountedPart {
public:
  static void build(Object& root);

private:
  void activateExtra() override;
  void process() override;

  Vec3 targetPoint() const;
  bool mayBlowAt(const Vec3& target) const;

  Ref<Object> nozzle_;
  Ref<Breath> flames_;
  Cooldown nextBlow_;
};

}  // namespace tussle
