#pragma once

#include "units/framework/families/Humans.h"

namespace tussle {

/// Runs at his enemy, walks in over the last few metres hewing with his long sword, and runs again once it draws away.
class TeutonicKnight final : public Humans {
public:
  TeutonicKnight();

  void link(Rig& rig) override;

private:
  void processFightState() override;
};

}  // namespace tussle
