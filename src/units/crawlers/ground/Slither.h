#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace tussle {

class RagdollAnimal;
class Rig;

/// Winds the skin of a crawling snake from side to side. Its limp bodies trail straight behind the head, so the waves
/// are only seen. They stand still on the ground as the snake passes through them, and flatten when it stops.
class Slither final : public Component {
public:
  /// Metres at scale 1.
  struct Waves {
    float length = 0;
    /// To either side.
    float amplitude = 0;
  };

  /// For a rig of the snake plan.
  Slither(RagdollAnimal& animal, const Rig& rig, const Waves& waves);

private:
  struct Segment {
    /// Rides a body, and carries its piece of the skin.
    Ref<Object> skin;
    /// Metres behind the neck, at which it begins.
    float start = 0;
  };

  void update() override;
  float offsetAt(float behindNeck) const;

  Ref<RagdollAnimal> animal_;
  Waves waves_;
  std::vector<Segment> segments_;
  /// Metres crawled into the present wave.
  float travelled_ = 0;
  /// The share of the amplitude that shows.
  float strength_ = 0;
};

}  // namespace tussle
