#pragma once

#include "units/framework/families/Dinosaur.h"

namespace tussle {

/// Walks in on its enemy kicking with its front legs, and swings its head at one that is tall.
class Giraffe final : public Dinosaur {
public:
  Giraffe();

  void link(Rig& rig) override;

private:
  enum class Fight { Enter = 1, Approach, Attack };

  void processFightState() override;
  void attackInit(float crossPhade);
  void swingHead();

  Cooldown nextHeadHit_;
};

}  // namespace tussle
