#pragma once

#include "units/framework/families/Humans.h"

namespace tussle {

/// Charges with his bat raised, swings it again and again while the enemy is near and on his floor, and shouts.
class AngryJoe final : public Humans {
public:
  AngryJoe();

  void link(Rig& rig) override;

private:
  void extraStartProcessing() override;
  void processFightState() override;
  void charge(const Approach& approach) override;
  void strike() override;
  void calmDown() override;

  /// Live only in the middle of each swing.
  Ref<Object> baseballBatSound;
};

}  // namespace tussle
