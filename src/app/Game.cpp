#include "app/Game.h"

#include "app/menu/MenuScenes.h"
#include "app/sandbox/SandboxScene.h"
#include "content/interface/InterfaceContent.h"
#include "engine/core/Folders.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "sandbox/shop/ShopManager.h"
#include "shell/menus/SceneChange.h"

namespace tussle {

Game::Game() {
  loadInterfaceContent();
  std::vector<Text> problems;
  removeLeftoverSaves(writableFolder());
  const KeptFile::Found settings = preferences().open(writableFolder() / "preferences");
  if (settings == KeptFile::Found::Unreadable) problems.push_back("menu.unreadableSettings");
  if (settings == KeptFile::Found::Unreachable) problems.push_back("menu.unreachableSettings");
  const KeptFile::Found progress = ShopManager::loadShopRegistry();
  if (progress == KeptFile::Found::Unreadable) problems.push_back("menu.unreadableProgress");
  if (progress == KeptFile::Found::Unreachable) problems.push_back("menu.unreachableProgress");

  director.define(kLogoScene, logoScene());
  director.define(kMainMenuScene, mainMenuScene(std::move(problems)));
  director.define(kSandboxScene, sandboxScene());
  director.load(kLogoScene);
}

}  // namespace tussle
