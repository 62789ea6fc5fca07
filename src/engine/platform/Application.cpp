/*
 * Keeps one static `Application` as the shared record, into which the static setters write the
 * wishes and from which the sizes to draw at are worked out.
 */
#include "engine/platform/Application.h"

#include "engine/core/ProcessState.h"

namespace tussle {
namespace {

Application application;
const OnRestart forgetWishes([] { application = {}; });

}  // namespace

Application& Application::current() {
  return application;
}

void Application::setResolution(int width, int height, bool fullScreen) {
  application.resolution = {width, height};
  application.fullScreen = fullScreen;
}

glm::ivec2 Application::appliedSize(glm::ivec2 wished) const {
  // A temporary that holds just the wished resolution borrows the arithmetic of `worldSizeIn` and
  // leaves the stored wish alone.
  if (fixedSurface) return Application{.resolution = wished}.worldSizeIn(*fixedSurface);
  return displaySize ? glm::min(wished, *displaySize) : wished;
}

glm::ivec2 Application::worldSizeIn(glm::ivec2 surface) const {
  const Vec2 pixels(glm::max(surface, 1));
  const Vec2 room = Vec2(resolution) / pixels;
  // The cap of 1 keeps a small surface from being enlarged; 2560 by 1440 with a resolution of 1280
  // by 720 scales by 0.5.
  return glm::max(glm::round(pixels * std::min(1.f, std::max(room.x, room.y))), 1.f);
}

void Application::openLink(const std::string& address) {
  if (application.browser && address.starts_with("https://")) application.browser(address);
}

}  // namespace tussle
