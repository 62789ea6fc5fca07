#pragma once

#include <string>
#include <vector>

#include "units/framework/core/PrefabsManager.h"

namespace tussle::lab {

struct Recruit {
  int prefabIndex = 0;
  int team = 1;
  Vec3 position{0};
  float yaw = 0;
};

/// Draws up an army such as "8x1,18x4" (index x count, front rank first) in a block that faces the origin: team 1 on
/// the side of -z and any other on that of +z. Throws when the text is wrong or names no unit.
std::vector<Recruit> formBlock(const std::string& army, int team, float scale, const PrefabsManager& prefabs);

}  // namespace tussle::lab
