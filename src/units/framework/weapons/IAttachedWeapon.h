#pragma once

#include "engine/scene/Component.h"
#include "units/framework/core/PrefabsManager.h"

namespace tussle {

class EnemySearcher;
class IAnimal;
class RigidBody;

/// The root of a weapon or body part that is mounted on one of a unit's bodies.
/// The links are set after `awake` and before `earlyInit`.
class IAttachedWeapon : public Component, public PrefabStamp {
public:
  Ref<IAnimal> animalScript;
  Ref<EnemySearcher> animEnemySearcher;
  Ref<RigidBody> parentRigidBody;
  float damageMultiplier = 0;

  void setAnimalScript(IAnimal& animal);
  virtual float getDamageMultiplier() const { return damageMultiplier; }
  float getPrice() const { return price; }

  /// Right after it is attached: a part with bodies of its own numbers them here.
  virtual void earlyInit() {}
  /// Each time the unit's AI is switched on.
  virtual void activate();
  /// At the unit's death: the part stops for good and, with `detach`, drops off.
  virtual void deactivate(bool detach);

protected:
  bool activated = false;

  /// Every physics step while activated.
  virtual void process() {}
  virtual void activateExtra() {}
  virtual void deactivateExtra() {}
  /// Takes the part out of the unit's list. One with bodies of its own leaves a filler's record instead.
  virtual void onDestroyImp();

  void onDestroy() override { onDestroyImp(); }

private:
  void fixedUpdate() override;
};

}  // namespace tussle
