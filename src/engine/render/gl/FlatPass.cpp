/*
 * Draws the effects in the world and the overlay on the screen with one pair of flat shaders, the
 * overlay by its own variant. Both share a vertex array and a corner buffer though their corners
 * are laid out differently, so each call fills the buffer and sets all three attributes again.
 */
#include "engine/render/gl/FlatPass.h"

#include <cstddef>

#include "engine/render/effects/SpriteSheet.h"
#include "engine/render/gl/shaders/Backdrop.h"

namespace tussle::gl {
namespace {

void scissor(const Overlay::Box& clip, glm::ivec2 size) {
  // Boxes count y from the top and OpenGL from the bottom: in a height of 600, a box from 100 to
  // 150 starts at 450 and is 50 high. Holding `max` at or above `min` avoids a negative size,
  // which `glScissor` rejects.
  const glm::ivec2 min = glm::round(glm::clamp(clip.min, Vec2(0), Vec2(size)));
  const glm::ivec2 max = glm::round(glm::clamp(clip.max, Vec2(min), Vec2(size)));
  glScissor(min.x, size.y - max.y, max.x - min.x, max.y - min.y);
}

}  // namespace

FlatPass::FlatPass(Device& device)
    : device_(device), white_(std::make_shared<Texture>(Image(1, 1, {255, 255, 255, 255}))) {}

void FlatPass::drawEffects(const EffectBatch& effects) {
  using Corner = EffectBatch::Corner;
  if (effects.indices().empty()) return;
  if (!spriteSheet_) spriteSheet_ = std::make_shared<Texture>(paintSpriteSheet(), Texture::Shrinking::Smooth);

  // Bound first, because the vertex array records the attributes and the index buffer.
  glBindVertexArray(layout_);
  fill(GL_ARRAY_BUFFER, corners_, effects.quads());
  fill(GL_ELEMENT_ARRAY_BUFFER, indices_, effects.indices());
  setAttribute(0, 3, GL_FLOAT, Reading::AsItIs, sizeof(Corner), offsetof(Corner, position));
  setAttribute(1, 2, GL_FLOAT, Reading::AsItIs, sizeof(Corner), offsetof(Corner, uv));
  setAttribute(2, 4, GL_UNSIGNED_BYTE, Reading::AsAShare, sizeof(Corner), offsetof(Corner, color));
  device_.programs.use(kFlatVertexShader, kFlatFragmentShader);
  device_.uploads.bind(spriteSheet_);
  glDisable(GL_CULL_FACE);
  const auto indices = static_cast<GLsizei>(effects.indices().size());
  glDrawElements(GL_TRIANGLES, indices, GL_UNSIGNED_INT, nullptr);
  device_.count(indices);
}

void FlatPass::drawOverlay(const Overlay& overlay, glm::ivec2 size) {
  using Corner = Overlay::Corner;
  if (overlay.corners().empty()) return;

  glBindVertexArray(layout_);
  fill(GL_ARRAY_BUFFER, corners_, overlay.corners());
  setAttribute(0, 2, GL_FLOAT, Reading::AsItIs, sizeof(Corner), offsetof(Corner, position));
  setAttribute(1, 2, GL_FLOAT, Reading::AsItIs, sizeof(Corner), offsetof(Corner, uv));
  setAttribute(2, 4, GL_FLOAT, Reading::AsItIs, sizeof(Corner), offsetof(Corner, color));
  device_.programs.use(kFlatVertexShader, kFlatFragmentShader, "OVERLAY");
  // Uniforms go to the program in use, so this follows `use`.
  glUniform2f(device_.programs.location("screenSize"), static_cast<float>(size.x), static_cast<float>(size.y));
  glViewport(0, 0, size.x, size.y);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glEnable(GL_SCISSOR_TEST);
  for (const Overlay::Batch& batch : overlay.batches()) {
    // The white texel lets batches without a texture go through the same program.
    device_.uploads.bind(batch.texture ? batch.texture : white_);
    scissor(batch.clip, size);
    glDrawArrays(GL_TRIANGLES, batch.firstCorner, batch.cornerCount);
    device_.count(batch.cornerCount);
  }
  // Left on, it would crop later draws and clears to the last box.
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace tussle::gl
