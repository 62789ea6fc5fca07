#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Image.h"
#include "engine/ui/Rect.h"

namespace tussle {

/// The game's one window, with an OpenGL ES 3.0 context that is current while it lives.
class Window {
public:
  struct Options {
    std::string title;
    /// What the desktop matches with the game's entry in its menu.
    std::string applicationId;
    Image icon;
    /// A window of this size that can be resized, whatever `Application` wishes.
    std::optional<glm::ivec2> windowedSize;
  };

  /// Throws `std::runtime_error`, with one line for the player, when there is no display or no such context.
  explicit Window(const Options& options);
  ~Window();

  /// Posts what the player did to `Input`, and carries out the wishes of `Application`.
  void pumpEvents();
  /// Turns text input and the input method on for a field at that place (pixels, y down), or off.
  void setTypingPlace(const std::optional<Rect>& pixels);
  void present();

  /// In pixels, of which a dense screen has more than the desktop counts.
  glm::ivec2 size() const;
  /// The size at which to draw the world: of the window's shape, and no larger than it or the chosen resolution.
  glm::ivec2 worldSize() const;
  bool isMinimised() const;

private:
  struct Native;

  /// Pixels to one of the desktop's units.
  float density() const;
  void fitWindow();

  std::unique_ptr<Native> native_;
  bool alwaysWindowed_;
  bool fullScreen_;
  /// What `fitWindow` last asked for.
  std::optional<glm::ivec2> windowedSize_;
};

/// The least size of a window on a display of that size: as large as every screen is laid out for, unless the display
/// itself is smaller, where the window still fits on it.
glm::ivec2 leastWindowSize(glm::ivec2 display);

}  // namespace tussle
