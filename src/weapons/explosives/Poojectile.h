#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

namespace tussle {

class IAnimal;
class MineExplosion;

/// A lump of dung that bursts on the first solid thing it meets.
class Poojectile final : public Component, public ContactListener {
public:
  /// On a new child of `hand`, where it is only a shape until it is thrown.
  static Poojectile& addTo(Object& hand, const Pose& local = {});

  void overrideDamage(float multiplier);
  /// Of the push of its burst.
  void overridePush(float multiplier);
  /// It hangs under the thrower's root from now on, and becomes solid 0.1 s later.
  void launch(IAnimal& thrower, const Vec3& velocity);

private:
  void onCollisionEnter(Collider& other) override;

  Ref<Object> pooObject_;
  Ref<MineExplosion> explosionScript_;
};

}  // namespace tussle
