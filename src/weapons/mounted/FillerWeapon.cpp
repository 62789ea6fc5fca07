/*
 * Builds templates whose inactive bodies register with the host's body control at early init. The
 * record for a body count and the template with that many bodies both go through one index table,
 * so they match.
 */
#include "weapons/mounted/FillerWeapon.h"

#include <array>

#include "engine/physics/RigidBody.h"
#include "units/framework/body/IAnimalRigidBodyControl.h"
#include "units/framework/core/IAnimal.h"

namespace tussle {
namespace {

// Entry n - 1 belongs to the template with n bodies: a count of 3 gives 4195.
constexpr std::array<int, FillerWeapon::kMostBodies> kFillerIndices{4193, 4194, 4195, 4243, 4244, 4296};

void build(Object& root, int bodyCount) {
  auto& filler = root.add<FillerWeapon>();
  for (int i = 0; i < bodyCount; ++i) {
    Object& dummy = root.addChild("DummyBody");
    dummy.setActive(false);  // Only its number matters.
    filler.dummyBodies.emplace_back(dummy.add<RigidBody>());
  }
}

}  // namespace

void FillerWeapon::earlyInit() {
  for (const auto& body : dummyBodies) animalScript->rigidBodyControlScript->addRigidBody(*body);
}

// Takes 1 to 6; `at` throws for other counts.
AttachedWeaponInfo fillerRecord(int bodyCount) {
  // Saved files hold this rotation, which is not the identity.
  return {.weaponPrefabIndex = kFillerIndices.at(bodyCount - 1),
          .localRotation = quatXyzw(0, 0, 0, 0),
          .parentRigidBodyIndex = 1};
}

PrefabTable fillerPrefabs() {
  PrefabTable table;
  for (int count = 1; count <= FillerWeapon::kMostBodies; ++count) {
    // `count` is captured by value, since the closure outlives the loop.
    table.push_back({.index = fillerRecord(count).weaponPrefabIndex,
                     .name = "fillerWeapon" + std::to_string(count),
                     .title = "Filler",
                     .build = [count](Object& root) { build(root, count); }});
  }
  return table;
}

}  // namespace tussle
