#pragma once

#include <memory>
#include <stdexcept>

#include "engine/core/Image.h"
#include "engine/core/Math.h"

namespace tussle {

class Overlay;
class Scene;

/// There is no OpenGL ES 3.0 to draw with. The text is one line for the player.
class GraphicsError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

struct Quality {
  /// Of anti-aliasing, for each pixel; 0 is none.
  int samples = 4;
  int shadowMapSize = 4096;
  bool softShadows = true;
  /// Models keep their finer levels this many times as far from the camera.
  float detail = 1.6f;

  /// What a software renderer can afford in every frame.
  static constexpr Quality cheap() { return {.samples = 0, .shadowMapSize = 2048, .softShadows = false, .detail = 1}; }
};

struct PictureOptions {
  int width = 1280;
  int height = 720;
  /// No sky: what the scene leaves uncovered is see-through. For icons.
  bool transparent = false;
  /// Drawn on top, in the picture's pixels.
  const Overlay* overlay = nullptr;
  Quality quality = {.shadowMapSize = 2048};
};

struct FrameStatistics {
  int drawCalls = 0;
  int triangles = 0;
};

/// Draws scenes through their camera with the OpenGL ES 3.0 context that is current, which must outlive it.
/// Drawing changes nothing in a scene.
class Renderer {
public:
  /// Throws `GraphicsError`.
  Renderer();
  ~Renderer();

  /// The window's renderer; where there is none, one with a context of its own, made on first use.
  static Renderer& current();

  /// Starts as the best, or as `Quality::cheap` on a software renderer.
  Quality quality;

  /// Fills the context's own framebuffer, which needs neither depth nor samples. The world is drawn at `worldSize` and
  /// stretched; the overlay is drawn at the window's size. Without a camera the world is black.
  void draw(const Scene& scene, const Overlay& overlay, glm::ivec2 windowSize, glm::ivec2 worldSize);
  Image drawPicture(const Scene& scene, const PictureOptions& options = {});

  /// Of the last frame or picture.
  FrameStatistics statistics() const;

private:
  struct Passes;

  std::unique_ptr<Passes> passes_;
  Renderer* outer_;
};

/// A picture of the scene, with or without a window. Throws `GraphicsError`.
inline Image drawPicture(const Scene& scene, const PictureOptions& options = {}) {
  return Renderer::current().drawPicture(scene, options);
}

}  // namespace tussle
