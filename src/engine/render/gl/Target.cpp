/*
 * Holds the framebuffers that pictures and shadows are drawn into. A Target is bound, drawn into,
 * resolved and then read, where resolving turns multisampled colour into plain pixels that can be
 * read back. A ShadowMap is a depth texture that is drawn into first and sampled later, so it must
 * not be bound for sampling while it is the target.
 */
#include "engine/render/gl/Target.h"

#include <fmt/format.h>

#include "engine/render/Renderer.h"

namespace tussle::gl {
namespace {

// Works on the framebuffer that is bound. The driver's limit caps the samples: 8 asked of a driver
// that has 4 gives 4.
void attach(GLenum attachment, GLuint renderbuffer, GLenum format, glm::ivec2 size, int samples) {
  GLint mostSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
  glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, std::min(samples, mostSamples), format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

// Undoes premultiplication: a channel of 64 at alpha 128 becomes 127. Alpha must not be 0.
void straighten(Pixel& pixel) {
  for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = std::min(*channel * 255 / pixel.a, 255);
}

}  // namespace

Target::Target(glm::ivec2 size, int samples) : size_(size), samples_(samples) {
  if (samples > 0) {
    glBindFramebuffer(GL_FRAMEBUFFER, resolved_);
    attach(GL_COLOR_ATTACHMENT0, resolvedColor_, GL_RGBA8, size, 0);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  attach(GL_COLOR_ATTACHMENT0, color_, GL_RGBA8, size, samples);
  attach(GL_DEPTH_ATTACHMENT, depth_, GL_DEPTH_COMPONENT24, size, samples);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw GraphicsError(fmt::format("The graphics driver cannot draw a picture of {}x{}", size.x, size.y));
  }
}

void Target::bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, size_.x, size_.y);
}

void Target::resolve() const {
  // This binds the framebuffer for reading as well as drawing. Below, only the drawing side moves
  // to the resolved one, which makes the blit's two ends.
  bind();
  if (samples_ == 0) return;
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_);
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, resolved_);
}

Image Target::read() const {
  Image image(size_.x, size_.y);
  glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  // GL's first row is the lowest, the image's the topmost. With 5 rows, 0 swaps with 4 and 1 with
  // 3, and the middle one stays.
  for (int y = 0; y < size_.y / 2; ++y)
    std::swap_ranges(&image.at(0, y), &image.at(0, y + 1), &image.at(0, size_.y - 1 - y));
  for (Pixel& pixel : image.pixels) {
    if (pixel.a != 0 && pixel.a != 255) straighten(pixel);
  }
  return image;
}

ShadowMap::ShadowMap(int size) : size_(size) {
  bindTexture(kShadowUnit, depth_);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
  setSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
}

void ShadowMap::begin() const {
  // Sampling a texture while drawing into it is undefined, so its unit is emptied until the caller
  // binds the map again.
  bindTexture(kShadowUnit, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, size_, size_);
  glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace tussle::gl
