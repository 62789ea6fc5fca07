/*
 * Declares one function that returns a PrefabTable by value.
 */
#pragma once

#include "units/framework/core/PrefabsManager.h"

namespace tussle {

PrefabTable crawlerPrefabs();

}  // namespace tussle
