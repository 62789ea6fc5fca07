/*
 * Declares the function that returns the table of human units.
 */
#pragma once

#include "units/framework/core/PrefabsManager.h"

namespace tussle {

PrefabTable humanPrefabs();

}  // namespace tussle
