#pragma once

#include "units/framework/families/Mammals.h"

namespace tussle {

/// Light and quick: runs at its enemy with its jaws open, and holds on to whatever it bites, hugging it with its front
/// legs, its hind legs limp, shaking its head until the bite lets go.
class Tiger final : public Mammals {
public:
  Tiger();
};

}  // namespace tussle
