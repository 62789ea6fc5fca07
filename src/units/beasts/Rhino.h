#pragma once

#include "units/framework/families/Mammals.h"

namespace tussle {

class SteelRhinoSpike;

/// Charges its enemy at a run and tosses its horn at it, one hook or the other, once it is within reach. In steel
/// armour it also strikes out with the spikes of its armour from a little further off.
class Rhino final : public Mammals {
public:
  Rhino();

  void link(Rig& rig) override;

private:
  void whileCharging(float reach) override;

  /// Empty without armour.
  Ref<SteelRhinoSpike> spikes_;
};

}  // namespace tussle
