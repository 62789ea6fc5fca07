/*
 * Fills pages of slots with stored templates and carries out the player's choice or deletion.
 * Switching the list on runs init, which reloads entries_ through loadPrefabs and gives the pages
 * a callback that fills a slot from an entry. Slot numbers are turned into entries by templateOn,
 * so they mean something only after init.
 */
#include "creations/editor/TemplateBrowser.h"

#include "creations/templates/Unpackers.h"
#include "engine/storage/Pictures.h"
#include "engine/ui/Ui.h"
#include "shell/menus/Notice.h"

namespace tussle {
namespace {

/// No larger than a slot can show it: a page of shared pictures could otherwise take a gigabyte.
Image loadPrefabTexture(const std::filesystem::path& filePath) {
  constexpr int kLongestSide = 960;
  Image picture = loadPicture(filePath).value_or(Image());
  const int side = std::max(picture.width, picture.height);
  if (side <= kLongestSide) return picture;
  // A 1920 by 1080 picture becomes 960 by 540. The floor of 1 keeps a 4000 by 2 strip from losing
  // its height to integer division.
  return picture.resized(std::max(picture.width * kLongestSide / side, 1),
                         std::max(picture.height * kLongestSide / side, 1));
}

}  // namespace

void TemplateList::onEnable() {
  init();
  if (!unreadable_.empty()) showNotice(verbatim(Texts::get("templates.unreadable", namesOf(unreadable_))));
}

void TemplateList::init() {
  unreadable_.clear();
  entries_ = loadPrefabs(&unreadable_);
  pages.showEntries(entries_.size(),
                    [this](const PagedSlots::Slot& slot, std::size_t entry) { setPrefabInfo(slot, entries_[entry]); });
}

void TemplateList::setPrefabInfo(const PagedSlots::Slot& slot, const StoredTemplate& entry) {
  slot.name->setText(captionOf(entry.name));
  slot.picture->setImage(loadPrefabTexture(picturePathOf(entry.file)));
}

void TemplateBrowser::setPrefabInfo(const PagedSlots::Slot& slot, const StoredTemplate& entry) {
  TemplateList::setPrefabInfo(slot, entry);
  // Both must hold: the tool must be placing the unpacker's template, and that template must come
  // from this file.
  const bool isChosen = unitPlacer->getPrefabIndex() == unpacker->placementIndex() && unpacker->file() == entry.file;
  slot.plate->findInChildren<Button>()->select(isChosen);
}

void TemplateBrowser::selectPrefab(std::size_t slot) {
  if (!tryOnFile([&] { unpacker->initUnpacker(templateOn(slot).file); })) return;
  unitPlacer->setUnitPrefabs(*unpacker);
  popUp->setActive(false);
}

void TemplateBrowser::askToDelete(std::size_t slot) {
  // A copy, so it stays the same entry if the list is reloaded before the player answers.
  doomed_ = templateOn(slot);
  nameToDelete->setText(captionOf(doomed_.name));
  deleteConfirmPopUp->setActive(true);
}

void TemplateBrowser::deletePrefab() {
  deleteConfirmPopUp->setActive(false);
  tryOnFile([this] { deleteTemplate(doomed_); });
  // Runs even after a failed deletion, and by init rather than onEnable, so the notice about
  // unreadable files is not repeated.
  init();
}

}  // namespace tussle
