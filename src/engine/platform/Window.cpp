/*
 * Owns the SDL window and its OpenGL ES context, and keeps them in step with the shared
 * `Application`. The constructor starts SDL, opens the window and then the context, and gives
 * `Application` the display's size and a way to open links. Each `pumpEvents` first carries out
 * changed wishes, then records whether the drawing surface is fixed, and last passes on the
 * waiting events. SDL places and sizes windows in desktop units while the rest counts pixels, so
 * `density` converts between them.
 */
#include "engine/platform/Window.h"

#include <SDL.h>
#include <utility>

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/WindowEvents.h"

#ifdef __SANITIZE_ADDRESS__
/// For the leak checker. SDL's start looks for the desktop's bus, and the bus's library loses a buffer over it.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
  return "leak:libdbus-1.so";
}
#endif

namespace tussle {
namespace {

/// The least window that every screen is laid out for: below 600 pixels high the interface keeps its touch targets
/// and runs out of the window.
constexpr glm::ivec2 kSmallestWindow{800, 600};

// Call it straight after the SDL call that failed, since a later one may replace the message it
// adds.
[[noreturn]] void fail(std::string_view what) {
  throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

void startVideo(const std::string& applicationId) {
  for (const char* variable : {"SDL_VIDEO_X11_WMCLASS", "SDL_VIDEO_WAYLAND_WMCLASS"}) {
    // Has to precede `SDL_Init`, as the video driver reads it when it starts; a value already in
    // the environment is kept.
    SDL_setenv(variable, applicationId.c_str(), /*overwrite=*/0);
  }
  // With these two off, one touch or click is not reported a second time as the other kind and
  // posted twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  // Left to itself the library would fall back on a driver that shows nothing.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("there is no display to open a window on");
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  // SDL may turn text input on when video starts; it is to stay off until `setTypingPlace` is
  // given a field.
  SDL_StopTextInput();
}

glm::ivec2 desktopSize() {
  SDL_DisplayMode mode;
  return SDL_GetDesktopDisplayMode(0, &mode) == 0 ? glm::ivec2(mode.w, mode.h) : kSmallestWindow;
}

void coverDisplay(SDL_Window* window) {
  const glm::ivec2 size = desktopSize();
  SDL_SetWindowPosition(window, 0, 0);
  SDL_SetWindowSize(window, size.x, size.y);
}

void setIcon(SDL_Window* window, Image icon) {
  if (icon.empty()) return;
  // The surface borrows the pixels, so `icon` must outlive it; SDL makes its own copy for the
  // window.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                            icon.width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

void openInBrowser(const std::string& address) {
  if (SDL_OpenURL(address.c_str()) != 0) logWarning("cannot open {}: {}", address, SDL_GetError());
}

}  // namespace

// A throw from the constructor of `Window` skips its destructor but still destroys this member, so
// a half-finished start is undone too. The context goes before its window, and SDL last.
struct Window::Native {
  ~Native() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
  }

  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
};

Window::Window(const Options& options)
    : native_(std::make_unique<Native>()),
      alwaysWindowed_(options.windowedSize.has_value()),
      fullScreen_(!alwaysWindowed_) {
  startVideo(options.applicationId);
  const glm::ivec2 least = leastWindowSize(desktopSize());
  // A wished 640 by 480 opens as 800 by 600 on a display that has room.
  const glm::ivec2 size = options.windowedSize ? glm::max(*options.windowedSize, least) : desktopSize();
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE |
                       (fullScreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  native_->window =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
  if (!native_->window) fail("cannot open a window with OpenGL ES 3.0");
  native_->context = SDL_GL_CreateContext(native_->window);
  if (!native_->context) fail("this computer's graphics have no OpenGL ES 3.0");

  SDL_GL_SetSwapInterval(1);
  SDL_SetWindowMinimumSize(native_->window, least.x, least.y);
  setIcon(native_->window, options.icon);
  Application::current().browser = openInBrowser;
  Application::current().displaySize = desktopSize();
}

glm::ivec2 leastWindowSize(glm::ivec2 display) {
  return glm::min(kSmallestWindow, display);
}

Window::~Window() {
  // Runs before `native_` shuts SDL down, so no link is sent to it afterwards.
  Application::current().browser = nullptr;
}

void Window::pumpEvents() {
  const bool fullScreen = Application::current().fullScreen && !alwaysWindowed_;
  if (std::exchange(fullScreen_, fullScreen) != fullScreen) {
    // Without a window manager to do it, the window must cover the display itself.
    if (fullScreen) coverDisplay(native_->window);
    SDL_SetWindowFullscreen(native_->window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // Forgotten so that `fitWindow` sizes the window again after full screen, even when the
    // resolution is the same.
    windowedSize_.reset();
  }
  if (!fullScreen_ && !alwaysWindowed_) fitWindow();
  Application::current().fixedSurface = fullScreen_ || alwaysWindowed_ ? std::optional(size()) : std::nullopt;
  for (SDL_Event event; SDL_PollEvent(&event);) postWindowEvent(event, size(), density());
}

void Window::setTypingPlace(const std::optional<Rect>& pixels) {
  if (pixels.has_value() == static_cast<bool>(SDL_IsTextInputActive())) return;
  if (!pixels) return SDL_StopTextInput();
  const glm::ivec2 corner(pixels->min / density());
  const glm::ivec2 size(pixels->size() / density());
  const SDL_Rect place{corner.x, corner.y, size.x, size.y};
  SDL_SetTextInputRect(&place);
  SDL_StartTextInput();
}

void Window::present() {
  SDL_GL_SwapWindow(native_->window);
}

glm::ivec2 Window::size() const {
  glm::ivec2 pixels;
  SDL_GL_GetDrawableSize(native_->window, &pixels.x, &pixels.y);
  // At least 1, which keeps `density` above zero for the code that divides by it.
  return glm::max(pixels, 1);
}

/// In a window the chosen resolution is the window's size, set again whenever the choice changes.
void Window::fitWindow() {
  const Application& application = Application::current();
  const glm::ivec2 wished = application.appliedSize(application.resolution);
  // An unchanged wish ends here, which leaves alone a size the player has dragged the window to.
  if (std::exchange(windowedSize_, wished) == wished) return;
  // At a density of 1.5, 1920 by 1080 pixels are 1280 by 720 units.
  const glm::ivec2 units(Vec2(wished) / density());
  SDL_SetWindowSize(native_->window, units.x, units.y);
  SDL_SetWindowPosition(native_->window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

glm::ivec2 Window::worldSize() const {
  return Application::current().worldSizeIn(size());
}

bool Window::isMinimised() const {
  return SDL_GetWindowFlags(native_->window) & SDL_WINDOW_MINIMIZED;
}

float Window::density() const {
  int width = 0;
  SDL_GetWindowSize(native_->window, &width, nullptr);
  return static_cast<float>(size().x) / static_cast<float>(std::max(width, 1));
}

}  // namespace tussle
