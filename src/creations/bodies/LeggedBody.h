#pragma once

#include <vector>

#include "units/framework/families/BaseAnimal.h"

namespace tussle {

/// A generic body that walks. Unlike the roster's units it grows with the editor's scale in earnest: masses, drives and
/// forces by its cube, and the speed limit in proportion. Its file has a `solid strengthCollider` on the main body.
class LeggedBody : public BaseAnimal {
public:
  void link(Rig& rig) override;
  float runSpeedLimit() const override { return BaseAnimal::runSpeedLimit() * object().scale().x; }

protected:
  using BaseAnimal::BaseAnimal;

  void extraStartProcessing() override;

private:
  /// Keeps its full size in a small body.
  Ref<Object> mainRigidBodyStrengthCollider_;
  std::vector<Ref<RigidBody>> bodies_;
};

}  // namespace tussle
