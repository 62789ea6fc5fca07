/*
 * Adds to the played sandbox what tests of the creation screens share: unlocked things, sample
 * files and short ways through palette and browsers. Saving a template takes an open browser, then
 * nameTemplate, then takePicture, in that order.
 */
#pragma once

#include "app/sandbox/PlayedSandbox.h"
#include "creations/templates/TemplateStore.h"
#include "sandbox/blocks/BuildingBlock.h"
#include "sandbox/maps/PlacedThings.h"
#include "sandbox/shop/ShopManager.h"
#include "support/StoredFiles.h"

namespace tussle {

/// The sandbox with everything bought.
class PlayedCreator : public PlayedSandbox {
protected:
  static constexpr const char* kWallSample = "BUILD_PREF_Wall_2026-1-12-30-500";
  static constexpr const char* kBoxSample = "WEP_ANIM_PREF_Box_2026-1-12-30-500";

  void enterCreator() {
    enterSandbox();
    ShopManager::unlockAllForThisRun();
  }

  static void copySample(const char* name, const std::filesystem::path& folder) {
    writeFile(folder / name, readFile(samplePath(name)));
  }
  static std::vector<BuildingBlock*> blocks() {
    return PlacedThings::allIn<BuildingBlock>(part<PlacedThings>().buildingBlockItems);
  }

  /// In place of a player's walk round a unit.
  static void lookAt(const Vec3& point, const Vec3& from) {
    mainScript().player->setPosition(point + from);
    mainScript().player->lookAt(point);
  }
  void tapOn(const Vec3& point, const Vec3& from) {
    // The view has to turn first, because the screen point is worked out from where the camera is
    // now.
    lookAt(point, from);
    ui->tap(onScreen(point));
    ui->wait(0.3f);
  }

  void openUnits() { press({"palette/creations", "savedUnits"}); }
  // The tab is given without its ending: "own" presses "ownTab".
  void openBuildings(const std::string& tab) { press({"palette/building", "savedBuildings", tab + "Tab"}); }
  /// From an open browser as far as the viewfinder.
  void nameTemplate(const std::string& name) {
    ui->press("save");
    ui->type("templateName/name", name);
    ui->press("templateName/ok");
  }
  void takePicture() {
    ui->press("viewfinder/ok");
    ui->wait(0.2f);
  }
};

}  // namespace tussle
