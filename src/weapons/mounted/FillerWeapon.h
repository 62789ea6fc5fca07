#pragma once

#include <vector>

#include "units/framework/body/AttachedWeaponInfo.h"
#include "units/framework/weapons/IAttachedWeapon.h"

namespace tussle {

/// Stands in a saved unit for a deleted part that had bodies: it takes as many numbers, and does nothing else.
class FillerWeapon final : public IAttachedWeapon {
public:
  static constexpr int kMostBodies = 6;

  std::vector<Ref<RigidBody>> dummyBodies;

  void earlyInit() override;
  void activate() override {}
  void deactivate(bool) override {}
};

/// What a part with 1 to 6 bodies leaves in its host's list.
AttachedWeaponInfo fillerRecord(int bodyCount);

/// The six templates, "fillerWeapon1" to "fillerWeapon6". They have no model, and no palette shows them.
PrefabTable fillerPrefabs();

}  // namespace tussle
