#pragma once

#include "content/sounds/Sounds.h"
#include "units/framework/families/Humans.h"

namespace tussle {

/// Never strikes. Faced with an enemy he backs away facing it, turns and runs once it comes within 12 m, and forgets
/// it once he is more than 20 m from it.
class CowardColeNew final : public Humans {
public:
  enum class Fight { Enter = 1, BackAway, Flee };

  CowardColeNew();

  void link(Rig& rig) override;

private:
  void processFightState() override;
  void playScaredSound() const;

  Sound scaredSounds = sound("cowardCole_scared");
};

}  // namespace tussle
