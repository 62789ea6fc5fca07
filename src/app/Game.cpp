#include "app/Game.h"

#include "app/menu/MenuScenes.h"
#include "app/sandbox/SandboxScene.h"
#include "content/interface/InterfaceContent.h"
#include "engine/core/Folders.h"
#include "engine/storage/Preferences.h"
#include "sandbox/shop/ShopManager.h"
#include "shell/menus/SceneChange.h"

namespace tussle {

Game::Game() {
  loadInterfaceContent();
  std::vector<Text> problems;
  if (preferences().open(writableFolder() / "preferences") == KeptFile::Found::Unreadable) {
    problems.push_back("menu.unreadableSettings");
  }
  if (ShopManager::loadShopRegistry() == KeptFile::Found::Unreadable) problems.push_back("menu.unreadableProgress");

  director.define(kLogoScene, logoScene());
  director.define(kMainMenuScene, mainMenuScene(std::move(problems)));
  director.define(kSandboxScene, sandboxScene());
  director.load(kLogoScene);
}

}  // namespace tussle
