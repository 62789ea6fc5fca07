#include "creations/editor/TemplateSaver.h"

#include "creations/editor/Viewfinder.h"
#include "creations/templates/TemplateStore.h"
#include "engine/storage/Files.h"
#include "engine/storage/Pictures.h"
#include "engine/ui/widgets/TextField.h"
#include "sandbox/files/MapFileScreens.h"
#include "shell/menus/Notice.h"

namespace tussle {

template <class Template>
void TemplateSaver<Template>::askForName() {
  if (!pack()) return nothingToSavePopUp->setActive(true);
  prefabNamingPopUp->setActive(true);
  nameField->setText({});
  nameField->focus();
}

template <class Template>
void TemplateSaver<Template>::proceed() {
  if (nameField->text().empty()) return;
  if (!isValidTemplateName(nameField->text())) return showNotice("file.badName");
  prefabNamingPopUp->setActive(false);
  viewfinder->open(kTemplateFrame, [this] { createPrefab(); });
}

template <class Template>
void TemplateSaver<Template>::createPrefab() {
  // Packed anew: a unit can fall to its death while the player frames it.
  std::optional<Template> prefab = pack();
  if (!prefab) {
    viewfinder->close();
    return nothingToSavePopUp->setActive(true);
  }
  prefab->prefabName = nameField->text();
  tryOnFile([&] {
    const std::filesystem::path file = TemplateStore<Template>::savePrefab(*prefab);
    viewfinder->snapImage(picturePathOf(file), [this, file](bool pictured) {
      if (pictured) return prefabSavedPopUp->setActive(true);
      // Saved with its picture or not at all, as the player has been told.
      tryOnFile([&] { deleteFile(file); });
    });
  });
}

template class TemplateSaver<BuildingPrefab>;
template class TemplateSaver<WeaponisedAnimalPrefab>;

}  // namespace tussle
