#pragma once

#include "units/framework/core/PrefabsManager.h"

namespace tussle {

/// The weapons and armour that can be mounted on a unit, and the fillers.
PrefabTable weaponPrefabs();

}  // namespace tussle
