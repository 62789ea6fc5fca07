#pragma once

#include "lab/units/Arena.h"
#include "lab/units/Audition.h"

namespace tussle {
class Flyer;
class RigidBody;
}  // namespace tussle

namespace tussle::lab {

/// One unit at the origin of an arena of its own, facing z, and what the audition and the film strips do with it.
class Performer {
public:
  explicit Performer(const Casting& casting);

  Arena arena;
  Ref<IAnimal> animal;
  /// These outlast the unit's death.
  Ref<Object> root;
  Ref<Object> mainBody;

  /// Orders it to a point that many metres behind it, and answers that point.
  Vec3 orderAway(bool atARun, float distance = 30);
  /// Puts a dummy ahead, with its aim point at that height, and starts the battle.
  IAnimal& faceDummy(float targetHeight, float healthMultiplier = 1);
  /// The heights at which a dummy is worth trying, the likeliest first.
  std::vector<float> targetHeights() const;
  /// Rolls the whole body over to its side for this step, as a blow from something far bigger would.
  void shove();

  /// Null for a unit that does not fly, or has died.
  const Flyer* flyer() const;
  /// Alive, and neither thrown nor tipped over.
  bool isOnItsFeet() const;
  /// 1 as it was placed, 0 on its side and -1 on its back.
  float uprightness() const { return mainBody->toWorldDirection(localUp_).y; }
  /// Of the main body, as a share of that at which it was placed.
  float heightShare() const { return mainBody->position().y / placedHeight_; }
  std::vector<RigidBody*> bodies() const;

private:
  float scale_;
  Vec3 localUp_;
  float placedHeight_;
};

}  // namespace tussle::lab
