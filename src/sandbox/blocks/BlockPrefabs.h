#pragma once

#include "units/framework/core/PrefabsManager.h"

namespace tussle {

/// The building blocks in stone and wood, the flag, the spawner and the two gates.
PrefabTable blockPrefabs();

/// The width and depth of a block of that table at scale 1; zero for any other index.
Vec2 blockFootprint(int prefabIndex);

}  // namespace tussle
