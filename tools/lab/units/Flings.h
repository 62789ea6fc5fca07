#pragma once

#include <set>
#include <string>

#include "engine/scene/Scene.h"

namespace tussle {
class IAnimalRigidBodyControl;
}

namespace tussle::lab {

/// Metres per second. No unit's main body, living or dead, goes faster unless something has flung it. Over 1000 random
/// battles the fastest main body of each went at 26 m/s in the median and 85 in the 99th percentile: charging beasts,
/// diving bugs and rockets' riders; a bomber thrown by her own blast came nearest, at 97. Flung bodies left at 100 to
/// 170, and one that a jet whirled round climbed 1.9 km.
inline constexpr float kFlingSpeed = 100;
/// The largest size the editor places a unit at. A shared file may hold giants beyond it, whose given forces swing
/// limbs that weigh what they weigh at any size: the tips sweep faster in proportion to the size, and what such a limb
/// holds rides it. So a held unit is flung only beyond `kFlingSpeed` times its holder's size over this one.
inline constexpr float kLargestPlacedScale = 2;

/// The fastest main body seen, and whose it was.
struct FastestBody {
  float metresPerSecond = 0;
  std::string unit;
  int prefabIndex = 0;
  float second = 0;
};

/// Looks at every unit's main body in a scene, and logs a fault, once a unit, for each that goes faster than
/// its fling speed (`kFlingSpeed`, or more for what a giant holds): the unit, its template, where and when, and the
/// seed of the run.
class FlingWatch {
public:
  explicit FlingWatch(Scene& scene);

  void look();
  const FastestBody& fastest() const { return fastest_; }

private:
  struct Identity {
    std::string unit;
    int prefabIndex = 0;
  };

  static Identity identify(const IAnimalRigidBodyControl& control);

  Scene& scene_;
  float start_;
  std::set<const IAnimalRigidBodyControl*> flung_;
  FastestBody fastest_;
};

}  // namespace tussle::lab
