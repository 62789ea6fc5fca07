// Run by the build, so that the game only has to read its meshes. It also draws the desktop's icon.

#include <fmt/core.h>

#include "content/interface/InterfaceContent.h"
#include "content/models/Models.h"
#include "engine/core/Folders.h"
#include "engine/storage/Pictures.h"

int main() {
  try {
    for (const std::string& name : tussle::modelNames()) tussle::modelMesh(name);
    tussle::loadInterfaceContent();
    tussle::savePicture(tussle::dataFolder() / "baked/icon.png", tussle::iconPicture("emblem", 256));
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
