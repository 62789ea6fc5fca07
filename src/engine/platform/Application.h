#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace tussle {

/// What the game asks of the program around it. The window carries the wishes out; without one they are only kept.
struct Application {
  static Application& current();

  static void quit() { current().quitting = true; }
  /// In full screen the display keeps its own mode, and this is the size at which the world is drawn, scaled to the
  /// screen; in a window it is the window's size.
  static void setResolution(int width, int height, bool fullScreen);
  static void setFullScreen(bool fullScreen) { current().fullScreen = fullScreen; }
  static void setTargetFrameRate(int framesPerSecond) { current().targetFrameRate = framesPerSecond; }
  /// Opens a web address in the system's browser. Anything else, an empty address too, opens nothing.
  static void openLink(const std::string& address);

  /// What a resolution comes to: the size the world is drawn at in a surface that no resolution resizes, else the
  /// window's size, which cannot outgrow the display.
  glm::ivec2 appliedSize(glm::ivec2 wished) const;
  /// The size at which to draw the world into a surface of that many pixels: of its shape, and no larger than it or
  /// the resolution.
  glm::ivec2 worldSizeIn(glm::ivec2 surface) const;

  bool quitting = false;
  glm::ivec2 resolution{1920, 1080};
  bool fullScreen = true;
  /// In pixels, once a window has seen the display.
  std::optional<glm::ivec2> displaySize;
  /// In pixels, while the world is drawn into a surface whose size the resolution does not set: the full screen, or
  /// a window whose size was given at the start.
  std::optional<glm::ivec2> fixedSurface;
  /// The most it will draw; the display's own rate may be lower.
  int targetFrameRate = 60;
  std::function<void(const std::string& address)> browser;
};

}  // namespace tussle
