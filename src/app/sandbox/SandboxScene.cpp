/*
 * Puts the sandbox scene together and describes how to load it. The battlefield comes first, then
 * the frame, then the screens built into it; the palette precedes the settings menu because that
 * needs its lock manager. The recipe runs the same build after reading portraits in small batches.
 */
#include "app/sandbox/SandboxScene.h"

#include "app/Services.h"
#include "app/TemplateTable.h"
#include "app/creations/CreationScreens.h"
#include "app/sandbox/SandboxScreen.h"
#include "content/interface/InterfaceContent.h"
#include "sandbox/files/MapFileScreens.h"
#include "sandbox/palette/Catalogue.h"
#include "sandbox/palette/Portraits.h"
#include "sandbox/shop/Shop.h"

namespace tussle {
namespace {

constexpr std::size_t kPortraitsPerFrame = 24;

void showPortraitsInShop(const SandboxScreen& ui) {
  // Collected when the shop asks, not now. The table is held by reference and has to live as long
  // as the shop uses this function.
  ui.shop.portraits = [&table = ui.sandbox.prefabsManager](ShopItem item) {
    std::vector<std::shared_ptr<const Texture>> portraits;
    for (const PrefabEntry& entry : table.entries()) {
      // Skins are left out, so a template appears once per item whatever its number of looks.
      if (entry.skinOf == 0 && shopItemOf(entry) == item) portraits.push_back(portraitOf(entry));
    }
    return portraits;
  };
}

}  // namespace

Sandbox buildSandboxScene(Scene& scene) {
  loadInterfaceContent();
  addServices(scene);
  const SandboxScreen ui(scene, buildSandbox(scene, templateTable()));
  showPortraitsInShop(ui);

  Viewfinder& viewfinder = addViewfinder(ui);
  UnitsLockManager& locks = addPalette(ui, viewfinder);
  const PullDown mapMenu = addMapMenu(ui);
  mapMenu.addItem("share", "sharing.title", "share", addSharingPopUp(ui, viewfinder));
  const PullDown settingsMenu = addSettingsMenu(ui, locks);
  addEditorTools(ui, mapMenu, settingsMenu);
  addBattleControls(ui);

  SandboxMainScript& mainScript = ui.sandbox.mainScript;
  mainScript.mapRestored.add([&mainScript] { reportRestoreProblems(mainScript); });
  return ui.sandbox;
}

SceneRecipe sandboxScene() {
  SceneRecipe recipe{.build = buildSandboxScene};
  const auto table = std::make_shared<const PrefabTable>(templateTable());
  // Fifty templates would give three steps, of 24, 24 and 2 portraits. Each step shares ownership
  // of the table, which therefore survives the return of this function.
  for (std::size_t first = 0; first < table->size(); first += kPortraitsPerFrame) {
    recipe.preparations.push_back([table, first] {
      for (std::size_t i = first; i < std::min(first + kPortraitsPerFrame, table->size()); ++i) portraitOf((*table)[i]);
    });
  }
  return recipe;
}

}  // namespace tussle
