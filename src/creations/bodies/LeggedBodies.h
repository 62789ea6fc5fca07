#pragma once

#include <span>

#include "creations/bodies/LeggedBody.h"

namespace tussle {

/// Every walking body of the creator, one line each.
std::span<const LeggedBodyRow> leggedBodies();

}  // namespace tussle
