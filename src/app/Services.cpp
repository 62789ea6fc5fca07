/*
 * Puts the shared components on one object of the scene and links the settings with their utility,
 * which the caller gets back.
 */
#include "app/Services.h"

#include "engine/ui/Canvas.h"
#include "shell/menus/SceneChange.h"
#include "shell/prompts/Adverts.h"
#include "shell/settings/GameSettings.h"

namespace tussle {

GameSettingsUtil& addServices(Scene& scene) {
  Object& services = scene.createObject("Services");
  auto& util = services.add<GameSettingsUtil>();
  services.add<GameSettings>().gameSettingsUtil = util;
  services.add<ReklamaManager>();
  services.add<AdsManager>();
  services.add<SceneMainScript>();
  // The sound's component is added while the lambda is being made, and is captured by reference.
  Canvas::of(scene).clickSound = [&ping = services.add<ButtonPingAtCam>()] { ping.playClickSound(); };
  return util;
}

}  // namespace tussle
