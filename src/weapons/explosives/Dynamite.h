#pragma once

#include "engine/physics/ContactListener.h"
#include "weapons/mounted/MountedPart.h"

namespace tussle {

class MineExplosion;

/// Goes off when anything but its carrier or the soil touches it. It stays on, and armed, when the carrier dies.
class Dynamite final : public MountedPart, public ContactListener {
public:
  static void build(Object& root);

  void activate() override;
  void deactivate(bool) override {}

private:
  void onTriggerEnter(Collider& other) override;

  Ref<MineExplosion> mineExplosionScript_;
  bool triggered_ = false;
};

}  // namespace tussle
