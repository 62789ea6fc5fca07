#pragma once

#include "units/humans/Bowman.h"

namespace tussle {

/// A bowman in a hood. He runs within 24 m of his enemy, stands and looses arrows at it, walks backwards shooting
/// from one that comes within 11 m, and runs off from one within 5 m.
class ArchieTheArcher final : public Bowman {
public:
  ArchieTheArcher();
};

}  // namespace tussle
