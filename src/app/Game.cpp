/*
 * Opens the player's settings and progress, then defines the scenes and starts at the logo. A file
 * that cannot be read or reached does not stop the start: its text key joins a list that the main
 * menu is given.
 */
#include "app/Game.h"

#include "app/menu/MenuScenes.h"
#include "app/sandbox/SandboxScene.h"
#include "content/interface/InterfaceContent.h"
#include "engine/core/Folders.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "sandbox/shop/ShopManager.h"
#include "shell/menus/SceneChange.h"

namespace tussle {
namespace {

namespace fs = std::filesystem;

/// The settings were kept beside the maps before they had a folder of their own: they move there once.
fs::path preferencesFile() {
  const fs::path file = configFolder() / "preferences";
  const fs::path old = writableFolder() / "preferences";
  std::error_code error;
  // A file in the new place wins over an old one. With neither there, the new path is returned as
  // well.
  if (fs::exists(file, error) || !fs::exists(old, error)) return file;
  fs::create_directories(file.parent_path(), error);
  if (!error) fs::copy_file(old, file, error);
  if (error) {
    logWarning("cannot move the settings from {} to {}: {}", old.string(), file.string(), error.message());
    // For this run the settings are then used from where they still are.
    return old;
  }
  // The old file goes only once the copy has succeeded. Should the removal fail, the next start
  // still finds the new file first.
  fs::remove(old, error);
  return file;
}

}  // namespace

Game::Game(Sound sound) {
  loadInterfaceContent();
  std::vector<Text> problems;
  removeLeftoverSaves(writableFolder());
  removeLeftoverSaves(configFolder());
  const KeptFile::Found settings = preferences().open(preferencesFile());
  if (settings == KeptFile::Found::Unreadable) problems.push_back("menu.unreadableSettings");
  if (settings == KeptFile::Found::Unreachable) problems.push_back("menu.unreachableSettings");
  const KeptFile::Found progress = ShopManager::loadShopRegistry();
  if (progress == KeptFile::Found::Unreadable) problems.push_back("menu.unreadableProgress");
  if (progress == KeptFile::Found::Unreachable) problems.push_back("menu.unreachableProgress");

  if (sound == Sound::Missing) problems.push_back("menu.noSound");

  director.define(kLogoScene, logoScene());
  // The list is moved away here, so every problem has to be added before this line.
  director.define(kMainMenuScene, mainMenuScene(std::move(problems)));
  director.define(kSandboxScene, sandboxScene());
  director.load(kLogoScene);
}

}  // namespace tussle
