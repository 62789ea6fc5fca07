#pragma once

#include "engine/render/effects/EffectBatch.h"
#include "engine/render/gl/Device.h"

namespace tussle::gl {

/// Draws unlit, textured triangles over what is there: the effects in the world, and the overlay.
class FlatPass {
public:
  explicit FlatPass(Device& device);

  void drawEffects(const EffectBatch& effects);
  void drawOverlay(const Overlay& overlay, glm::ivec2 size);

private:
  Device& device_;
  VertexArray layout_;
  Buffer corners_;
  Buffer indices_;
  TexturePtr white_;
  /// Painted when the first effect shows.
  TexturePtr spriteSheet_;
};

}  // namespace tussle::gl
