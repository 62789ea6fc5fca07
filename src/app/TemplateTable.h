#pragma once

#include "units/framework/core/PrefabsManager.h"

namespace tussle {

/// Everything that the game can place, for a scene's `PrefabsManager`.
PrefabTable templateTable();

}  // namespace tussle
