#pragma once

#include <span>
#include <vector>

#include "engine/scene/Component.h"

namespace tussle {

class IAnimal;

/// What others aim at. It sits on the main body's object, and death destroys it.
class IAnimalInfo : public Component {
public:
  Ref<IAnimal> animalScript;
  /// May be empty.
  Ref<Object> midPoint;
  /// Aim points on the body, and on attached parts once they are active.
  std::vector<Ref<Object>> damagePositions;

  void addDamagePoint(Object& damagePoint);
  /// The nearest aim point below the world height `maxAttackHeight`, or else this component's own object.
  Object& getClosestDamagePoint(const Vec3& attackerPosition, float maxAttackHeight) const {
    return getClosestPoint(damagePositions, attackerPosition, maxAttackHeight);
  }
  /// The same, among other points.
  Object& getClosestPoint(std::span<const Ref<Object>> points, const Vec3& attackerPosition,
                          float maxAttackHeight) const;
  Vec3 getHighestPoint() const;
  const Ref<Object>& getBodyMidPointObject() const { return midPoint; }
  Object& getBodyMidPointObjectSafe() const { return midPoint ? *midPoint : object(); }

  bool isAlive() const;
  int getTeam() const;
  const Ref<IAnimal>& getAnimalScript() const { return animalScript; }
};

}  // namespace tussle
