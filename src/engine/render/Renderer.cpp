/*
 * Draws a scene into an offscreen target, then either stretches it onto the window or reads it
 * back as an image. Both ways go through `Passes::drawWorld` but keep separate targets, so that
 * taking pictures between frames does not rebuild the window's. Live renderers form a chain
 * through `outer_`, whose newest member `current` returns.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Log.h"
#include "engine/render/gl/WorldPass.h"

namespace tussle {
namespace {

Renderer* newestRenderer = nullptr;

}  // namespace

struct Renderer::Passes {
  /// Leaves the result bound. `target` is kept from one call to the next while its size fits.
  void drawWorld(const Scene& scene, std::optional<gl::Target>& target, glm::ivec2 size, const Quality& quality,
                 bool withSky) {
    device.statistics = {};
    device.uploads.dropUnused();
    // A target is rebuilt only when the size or the sample count changes.
    if (!target || !target->is(size, quality.samples)) target.emplace(size, quality.samples);
    world.draw(scene, *target, quality, withSky);
    target->resolve();
  }

  // Declared first, and so destroyed last, because both passes hold on to it.
  gl::Device device;
  gl::FlatPass flat{device};
  gl::WorldPass world{device, flat};
  std::optional<gl::Target> windowTarget;
  std::optional<gl::Target> pictureTarget;
};

Renderer::Renderer() {
  gl::requireContext();
  if (gl::isSoftwareRenderer()) quality = Quality::cheap();
  passes_ = std::make_unique<Passes>();
  // Comes last, so that a constructor that throws leaves the chain as it was.
  outer_ = std::exchange(newestRenderer, this);
}

// Expects renderers to go in the reverse order of their making.
Renderer::~Renderer() {
  newestRenderer = outer_;
}

Renderer& Renderer::current() {
  if (newestRenderer) return *newestRenderer;
  gl::useWindowlessContext();
  // Never destroyed: at exit the driver may have gone before it.
  static Renderer* const windowless = new Renderer;
  // The constructor has just entered itself as the newest. Undoing that makes the next call
  // without a window go through `useWindowlessContext` again, and keeps this renderer out of the
  // chain of later ones.
  newestRenderer = nullptr;
  return *windowless;
}

void Renderer::draw(const Scene& scene, const Overlay& overlay, glm::ivec2 windowSize, glm::ivec2 worldSize) {
  // With an empty size nothing is drawn, and the statistics remain those of the last drawing.
  if (std::min({windowSize.x, windowSize.y, worldSize.x, worldSize.y}) <= 0) return;
  passes_->drawWorld(scene, passes_->windowTarget, worldSize, quality, true);

  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // At equal sizes each pixel is copied exactly; otherwise the stretched picture is smoothed.
  glBlitFramebuffer(0, 0, worldSize.x, worldSize.y, 0, 0, windowSize.x, windowSize.y, GL_COLOR_BUFFER_BIT,
                    worldSize == windowSize ? GL_NEAREST : GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  passes_->flat.drawOverlay(overlay, windowSize);
}

Image Renderer::drawPicture(const Scene& scene, const PictureOptions& options) {
  const glm::ivec2 size(options.width, options.height);
  passes_->drawWorld(scene, passes_->pictureTarget, size, options.quality, !options.transparent);
  if (options.overlay) passes_->flat.drawOverlay(*options.overlay, size);
  // Must come before the unbinding below, while the picture's framebuffer is still bound.
  Image picture = passes_->pictureTarget->read();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (const GLenum error = glGetError()) logFault("OpenGL reported error {:#x} while a picture was drawn", error);
  return picture;
}

FrameStatistics Renderer::statistics() const {
  return passes_->device.statistics;
}

}  // namespace tussle
