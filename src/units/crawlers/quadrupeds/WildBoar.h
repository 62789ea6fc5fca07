#pragma once

#include "units/framework/families/Quadripeds.h"

namespace tussle {

class Mine;

/// The smallest charger: it keeps butting while its enemy is near. The explosive one carries a mine on its back, which
/// is live while its AI is on and goes off at the first touch of anything but the boar.
class WildBoar final : public Quadripeds {
public:
  WildBoar();

  void link(Rig& rig) override;

  /// Empty on the plain boar, and once the mine has gone off.
  Ref<Mine> mine;

private:
  void turnOffAIExtra() override;
  void turnOnAIExtra() override;
};

}  // namespace tussle
