/*
 * Exercises small behaviours of the shell and its menus in scenes that hold little more than the
 * objects concerned. The first tests switch or move objects directly and let the scene run; the
 * last two go through a UiDriver, which finds widgets by name and feeds input to them. Time is
 * simulated, so the durations decide each outcome.
 */
#include "engine/render/Camera.h"
#include "shell/behaviours/Chains.h"
#include "shell/behaviours/GlowLookAtCamera.h"
#include "shell/behaviours/Timers.h"
#include "shell/menus/Books.h"
#include "shell/menus/SceneChange.h"
#include "support/ui/UiDriver.h"

namespace tussle {
namespace {

TEST(Timers, StartAnewWhenSwitchedOnAgain) {
  Scene scene;
  const Ref<Object> object = scene.createObject("smoke");
  object->setActive(false);
  object->add<TimedDestroyer>().time = 3;
  // The object is on for 2 s, off for 3 s and on again for 2.9 s. A timer that kept its count
  // would have reached 3 s in the last stretch; one that starts anew still has 0.1 s left.
  for (const auto& [on, seconds] : {std::pair{true, 2.f}, {false, 3.f}, {true, 2.9f}}) {
    object->setActive(on);
    scene.runFor(seconds);
  }
  EXPECT_TRUE(object);
  // Now 3.1 s have passed since the last switch, and the reference turns false with the destroyed
  // object.
  scene.runFor(0.2f);
  EXPECT_FALSE(object);
}

TEST(Chains, SkipWhatIsMissingAlsoWhileTheSceneEnds) {
  Scene scene;
  Object& other = scene.createObject("other");
  Object& panel = scene.createObject("panel");
  panel.setActive(false);
  // The null entry stands first, so the test also shows that the entries behind it are still
  // handled.
  panel.add<DisableOnEnableAndViceVersaMany>().objects = {nullptr, other};
  // The last step leaves the panel on, so the scene is torn down while the behaviour is enabled.
  for (const bool on : {true, false, true}) {
    panel.setActive(on);
    EXPECT_NE(other.isActive(), on);
  }
}

TEST(Glow, FacesTheCameraAndRollsOnlyOnOneSide) {
  Scene scene;
  Object& eye = scene.createObject("eye").add<Camera>().object();
  Object& lamp = scene.createObject("lamp");
  auto& script = lamp.add<GlowLookAtCamera>();
  script.lookRef = lamp.addChild("lookRef");
  script.glow = lamp.addChild("glow");
  // The camera is 3 units up in each case, yet the expected pitch stays 0: only the bearing
  // counts. The roll of -90 falls away just for the camera at negative x.
  for (const auto& [place, angles] :
       {std::pair{Vec3(0, 3, 5), Vec3(0, 0, -90)}, {{5, 3, 0}, {0, 90, -90}}, {{-5, 3, 0}, {0, -90, 0}}}) {
    eye.setPosition(place);
    scene.runFor(0.02f);
    EXPECT_TRUE(isNear(script.glow->rotation(), fromEuler(angles), 0.1f));
  }
}

TEST(BookLetTest, StopsAtItsFirstAndLastPage) {
  Scene scene;
  UiDriver ui(scene);
  Panel& screen = Canvas::of(scene).screen();
  Panel& pages = screen.stack();
  for (const char* name : {"one", "two", "three"}) pages.stack(name);
  auto& booklet = screen.add<BookLet>();
  booklet.buttonPingAtCam = screen.add<ButtonPingAtCam>();
  booklet.pagesObject = pages.object();
  booklet.pageInfo = screen.label().named("info");
  ui.runFrames();
  booklet.pageLeft();
  EXPECT_EQ(ui.textOf("info"), "1/3");
  // Three presses from page one of three are one too many, and the last must change nothing.
  for (int i = 0; i < 3; ++i) booklet.pageRight();
  EXPECT_EQ(ui.textOf("info"), "3/3");
  EXPECT_TRUE(ui.isShown("three") && !ui.isShown("two"));
}

TEST(SceneChange, BlocksFadesAndThenFillsTheBar) {
  SceneDirector director;
  UiDriver ui(director);
  int laterPresses = 0;
  director.define("from", {[&](Scene& scene) {
                    Panel& screen = Canvas::of(scene).screen();
                    screen.button("go", "common.ok").anchor(Anchor::Left).add<MoveToScene>(addCurtain(screen), "to");
                    screen.button("other", "common.ok").anchor(Anchor::Right).onPress([&] { ++laterPresses; });
                  }});
  // Besides the builder there are 39 loading steps, which makes 40 pieces of work for the bar to
  // count.
  director.define("to", {[](Scene&) {}, std::vector<std::function<void()>>(39, [] {})});
  director.load("from");
  // The position is taken before the change begins, because reach() throws once a curtain lies
  // over the button. The later tap goes to the bare position without that check.
  const Vec2 other = ui.reach("other");
  ui.press("go");
  ui.tap(other);
  EXPECT_EQ(laterPresses, 0);
  EXPECT_FALSE(ui.isShown("loadingScreen"));

  ASSERT_TRUE(ui.waitUntil([&] { return ui.isShown("loadingScreen"); }, 0.3f));
  // Twenty of the 40 pieces are done after 20 frames, so the bar stands at 0.5; 20 more frames
  // finish the change.
  ui.runFrames(20);
  EXPECT_FLOAT_EQ(ui.find<ProgressBar>("loadingBar").fill().localScale().x, 0.5f);
  ui.screenshot("loading");
  ui.runFrames(20);
  EXPECT_EQ(Scene::current().name(), "to");
}

}  // namespace
}  // namespace tussle
