#pragma once

#include "units/framework/core/PrefabsManager.h"

namespace tussle {

/// The arms that fight by themselves: claws, fists, and hands with a sword, a hammer or a spear, each for the left side
/// and for the right; and the boxing glove.
PrefabTable meleeArmPrefabs();

}  // namespace tussle
