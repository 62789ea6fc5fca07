#pragma once

#include "units/framework/families/Quadripeds.h"

namespace tussle {

/// Light and cheap: it charges its enemy and tosses its horns.
class WaterBuffalo final : public Quadripeds {
public:
  WaterBuffalo();

private:
  QuadripedGait gait() const override;
};

}  // namespace tussle
