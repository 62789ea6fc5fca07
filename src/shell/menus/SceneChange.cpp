/*
 * Starts scene loads from buttons and pointer presses, and builds the panels that hide the old
 * scene meanwhile. A press on MoveToScene runs in two stages: blocker and fade at once, then a
 * routine that shows the loading screen and follows SceneDirector until the load ends.
 */
#include "shell/menus/SceneChange.h"

#include "engine/platform/Application.h"
#include "engine/scene/SceneDirector.h"
#include "engine/ui/Ui.h"

namespace tussle {
namespace {

constexpr float kFadeOutSeconds = 0.25f;
constexpr int kTargetFrameRate = 300;

}  // namespace

Curtain addCurtain(Panel& screen) {
  Panel& loading = screen.blocker("loadingScreen").wash(Color::hex(0x0b0e20), Color::hex(0x1d2650));
  Panel& middle = loading.column().anchor(Anchor::Centre).width(560).gap(18).align(Align::Centre);
  middle.icon("logo", 0).size(420, 170);
  ProgressBar& bar = middle.progressBar("loadingBar").width(560);
  middle.label("common.loading", theme::kHeading);
  return {.blockerForAllButton = screen.blocker("blocker").object(),
          .phaderAnimator = screen.fader("fader").animator(),
          .loadingScreen = loading.object(),
          .fillBar = bar.fill()};
}

void MoveToScene::press() {
  // Goes up before the wait, so the screen is already blocked during the quarter second in which
  // nothing is loading yet.
  curtain_.blockerForAllButton->setActive(true);
  curtain_.phaderAnimator->play(Fader::kFadeOut);
  startRoutine(moveToScene(kFadeOutSeconds));
}

Routine MoveToScene::moveToScene(float waitTime) {
  co_await seconds(waitTime);
  curtain_.loadingScreen->setActive(true);
  SceneDirector& director = SceneDirector::current();
  director.loadInBackground(sceneToLoad_);
  while (director.isLoading()) {
    // Progress serves as the horizontal scale: at 0.5 the fill has half its length.
    curtain_.fillBar->setLocalScale({director.progress(), 1, 1});
    co_await nextFrame();
  }
}

void LoadSceneTest::onPointerDown(const PointerEvent&) {
  SceneDirector::current().loadInBackground(sceneName);
}

void SceneMainScript::start() {
  Application::setTargetFrameRate(kTargetFrameRate);
}

}  // namespace tussle
