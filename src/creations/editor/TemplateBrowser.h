#pragma once

#include "creations/templates/TemplateStore.h"
#include "engine/ui/text/Texts.h"
#include "sandbox/files/MapFileScreens.h"
#include "shell/menus/PagedSlots.h"

namespace tussle {

class PrefabUnpacker;
class UnitPlacer;

/// A folder of templates on pages of slots. It reads the folder whenever it is switched on.
class TemplateList : public Component {
public:
  /// Adds the names of the files that cannot be read to its argument.
  std::function<std::vector<StoredTemplate>(std::vector<std::string>* unreadable)> loadPrefabs;
  /// What is shown for a stored name.
  std::function<Text(const std::string&)> captionOf = captionOfStoredName;
  PagedSlots pages;

  const StoredTemplate& templateOn(std::size_t slot) const { return entries_[pages.entryOn(slot)]; }

protected:
  /// Tells the player which files cannot be read.
  void onEnable() override;
  void init();
  /// A picture that is missing or damaged is left out, and the slot's placeholder shows.
  virtual void setPrefabInfo(const PagedSlots::Slot& slot, const StoredTemplate& entry);

private:
  std::vector<StoredTemplate> entries_;
  std::vector<std::string> unreadable_;
};

/// A list from which the player picks a template to place, or to delete. Each of its plates holds a button.
class TemplateBrowser final : public TemplateList {
public:
  Ref<PrefabUnpacker> unpacker;
  Ref<UnitPlacer> unitPlacer;
  /// Closed by a choice.
  Ref<Object> popUp;
  Ref<Object> deleteConfirmPopUp;
  Ref<Label> nameToDelete;

  /// One that cannot be placed leaves the tool as it was, and the player is told.
  void selectPrefab(std::size_t slot);
  void askToDelete(std::size_t slot);
  /// Deletes the very file that was asked about.
  void deletePrefab();

private:
  void setPrefabInfo(const PagedSlots::Slot& slot, const StoredTemplate& entry) override;

  StoredTemplate doomed_;
};

// The browsers differ only in the folder that they list, and in whether their slots have a delete button.
using PlayerPrefabsManager = TemplateBrowser;
using WorkshopPrefabsManager = TemplateBrowser;
using WepAnimPrefabsUIManager = TemplateBrowser;

}  // namespace tussle
