#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "lab/weapons/Range.h"
#include "support/TestSupport.h"
#include "support/Units.h"

namespace tussle {

inline constexpr int kPiercer = 4000;
inline constexpr int kDynamite = 4001;
inline constexpr int kMachineGun = 4002;
inline constexpr int kHarpoon = 4005;
inline constexpr int kSpike = 4006;
inline constexpr int kBallista = 4089;

class WeaponTest : public testing::Test {
protected:
  /// A dummy that outlasts any test. Its aim point is 1.2 m up.
  IAnimal& target(const Vec3& position, int team = 2) {
    IAnimal& dummy = arena.placeDummy(position, {.team = team, .healthMultiplier = 1000});
    arena.run(0.2f);
    return dummy;
  }

  /// A fixed slab across the z axis.
  Object& barrier(int layer, float z) {
    Object& slab = arena.scene().createObject("Barrier", {{0, 2, z}});
    slab.setLayer(layer);
    slab.add<BoxCollider>(Vec3(6, 4, 0.2f));
    return slab;
  }

  template <class T>
  int count() {
    return static_cast<int>(arena.scene().root().findAllInChildren<T>().size());
  }

  lab::Arena arena;
};

}  // namespace tussle
