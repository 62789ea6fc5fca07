#pragma once

#include "engine/core/Math.h"

union SDL_Event;

namespace tussle {

/// Hands one of the window's events to `Input` or `Application`. `density` is pixels to one of the desktop's units.
void postWindowEvent(const SDL_Event& event, Vec2 windowPixels, float density);

}  // namespace tussle
