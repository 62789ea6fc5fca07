#pragma once

#include "weapons/hand/DetachablePieces.h"

namespace tussle {

/// A sword that hangs at its carrier's side, harmless, until it is drawn into the hand that held it in the template.
class Scabbard {
public:
  Scabbard() = default;
  /// Moves `sword` from its grip to `scabbard`.
  Scabbard(Sword& sword, Object& scabbard);

  void draw();

private:
  Ref<Sword> sword_;
  Ref<Object> grip_;
};

}  // namespace tussle
