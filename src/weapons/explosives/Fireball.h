#pragma once

#include "engine/scene/Component.h"

namespace tussle {

/// The look of a blast, from when its object wakes: fire, smoke and a flash, and near the ground dust and a scorch
/// mark.
class Fireball final : public Component {
public:
  /// The metres that the blast reaches at scale 1, and the seconds after which all must have faded.
  Fireball(float blastRadius, float life) : blastRadius_(blastRadius), life_(life) {}

private:
  void start() override;
  void markGround(float drop);

  float blastRadius_;
  float life_;
};

}  // namespace tussle
