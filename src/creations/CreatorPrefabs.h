#pragma once

#include "units/framework/core/PrefabsManager.h"

// What the unit creator offers.
namespace tussle {

PrefabTable bodyPrefabs();
PrefabTable bodyPartPrefabs();

}  // namespace tussle
