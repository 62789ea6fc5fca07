#pragma once

#include "engine/core/Image.h"
#include "lab/units/Audition.h"
#include "lab/units/Photographer.h"

namespace tussle::lab {

struct SheetOptions {
  Viewpoint viewpoint{.yaw = -112};
  /// The unit that it attacks; 0 is the dummy.
  int opponent = 0;
  /// "walk", "run", "attack", "getUp" or "die", to fill the sheet with that one; empty for a strip of each.
  std::string only;
  /// Seconds between pictures; 0 chooses them by the unit's size.
  float every = 0;
  /// Seconds to let pass before the first picture.
  float from = 0;
  /// Kills the unit as the filming begins, before `from`, so that its mount goes on by itself.
  bool killed = false;
  /// Films the mount that the unit rides, such as the hussar's horse, in place of the unit.
  bool mount = false;
  /// A demon's or a hill giant's attack by its number, played every time in place of its draw; -1 leaves the draw.
  int move = -1;
};

/// Film strips of the simulated unit walking, running, attacking, getting up and dying.
Image drawSheet(const Casting& casting, const SheetOptions& options);

}  // namespace tussle::lab
