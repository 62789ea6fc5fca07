#pragma once

#include "units/framework/body/IAnimalRigidBodyControl.h"
#include "units/framework/families/BaseAnimal.h"

namespace tussle {

/// A crate that never moves by itself: a target, and a stand for weapons.
class ABox final : public BaseAnimal {
public:
  enum class Footing { Loose, Fixed };

  /// Completes a line of the template table that names its model.
  static PrefabEntry prefab(PrefabEntry entry, Footing footing);

  ABox();

private:
  void extraStartProcessing() override;
  void processActivityMode() override {}
};

using ABoxRigidBodyControl = IAnimalRigidBodyControl;

}  // namespace tussle
