#pragma once

#include <string_view>

#include "units/framework/core/RandomRange.h"

namespace tussle {

/// One kind of call of a unit type.
struct Calls {
  /// Empty for a type that has none.
  std::string_view sound;
  /// Seconds between calls.
  RandomRange period;
  /// With more of the type alive the period grows in proportion, so that a crowd is no louder; 0 never stretches it.
  int crowd = 15;
};

struct VoiceTraits {
  Calls idle{.period = {3, 7}};
  Calls attack{.period = {2, 4}};
  /// With exactly a crowd alive the periods stay as they were.
  bool holdsAtCrowd = false;
};

}  // namespace tussle
