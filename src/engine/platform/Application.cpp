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
  return displaySize ? glm::min(wished, *displaySize) : wished;
}

void Application::openLink(const std::string& address) {
  if (application.browser && address.starts_with("https://")) application.browser(address);
}

}  // namespace tussle
