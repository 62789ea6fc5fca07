#pragma once

#include "units/framework/core/PrefabsManager.h"

namespace tussle {

/// The dinosaurs' lines of the template table.
PrefabTable dinosaurPrefabs();

}  // namespace tussle
