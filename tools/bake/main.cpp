// Run by the build, so that the game only has to read its meshes.

#include <fmt/core.h>

#include "content/models/Models.h"
#include "content/text/ContentError.h"

int main() {
  try {
    for (const std::string& name : tussle::modelNames()) tussle::modelMesh(name);
    return 0;
  } catch (const tussle::ContentError& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
