#pragma once

#include "weapons/common/HookLine.h"
#include "weapons/mounted/MountedPart.h"

namespace tussle {

/// A launcher on a two-jointed arm, which shoots its hook at its own nearest enemy between 5 and 30 m away.
class Harpoon final : public MountedPart {
public:
  static void build(Object& root);

  float getDamageMultiplier() const override { return 1; }

private:
  void activateExtra() override;
  void deactivateExtra() override { harpoonHook_->setDead(); }
  void process() override;
  /// Towards two rotations in the world, at this many degrees a second.
  void rotateArms(const Quat& arm1Goal, const Quat& arm2Goal, float speed);

  Ref<Object> arm1_;
  Ref<Object> arm2_;
  Ref<HarpoonHook> harpoonHook_;
};

}  // namespace tussle
