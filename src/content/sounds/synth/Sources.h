#pragma once

#include "content/sounds/synth/Recipe.h"
#include "content/sounds/synth/Signal.h"

namespace tussle {

class Random;

/// A smooth random wobble within -1..1 that changes course `rate` times a second.
class Wobble {
public:
  Wobble(float rate, Random& random);
  float next();

private:
  Random& random_;
  float step_, phase_ = 0, from_, to_;
};

/// The raw sound of a layer, before its filters and envelope, at no particular level.
Signal generateSource(const SoundLayer& layer, Random& random);

}  // namespace tussle
