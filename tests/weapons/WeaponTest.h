#pragma once

#include <functional>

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

  /// The fastest that a half-size skeleton warrior's spine goes once `strike` has hit it: for one that outlives the
  /// blow, and for one that dies of it and falls apart, so that the spine is then a bone on its own.
  struct SpineFlight {
    float living = 0;
    float dying = 0;
  };
  SpineFlight spineFlight(const std::function<void(const RigidBody& spine)>& strike, float seconds) {
    SpineFlight flight;
    for (float* fastest : {&flight.living, &flight.dying}) {
      const float health = fastest == &flight.living ? 1000 : 0.001f;
      IAnimal& skeleton =
          arena.place(kSkeletonWarrior, {0, 0, 6}, 90, {.team = 2, .healthMultiplier = health, .scale = 0.5f});
      arena.run(0.5f);
      const RigidBody& spine = skeleton.object().findDescendant("lowerSpine")->get<RigidBody>();
      strike(spine);
      for (float time = 0; time < seconds; time += lab::kStep) {
        arena.run(lab::kStep);
        *fastest = std::max(*fastest, length(spine.velocity()));
      }
      EXPECT_EQ(skeleton.isAlive(), fastest == &flight.living);
      destroy(skeleton.object());
      arena.run(lab::kStep);
    }
    return flight;
  }

  template <class T>
  int count() {
    return static_cast<int>(arena.scene().root().findAllInChildren<T>().size());
  }

  lab::Arena arena;
};

}  // namespace tussle
