/*
 * Connects the save and load screens to the map files and to the map in the scene. File work that
 * can fail goes through `tryOnFile`, which turns a `FileError` into a notice and a false result,
 * so a screen can stay open or refresh itself. Names read from maps pass through
 * `captionOfStoredName` before they are shown. The load screen keeps the listing in `maps_` and
 * translates a slot on the page into an entry of it.
 */
#include "sandbox/files/MapFileScreens.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/Ui.h"
#include "engine/ui/text/Utf8.h"
#include "sandbox/editor/EditorCommands.h"
#include "sandbox/palette/Portraits.h"
#include "shell/menus/Notice.h"

namespace tussle {
namespace {

Text explain(FileProblem problem) {
  switch (problem) {
    case FileProblem::BadName: return "file.badName";
    case FileProblem::DiskFull: return "file.diskFull";
    case FileProblem::Missing:
    case FileProblem::Damaged: return "file.unreadable";
    case FileProblem::AlreadyExists:
    case FileProblem::Refused: break;
  }
  // Problems without a text of their own leave the switch and share this one.
  return "file.refused";
}

}  // namespace

bool tryOnFile(const std::function<void()>& work) {
  try {
    work();
    // Only a `FileError` is handled here; any other exception passes on to the caller.
    return true;
  } catch (const FileError& error) {
    logWarning("{}", error.what());
    showNotice(explain(error.problem()));
    return false;
  }
}

Text captionOfStoredName(const std::string& name) {
  constexpr std::size_t kMostCharacters = 60;
  // Characters are counted rather than bytes, so the cut cannot split a letter of several bytes. A
  // name of 60 is shown whole; one of 61 keeps its first 60 and gets the ellipsis.
  const std::u32string characters = decodeUtf8(name);
  return verbatim(characters.size() > kMostCharacters ? encodeUtf8(characters.substr(0, kMostCharacters)) + "…" : name);
}

std::string namesOf(const std::vector<std::string>& names) {
  constexpr std::size_t kMostNames = 5;
  std::string text;
  for (std::size_t i = 0; i < std::min(names.size(), kMostNames); ++i) {
    text += (i == 0 ? "" : ", ") + captionOfStoredName(names[i]).value;
  }
  // Five names are listed in full, and with seven the first five are followed by an ellipsis. An
  // empty list gives an empty text.
  return names.size() > kMostNames ? text + ", …" : text;
}

void showMap(const PagedSlots::Slot& slot, SandBoxMap& map) {
  slot.name->setText(captionOfStoredName(map.mapName));
  slot.picture->setTexture(portraitOfLandscape(map.getProp(MapSettings::kLandscape)));
}

void SaveMapPopUp::onEnable() {
  input->setText({});
  input->focus();
}

void SaveMapPopUp::saveMap() {
  const std::string mapName = mainScript->sandBoxMap.mapName;
  // A map without a name opens this pop-up to ask for one. A named map is written over its own
  // file without a question.
  mapName == SandBoxMap::kUnnamed ? object().setActive(true) : write(mapName);
}

void SaveMapPopUp::saveMapAs() {
  const std::string name = typedName();
  if (name.empty()) return;
  // The typed text stays in the input while the question is open, and `saveMapConfirm` reads it
  // from there again.
  if (SandBoxMapPersister::doesMapNameAlreadyExist(name)) return mapNameAlreadyExistsPopUp->setActive(true);
  write(name);
}

void SaveMapPopUp::saveMapConfirm() {
  mapNameAlreadyExistsPopUp->setActive(false);
  write(typedName());
}

std::string SaveMapPopUp::typedName() const {
  const std::string& typed = input->text();
  // Only blanks at the end are cut: "ab  " has its last other character at 1 and keeps 2. For
  // nothing but blanks the search gives `npos`, which wraps to 0 when 1 is added, so the name is
  // empty.
  return typed.substr(0, typed.find_last_not_of(" \t") + 1);
}

void SaveMapPopUp::write(const std::string& mapName) {
  // The qualifier is needed because the member `saveMapAs` hides the free function. After a
  // failure the pop-up is not closed, so the typed name is kept.
  if (!tryOnFile([&] { tussle::saveMapAs(*mainScript, mapName); })) return;
  close();
  mapSavedPopUp->setActive(true);
}

void LoadSandBoxMapManager::onEnable() {
  pages.rewind();
  loadMapsInfo();
  if (!unreadable_.empty()) showNotice(verbatim(Texts::get("maps.unreadable", namesOf(unreadable_))));
}

void LoadSandBoxMapManager::loadMapsInfo() {
  SandBoxMapPersister::MapListing listing = SandBoxMapPersister::listMaps();
  maps_ = std::move(listing.maps);
  unreadable_ = std::move(listing.unreadable);
  // The callback reads `maps_` by entry number, so the new listing must be in place before the
  // pages are shown.
  pages.showEntries(maps_.size(),
                    [this](const PagedSlots::Slot& slot, std::size_t entry) { showMap(slot, maps_[entry].map); });
}

void LoadSandBoxMapManager::loadSelectedMap(int i) {
  close();
  openMap(*mainScript, maps_[pages.entryOn(i)].map);
}

void LoadSandBoxMapManager::deleteSelectedMap(int i) {
  // This is the slot on the page, not the entry; it is translated only when the player confirms.
  deleteIndex_ = i;
  nameToDelete->setText(pages.slots[i].name->text());
  confirmPopUp->setActive(true);
}

void LoadSandBoxMapManager::confirmDeleteSelectedMap() {
  confirmPopUp->setActive(false);
  tryOnFile([this] { SandBoxMapPersister::deleteMap(maps_[pages.entryOn(deleteIndex_)]); });
  // Read again even after a failed deletion, so that the list shows what is really stored.
  loadMapsInfo();
}

void PutMapNameToText::onEnable() {
  object().get<Label>().setText(captionOfStoredName(mainScript->sandBoxMap.mapName));
}

// Each kind of problem gets its own notice, and a map restored without any shows none.
void reportRestoreProblems(const SandboxMainScript& mainScript) {
  const RestoreProblems& problems = mainScript.restoreProblems();
  if (problems.replacedLandscape) showNotice("maps.unknownLandscape");
  if (problems.skipped.unmakeable > 0) {
    showNotice(verbatim(Texts::get("maps.skipped", std::to_string(problems.skipped.unmakeable))));
  }
  if (problems.skipped.heaped > 0) {
    showNotice(verbatim(Texts::get("maps.heaped", std::to_string(problems.skipped.heaped))));
  }
  if (problems.movedApart > 0) showNotice(verbatim(Texts::get("maps.movedApart", std::to_string(problems.movedApart))));
  if (problems.skipped.overCap > 0) {
    showNotice(verbatim(Texts::get("maps.overCap", std::to_string(problems.skipped.overCap))));
  }
}

}  // namespace tussle
