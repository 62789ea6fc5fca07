#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace tussle {

/// Opens the window and plays until the player quits: in full screen, or in a window of that size.
/// Throws, with one line for the player, when the game cannot start.
void play(const std::optional<glm::ivec2>& windowedSize);

}  // namespace tussle
