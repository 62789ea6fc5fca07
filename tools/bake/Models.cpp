// Meshes the models that have changed, and draws the desktop's icons.

#include <fmt/format.h>

#include "Step.h"
#include "content/interface/InterfaceContent.h"
#include "content/models/Models.h"
#include "engine/core/Folders.h"
#include "engine/storage/Pictures.h"

namespace tussle {

void bakeStep(const std::vector<std::string>&) {
  // The sizes that desktops look for; cmake/Install.cmake installs each.
  constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};
  for (const std::string& name : modelNames()) modelMesh(name);
  loadInterfaceContent();
  std::filesystem::create_directories(dataFolder() / "baked/icons");
  for (const int size : kIconSizes) {
    savePicture(dataFolder() / fmt::format("baked/icons/{}.png", size), iconPicture("emblem", size));
  }
}

}  // namespace tussle
