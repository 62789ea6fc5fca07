#pragma once

#include "engine/render/effects/EffectBatch.h"
#include "engine/render/gl/Device.h"

namespace tussle::gl {

/// Draws unlit, textured triangles over what is there: the effects in the world, and the overlay.
class FlatPass {
public:
  explicit FlatPass(Device& device);

  void drawEffects(std::span<const EffectBatch::Quad> quads);
  void drawOverlay(const Overlay& overlay, glm::ivec2 size);

private:
  void bindQuadIndices(std::size_t quads);

  Device& device_;
  VertexArray layout_;
  Buffer corners_;
  Buffer quadIndices_;
  std::size_t indexedQuads_ = 0;
  TexturePtr white_;
  /// Painted when the first effect shows.
  TexturePtr spriteSheet_;
};

}  // namespace tussle::gl
