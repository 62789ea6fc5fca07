#pragma once

#include "units/framework/core/IAnimal.h"

namespace tussle {

/// A target that stands there to be attacked. It has no index, so a map never saves it.
class DummyEnemyAnimal final : public IAnimal {
public:
  /// Its template, with the straw man's middle `height` metres above the root.
  static PrefabEntry prefab(float height = kUsualHeight);

  Vec3 forwardDirection() const override { return object().forward(); }
  Object& getHeightReference() const override;
  float forcedMoveFinalDestinationSeparation() const override { return 1; }

  static constexpr float kUsualHeight = 1.2f;

private:
  void processActivityMode() override {}
  void processAIMode() override {}
  float heightConsideredOffGround() const override { return 2; }
};

}  // namespace tussle
