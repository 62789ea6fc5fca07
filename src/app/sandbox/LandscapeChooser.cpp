// The pop-up that offers the landscapes, and after them the prepared maps.
#include "app/sandbox/SandboxScreen.h"

#include <fmt/format.h>
#include "engine/storage/FileError.h"
#include "sandbox/maps/ShippedMaps.h"
#include "sandbox/palette/Portraits.h"
#include "sandbox/settings/WorldPopUps.h"
#include "sandbox/world/LandscapeMapManager.h"

namespace tussle {
namespace {

constexpr int kColumns = 5;
// Two rows of five, so ten choices to a page. The height of a page in addChoice assumes the same
// two rows.
constexpr std::size_t kChoicesPerPage = 2 * kColumns;
constexpr float kChoiceHeight = 200;

/// Starts a new page when the last one is full.
Button& addChoice(PopUp& popUp, std::string name, const Text& caption, int mapIndex) {
  // The list lives in the chooser, so ChangeLandscapePopPup has to be on the pop-up before the
  // first choice is added.
  std::vector<Ref<Object>>& pages = popUp.object().get<ChangeLandscapePopPup>().pages;
  // The eleventh choice finds ten children on the last page and so opens a second one. The empty
  // list is checked first, because it has no last page to ask.
  if (pages.empty() || pages.back()->children().size() == kChoicesPerPage) {
    pages.emplace_back(popUp.body().grid(kColumns).height(2 * kChoiceHeight + theme::kGap).object());
  }
  Button& choice = pages.back()->get<Panel>().tile(std::move(name)).height(kChoiceHeight);
  choice.picture().setTexture(portraitOfLandscape(mapIndex)).framed().grow();
  choice.label(caption, theme::kHeading).textSize(20).height(34);
  return choice;
}

/// A damaged map is still offered: choosing it tells the player what is wrong.
int landscapeOf(const std::string& mapName) {
  // Loads the prepared map just to learn which landscape's portrait belongs on its tile.
  try {
    return loadShippedMap(mapName).getProp(MapSettings::kLandscape);
  } catch (const FileError&) {
    // The first landscape lends its portrait instead, so the table must not be empty.
    return landscapeTable().front().index;
  }
}

}  // namespace

PopUp& addLandscapePopUp(const SandboxScreen& ui) {
  PopUp& popUp = ui.screen.popUp("landscapePopUp", "landscape.title").cardWidth(1180).closable();
  auto& chooser = popUp.add<ChangeLandscapePopPup>(ui.sandbox.mainScript);
  popUp.body().label("landscape.text", theme::kNote).textSize(19);
  // The landscapes go in first and the prepared maps follow without a break, so one page can hold
  // both kinds.
  for (const auto& [index, name] : landscapeTable()) {
    Button& choice = addChoice(popUp, std::string(name), textKey(fmt::format("landscape.{}", name)), index);
    choice.onClick([&chooser, index = index] { chooser.selectLandscape(index); });
  }
  for (const std::string& mapName : preparedMapNames()) {
    // The last part of the path serves as the tile's name and as the key of its text. The callback
    // keeps the full `mapName`, which is what the chooser needs to find the map.
    const std::string name = std::filesystem::path(mapName).filename();
    Button& choice = addChoice(popUp, name, textKey("prepared." + name), landscapeOf(mapName)).tone(Tone::Blue);
    choice.onClick([&chooser, mapName] { chooser.selectPreparedMap(mapName); });
    choice.icon("swords", 84).anchor(Anchor::Centre, {0, -20});
  }

  Pager& pager = popUp.footer().pager("pager").width(260);
  // Both arrows call one method with a step of -1 or 1, so what happens at the first and the last
  // page is decided in turnPage.
  pager.previous().onClick([&chooser] { chooser.turnPage(-1); });
  pager.next().onClick([&chooser] { chooser.turnPage(1); });
  chooser.pageInfo = pager.info();
  return popUp;
}

}  // namespace tussle
