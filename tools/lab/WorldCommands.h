#pragma once

#include "lab/Command.h"

namespace tussle::lab {

/// Draws a landscape from its own view, from where the sandbox's camera starts, at dusk and at night.
Command landscapeCommand();
/// Draws the pieces of one file side by side.
Command piecesCommand();

}  // namespace tussle::lab
