#pragma once

#include <string_view>

#include "units/framework/core/PrefabsManager.h"
#include "units/framework/families/BaseAnimal.h"

namespace tussle {

/// One of the creator's walking bodies: a line of its table. Two legs or four are the creature file's business; the
/// line gives the forces, which all act at scale 1.
struct LeggedBodyRow {
  int index = 0;
  std::string_view name;
  std::string_view title;
  float price = 0;
  /// A file of assets/creatures/custom.
  std::string_view creature;
  UnitTraits traits;
  BaseAnimal::Ranges ranges;
};

/// A generic body that walks. Unlike the roster's units it grows with the editor's scale in earnest: masses, drives and
/// forces by its cube, and the speed limit in proportion. Its file has a `solid strengthCollider` on the main body.
class LeggedBody final : public BaseAnimal {
public:
  /// The row must outlive every scene.
  static PrefabEntry prefab(const LeggedBodyRow& row);

  explicit LeggedBody(const LeggedBodyRow& row);

  void link(Rig& rig) override;
  float runSpeedLimit() const override { return BaseAnimal::runSpeedLimit() * object().scale().x; }

private:
  void extraStartProcessing() override;

  /// Keeps its full size in a small body.
  Ref<Object> mainRigidBodyStrengthCollider_;
  std::vector<Ref<RigidBody>> bodies_;
};

}  // namespace tussle
