#pragma once

#include "content/sounds/synth/Recipe.h"
#include "content/sounds/synth/Signal.h"

namespace tussle {

/// How long a variant lasts, in seconds, without making it.
float lengthOf(const Recipe& recipe, int variant);

/// Makes one variant (from 0) of a sound, the same every time. It touches nothing shared, so any thread may call it.
Signal synthesise(const Recipe& recipe, int variant);

}  // namespace tussle
