/*
 * Brings up the window, the renderer, the sound and the game, then makes one pass for each frame
 * until the application is told to quit. A pass takes in events and the window's size, advances
 * the scene by the real time since the last pass, updates the sound, draws, and sleeps off what is
 * left of the frame.
 */
#include "app/GameLoop.h"

#include <chrono>
#include <random>
#include <thread>

#include "app/Game.h"
#include "content/interface/InterfaceContent.h"
#include "content/sounds/Sounds.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Overlay.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Ui.h"
#include "engine/ui/paint/Icons.h"

namespace tussle {
namespace {

using WallClock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

constexpr int kIconPixels = 128;
/// The display no longer paces a window that cannot be seen.
constexpr int kMinimisedFrameRate = 30;

std::optional<Rect> typingPlace(Canvas& canvas) {
  const TextField* field = canvas.router().focus();
  if (!field) return std::nullopt;
  // Interface rectangles are in points and the window wants pixels: at 2 pixels per point an edge
  // at 100 becomes 200.
  return Rect{field->rect().min * Canvas::pixelsPerPoint(), field->rect().max * Canvas::pixelsPerPoint()};
}

void show(Scene& scene, Window& window, Renderer& renderer, Overlay& overlay) {
  Canvas& canvas = Canvas::of(scene);
  window.setTypingPlace(typingPlace(canvas));
  // The overlay is the same object in each frame, so the last frame's drawing has to go first.
  overlay.clear();
  canvas.draw(overlay);
  renderer.draw(scene, overlay, window.size(), window.worldSize());
  window.present();
}

}  // namespace

void play(const std::optional<glm::ivec2>& windowedSize) {
  loadInterfaceContent();
  Window window({.title = "Tussle",
                 .applicationId = "tussle",
                 .icon = iconPicture("emblem", kIconPixels),
                 .windowedSize = windowedSize});
  Renderer renderer;
  AudioDevice audio;
  preloadSounds(audio);
  seedRandom(std::random_device()());
  // Asked only after `audio` has been made, as the answer depends on whether there is a current
  // device.
  Game game(AudioDevice::current() ? Game::Sound::Heard : Game::Sound::Missing);
  Overlay overlay;

  const Application& application = Application::current();
  for (auto lastFrame = WallClock::now(); !application.quitting;) {
    const auto thisFrame = WallClock::now();
    window.pumpEvents();
    setScreenSize(window.size());
    game.director.runFrame(Seconds(thisFrame - lastFrame).count());
    lastFrame = thisFrame;
    audio.update();
    if (!window.isMinimised()) show(*game.director.scene(), window, renderer, overlay);

    const int frameRate = window.isMinimised() ? kMinimisedFrameRate : application.targetFrameRate;
    // At 50 frames a second a pass that took 6 ms sleeps 14 ms. After one that overran, the
    // duration is negative and the sleep returns at once.
    std::this_thread::sleep_for(Seconds(1.f / frameRate) - (WallClock::now() - thisFrame));
  }
}

}  // namespace tussle
