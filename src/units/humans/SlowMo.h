#pragma once

#include "units/humans/Marksman.h"

namespace tussle {

class Shotgun;

/// A hunter with a shotgun. He walks within 30 m of his enemy and fires a heavy shot at it, walks backwards firing
/// from one within 12 m, and hurries off from one within 6 m.
class SlowMo final : public Marksman {
public:
  SlowMo();

  void link(Rig& rig) override;

private:
  void fire(Object& target) override;

  Ref<Shotgun> shotgun_;
};

}  // namespace tussle
