// The menu of the map's files, and its pop-ups.
#include "app/sandbox/SandboxScreen.h"

#include <fmt/format.h>
#include "sandbox/editor/EditorCommands.h"
#include "sandbox/files/MapFileScreens.h"

namespace tussle {
namespace {

constexpr float kPlateHeight = 112;

// Saving under a name takes two stages: saveMapAs runs from the field or the button, and if the
// name is taken, the warning's button goes on with saveMapConfirm. Answers the saver and not the
// pop-up, because the menu also needs its saveMap.
SaveMapPopUp& addSavePopUp(const SandboxScreen& ui) {
  PopUp& popUp = ui.screen.popUp("saveAs", "maps.saveAs").closable();
  auto& saver = popUp.add<SaveMapPopUp>(ui.sandbox.mainScript);
  popUp.body().label("maps.name").textAlign(Align::Start);
  saver.input = popUp.body().field("name").width(0).placeholder("maps.namePlaceholder");
  // Submitting the field and pressing the button take the same path, so the check of the name
  // applies to both.
  saver.input->onSubmit([&saver] { saver.saveMapAs(); });
  popUp.footer().button("ok", "common.save", "save").tone(Tone::Green).onClick([&saver] { saver.saveMapAs(); });

  PopUp& warning = ui.addMessage("nameExists", "maps.overwriteTitle", "warning", "maps.overwriteText");
  // Back to the name, so that what is typed next goes there and does not fly the camera.
  warning.dismissButton("cancel", "common.cancel").onPress([&saver] { saver.input->focus(); });
  warning.footer().button("overwrite", "maps.overwrite").tone(Tone::Red).onClick([&saver] { saver.saveMapConfirm(); });
  saver.mapNameAlreadyExistsPopUp = warning.object();
  saver.mapSavedPopUp = ui.addNotice("mapSaved", "maps.saved", "done", "maps.savedText").tone(Tone::Green).object();
  return saver;
}

// `i` is the place on the page and not the number of a map: the manager works out which map is
// there. Names count from one, so place 0 is "map1".
PagedSlots::Slot addPlate(Panel& grid, LoadSandBoxMapManager& manager, int i) {
  Panel& plate = grid.row(fmt::format("map{}", i + 1)).gap(4).height(kPlateHeight);
  Button& load = plate.tile("load").flow(Flow::Row).gap(10).height(kPlateHeight).grow();
  load.onClick([&manager, i] { manager.loadSelectedMap(i); });
  Button& erase = plate.iconButton("delete", "trash").tone(Tone::Red).size(theme::kTouchSize, kPlateHeight).inset(9);
  erase.onClick([&manager, i] { manager.deleteSelectedMap(i); });
  Picture& landscape = load.picture().framed().width(104);
  // The slot holds the parts that change as pages turn, so the plates are built once and refilled.
  return {.plate = plate.object(), .name = load.label({}, theme::kHeading).textSize(21).grow(), .picture = landscape};
}

PopUp& addLoadPopUp(const SandboxScreen& ui) {
  PopUp& popUp = ui.screen.popUp("loadMap", "maps.load").cardWidth(1180).closable();
  auto& manager = popUp.add<LoadSandBoxMapManager>(ui.sandbox.mainScript);
  // Room for three rows: their heights, the two gaps between them, and 24 for the padding of 12
  // above and below.
  Panel& well = popUp.body().stack().backing(Backing::Well).padding(12).height(3 * kPlateHeight + 2 * theme::kGap + 24);
  Panel& grid = well.grid(3);
  // The slots are added in the order of `i`, so a slot's index is the number its two buttons pass
  // to the manager.
  for (int i = 0; i < LoadSandBoxMapManager::kMapsPerPage; ++i)
    manager.pages.slots.push_back(addPlate(grid, manager, i));
  manager.pages.emptyNote = addEmptyNote(well, "noMaps", "map", "maps.none").object();

  manager.pages.turnBy(popUp.footer().pager("pager").width(260));

  // Deleting takes two steps: the plate's button calls deleteSelectedMap with its place, and only
  // the answer to this question calls confirmDeleteSelectedMap. The name is a label in the
  // question, which the manager receives.
  const auto [question, name] = ui.addDeleteQuestion("deleteMap", "maps.deleteTitle", "maps.deleteText",
                                                     [&manager] { manager.confirmDeleteSelectedMap(); });
  manager.confirmPopUp = question.object();
  manager.nameToDelete = name;
  return popUp;
}

}  // namespace

// Builds the menu along with the pop-ups its items open.
PullDown addMapMenu(const SandboxScreen& ui) {
  SandboxMainScript& mainScript = ui.sandbox.mainScript;
  const PullDown menu = ui.addPullDown("mapMenu", Anchor::TopLeft, {theme::kMargin, 78});
  menu.card.width(340).label({}, theme::kFigure).named("mapName").height(40).add<PutMapNameToText>(mainScript);
  // One saver stands behind two items: "save" calls it directly, while "saveAs" opens its pop-up
  // to ask for a name.
  SaveMapPopUp& saver = addSavePopUp(ui);
  // A new map is opened like any other, from a default SandBoxMap, and no question comes before it
  // here.
  menu.addItem("new", "maps.new", "file", [&mainScript] { openMap(mainScript, SandBoxMap()); });
  menu.addItem("load", "maps.load", "folder", addLoadPopUp(ui));
  menu.addItem("save", "common.save", "save", [&saver] { saver.saveMap(); });
  // The saver is a component on the pop-up's object, so the pop-up can be fetched from there.
  menu.addItem("saveAs", "maps.saveAs", "edit", saver.object().get<PopUp>());
  return menu;
}

}  // namespace tussle
