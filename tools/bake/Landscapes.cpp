// Draws the pictures of the landscape chooser.

#include "content/landscapes/Landscapes.h"

#include "Step.h"
#include "engine/storage/Pictures.h"
#include "sandbox/palette/Portraits.h"
#include "sandbox/world/LandscapeMapManager.h"

namespace tussle {

// Each picture is filed under the landscape's index but drawn by its name. All are redrawn on
// every run, at 384 by 256.
void bakeStep(const std::vector<std::string>&) {
  constexpr glm::ivec2 kSize{384, 256};
  for (const LandscapeEntry& landscape : landscapeTable()) {
    savePicture(landscapePortraitPath(landscape.index), drawLandscape(landscape.name, kSize.x, kSize.y));
  }
}

}  // namespace tussle
