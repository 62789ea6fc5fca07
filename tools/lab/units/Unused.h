#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "units/framework/core/PrefabsManager.h"

// What nothing in the game uses. It is a report and no fault, since later units will use some of it.
namespace tussle::lab {

struct Unused {
  std::string_view kind;
  std::size_t total = 0;
  std::vector<std::string> names;
};

/// The clips that no template declares that it plays, as "CREATURE ANIMATOR CLIP". An animator's first clip, how it
/// stands, is played by every creature, and "Dead" by every corpse.
Unused unusedClips(const PrefabTable& table);
/// The drive profiles that no template asks for, as "CREATURE PROFILE".
Unused unusedDriveProfiles(const PrefabTable& table);
/// The body plans that no creature extends.
Unused unusedPlans();
/// The recipes of assets/sounds whose names are neither quoted in the game's code nor given in another asset.
Unused unusedSounds();

}  // namespace tussle::lab
