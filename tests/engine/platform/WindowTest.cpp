/*
 * Feeds made-up SDL events to a real window and checks that they reach the controls, and which
 * sizes the window and the world drawn in it take. An event passes through SDL's queue, the
 * window's pump and then two UI frames before a test looks at the result. The tests of small
 * windows do without the fixture.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "support/ui/UiDriver.h"

namespace tussle {
namespace {

/// A real window, by default on the driver that needs no display. SDL_VIDEODRIVER=x11 shows it.
class WindowTest : public testing::Test {
protected:
  static Window::Options options() {
    // Has to be set before the window opens, which is why it happens while the window's options
    // are made.
    setenv("SDL_VIDEODRIVER", "offscreen", /*overwrite=*/0);
    return {.title = "test", .applicationId = "test", .windowedSize = glm::ivec2(1600, 1000)};
  }

  // The window is already open here, as members are built before this body runs.
  WindowTest() { setScreenSize(window.size()); }

  void send(SDL_Event event) {
    SDL_PushEvent(&event);
    window.pumpEvents();
    ui.runFrames(2);
  }

  /// Touches the middle of the widget, and lifts `slide` pixels further right and up.
  void touch(std::string_view name, Vec2 slide = Vec2(0)) {
    Vec2 position = ui.reach(name);
    for (const Uint32 type : {SDL_FINGERDOWN, SDL_FINGERMOTION, SDL_FINGERUP}) {
      const Vec2 share = position / Vec2(window.size());
      // Lifting the finger brings the stick back to zero, so its axes are read just before.
      if (type == SDL_FINGERUP) axesBeforeLifting = stick.axes();
      // SDL gives fingers as shares of the window with y downwards, while positions here are
      // pixels with y upwards: (400, 250) in 1600 by 1000 becomes (0.25, 0.75).
      send({.tfinger = {.type = type, .fingerId = 3, .x = share.x, .y = 1 - share.y}});
      // Moved after the press, so the finger goes down on the widget and both the motion and the
      // lift happen at the far end.
      if (type == SDL_FINGERDOWN) position += slide;
    }
  }

  Window window{options()};
  Scene scene;
  UiDriver ui{scene};
  Panel& screen = Canvas::of(scene).screen();
  const Joystick& stick = screen.joystick("stick").anchor(Anchor::BottomRight);
  Vec2 axesBeforeLifting;
};

TEST_F(WindowTest, FingersAndKeysReachEveryKindOfControl) {
  int presses = 0;
  Panel& panel = screen.panel().anchor(Anchor::TopLeft);
  panel.button("button", "common.ok").onPress([&] { ++presses; });
  const Toggle& toggle = panel.toggle("toggle");
  const Slider& slider = panel.slider("slider", 0, 10);
  const DropDown& choice = panel.dropDown("choice", {"common.yes", "common.no"});
  const TextField& field = panel.field("field");
  ScrollList& list = panel.list("list").height(120);
  list.stack().height(900);

  // The order matters: "choice" opens the options before "option1" is touched, and the field comes
  // last so that it takes the typing.
  for (const char* name : {"button", "toggle", "choice", "option1", "field"}) touch(name);
  send({.text = {.type = SDL_TEXTINPUT, .text = "Рекс!"}});
  // Takes off the "!" alone, leaving the whole Cyrillic word.
  send({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.scancode = SDL_SCANCODE_BACKSPACE}}});
  // Slides past the slider's end, where the value stops at 10.
  touch("slider", {500, 0});
  touch("list", {0, 60});
  touch("stick", {0, 200});

  EXPECT_EQ(presses, 1);
  EXPECT_TRUE(toggle.isOn());
  EXPECT_EQ(choice.value(), 1);
  EXPECT_EQ(field.text(), "Рекс");
  EXPECT_EQ(slider.value(), 10);
  EXPECT_GT(list.scroll(), 40);
  EXPECT_NEAR(axesBeforeLifting.y, 1, 1e-3f);
  EXPECT_EQ(stick.axes(), Vec2(0));
}

TEST_F(WindowTest, TheWorldIsDrawnAtTheChosenResolutionInTheWindowsShape) {
  EXPECT_EQ(window.worldSize(), glm::ivec2(1600, 1000));
  Application::setResolution(1280, 720, true);
  // The width asked for is kept and the height follows the window's shape: 1280 * 1000 / 1600 =
  // 800.
  EXPECT_EQ(window.worldSize(), glm::ivec2(1280, 800));
  send({.type = SDL_QUIT});
  EXPECT_TRUE(Application::current().quitting);
}

TEST_F(WindowTest, AWindowOfAGivenSizeNamesTheResolutionItDrawsTheWorldAt) {
  window.pumpEvents();
  EXPECT_EQ(Application::current().appliedSize({1920, 1080}), glm::ivec2(1600, 1000));
  Application::setResolution(1280, 720, false);
  EXPECT_EQ(Application::current().appliedSize({1280, 720}), glm::ivec2(1280, 800));
  EXPECT_EQ(window.worldSize(), glm::ivec2(1280, 800));
}

TEST(SmallWindow, IsOpenedAsLargeAsTheLeastThatTheScreensAreLaidOutFor) {
  setenv("SDL_VIDEODRIVER", "offscreen", /*overwrite=*/0);
  const Window window({.title = "test", .applicationId = "test", .windowedSize = glm::ivec2(800, 450)});
  // The width is already the least; the height is raised from 450 to 600.
  EXPECT_EQ(window.size(), glm::ivec2(800, 600));
}

TEST(SmallWindow, FitsOnADisplaySmallerThanTheLeastThatTheScreensAreLaidOutFor) {
  // Each side is 800 or 600, or the display's own where that is smaller.
  EXPECT_EQ(leastWindowSize({1920, 1080}), glm::ivec2(800, 600));
  // A phone's display held upright, and a netbook's.
  EXPECT_EQ(leastWindowSize({720, 1280}), glm::ivec2(720, 600));
  EXPECT_EQ(leastWindowSize({1024, 576}), glm::ivec2(800, 576));
}

}  // namespace
}  // namespace tussle
