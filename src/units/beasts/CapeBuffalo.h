#pragma once

#include "units/framework/families/Mammals.h"

namespace tussle {

/// Charges its enemy at a run and hooks it with its horns, its neck and head stiff, once it is within reach.
class CapeBuffalo final : public Mammals {
public:
  CapeBuffalo();
};

}  // namespace tussle
