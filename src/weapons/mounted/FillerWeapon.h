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

// They differ only in the number of their dummy bodies.
using FillerWeapon1 = FillerWeapon;
using FillerWeapon2 = FillerWeapon;
using FillerWeapon3 = FillerWeapon;
using FillerWeapon4 = FillerWeapon;
using FillerWeapon5 = FillerWeapon;
using FillerWeapon6 = FillerWeapon;

/// What a part with 1 to 6 bodies leaves in its host's list.
AttachedWeaponInfo fillerRecord(int bodyCount);

/// The six templates. They have no model, and no palette shows them.
PrefabTable fillerPrefabs();

}  // namespace tussle
