#pragma once

#include "units/framework/core/IAnimal.h"

namespace tussle {

/// A straw man that stands there to be attacked. It has no index, so a map never saves it.
class DummyEnemyAnimal final : public IAnimal {
public:
  /// Metres from the ground to its one aim point, at scale 1.
  static constexpr float kTargetHeight = 1.2f;

  static PrefabEntry prefab();

  /// Nominal: what it really has left is with its damage processor.
  float getHealth() const { return 1; }
  Vec3 forwardDirection() const override { return object().forward(); }
  Object& getHeightReference() const override;
  float forcedMoveFinalDestinationSeparation() const override { return 1; }

private:
  void processActivityMode() override {}
  void processAIMode() override {}
  float heightConsideredOffGround() const override { return 2; }
};

}  // namespace tussle
