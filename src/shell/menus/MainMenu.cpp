/*
 * Leads from the logo into the main menu. `LogoScene` loads the menu's scene, where
 * `MainMenu::start` sets the volumes, starts the music, answers a waiting campaign request and
 * shows the main part after a short delay. The request is a static member, so it outlasts the
 * change of scene.
 */
#include "shell/menus/MainMenu.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/ProcessState.h"
#include "engine/scene/SceneDirector.h"
#include "engine/ui/input/Input.h"
#include "engine/ui/widgets/Fader.h"
#include "shell/menus/SceneChange.h"
#include "shell/settings/GameSettings.h"

namespace tussle {
namespace {

constexpr float kLogoSeconds = 4;
constexpr float kMainPartDelay = 0.25f;
constexpr float kButtonInterval = 0.03f;

const OnRestart forgetRequest([] { OnReturnToMainMenuScript::menuToShowOnReturn = {}; });

}  // namespace

void LogoScene::start() {
  after(seconds(kLogoSeconds), [] { SceneDirector::current().load(kMainMenuScene); });
}

void LogoScene::update() {
  if (Input::touches().empty()) return;
  logoAnimator->play(Fader::kDark);
  SceneDirector::current().load(kMainMenuScene);
}

void OnReturnToMainMenuScript::showOnReturnMenu() {
  // Reading the request also resets it, so a later visit to the menu does not open the campaign
  // again.
  const auto campaign = campaigns.find(std::exchange(menuToShowOnReturn, MENU_TO_SHOW::NONE));
  if (campaign != campaigns.end()) campaign->second->setActive(true);
}

void MainMenu::start() {
  AudioListener::setVolume(GameSettings::getGlobalVolume());
  music->setVolume(GameSettings::getMainMenuMusicVolume());
  music->play();
  mainPart->setActive(false);
  onReturnToMainMenuScript->showOnReturnMenu();
  phaderAnimator->play(Fader::kFadeInSlowly);
  after(seconds(kMainPartDelay), [this] { mainPart->setActive(true); });
}

void MainPart::onEnable() {
  float delay = 0;
  for (const Ref<Object>& button : buttons) {
    button->setActive(false);
    // The lambda holds its own copy of the `Ref`, as it runs after the loop has ended. Four
    // buttons appear after 0, 0.03, 0.06 and 0.09 seconds.
    after(seconds(delay), [button] { button->setActive(true); });
    delay += kButtonInterval;
  }
}

}  // namespace tussle
