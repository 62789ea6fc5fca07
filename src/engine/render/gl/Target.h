#pragma once

#include "engine/core/Image.h"
#include "engine/core/Math.h"
#include "engine/render/gl/Handles.h"

namespace tussle::gl {

/// A picture with depth to draw into.
class Target {
public:
  /// Throws `GraphicsError`.
  Target(glm::ivec2 size, int samples);

  bool is(glm::ivec2 size, int samples) const { return size == size_ && samples == samples_; }
  glm::ivec2 size() const { return size_; }

  void bind() const;
  /// Merges the samples, and leaves the result bound for reading and drawing.
  void resolve() const;
  /// After `resolve`.
  Image read() const;

private:
  glm::ivec2 size_;
  int samples_;
  Framebuffer framebuffer_;
  Renderbuffer color_;
  Renderbuffer depth_;
  Framebuffer resolved_;
  Renderbuffer resolvedColor_;
};

/// The depth of what is nearest to the sun.
class ShadowMap {
public:
  explicit ShadowMap(int size);

  int size() const { return size_; }
  /// Clears it, for drawing into.
  void begin() const;
  GLuint texture() const { return depth_; }

private:
  int size_;
  Framebuffer framebuffer_;
  TextureName depth_;
};

}  // namespace tussle::gl
