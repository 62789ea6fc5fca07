#pragma once

#include "units/humans/Bowman.h"

namespace tussle {

/// A crossbowwoman whose bolts burst over her enemy. She shoots from 30 m, backs away shooting from an enemy within
/// 15 m, and runs from one within 9 m even when she stands above it.
class CrossbowAneko final : public Bowman {
public:
  CrossbowAneko();
};

}  // namespace tussle
