#pragma once

#include "engine/physics/ContactListener.h"
#include "units/framework/core/Timing.h"
#include "units/framework/weapons/IWeapon.h"

namespace tussle {

class MineExplosion;

/// A land mine. In battle any touch sets it off; a blast does so at any time, after a delay of its own.
class Mine final : public IWeapon, public ContactListener {
public:
  /// The template table has no index for it yet.
  static PrefabEntry prefab();

  Ref<MineExplosion> mineExplosion;

  void detonateMine();

private:
  void start() override;
  void onTriggerEnter(Collider& other) override;

  Cooldown settling_;
};

}  // namespace tussle
