// Meshes the models that have changed, and draws the desktop's icon.

#include "content/models/Models.h"
#include "Step.h"
#include "content/interface/InterfaceContent.h"
#include "engine/core/Folders.h"
#include "engine/storage/Pictures.h"

namespace tussle {

void bakeStep(const std::vector<std::string>&) {
  constexpr int kIconSize = 256;
  for (const std::string& name : modelNames()) modelMesh(name);
  loadInterfaceContent();
  savePicture(dataFolder() / "baked/icon.png", iconPicture("emblem", kIconSize));
}

}  // namespace tussle
