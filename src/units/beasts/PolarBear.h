#pragma once

#include "units/framework/families/Mammals.h"

namespace tussle {

/// Runs at its enemy with its jaws open and its head raised or lowered to the enemy's height. Whatever it bites it
/// holds on to, braced on its hind legs, its front legs limp, shaking its head until the bite lets go.
class PolarBear final : public Mammals {
public:
  PolarBear();
};

}  // namespace tussle
