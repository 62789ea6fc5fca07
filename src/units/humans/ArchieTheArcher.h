#pragma once

#include "units/humans/Marksman.h"

namespace tussle {

class Bow;

/// A bowman in a hood. He runs within 24 m of his enemy, stands and looses arrows at it, walks backwards shooting
/// from one that comes within 11 m, and runs off from one within 5 m.
class ArchieTheArcher final : public Marksman {
public:
  ArchieTheArcher();

  void link(Rig& rig) override;
  void applyDamageMultiplier(float multiplier) override;

private:
  void fire(Object& target) override;
  void cancelShot() override;

  Ref<Bow> bow_;
};

}  // namespace tussle
