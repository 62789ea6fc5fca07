#pragma once

#include "units/framework/families/Quadripeds.h"

namespace tussle {

class MissileLauncher;

/// The heavy charger: it butts with its tusked head, and tramples and rams with its bulk. The armed one carries twin
/// missile guns on its back, which it fires at any enemy within 30 m while it charges.
class Elephant final : public Quadripeds {
public:
  Elephant();

  void link(Rig& rig) override;

  /// Empty on the plain elephant.
  Ref<MissileLauncher> missileLauncher;

private:
  QuadripedGait gait() const override;
  void headAttack() override;
  bool isAgentOn() const;
};

}  // namespace tussle
