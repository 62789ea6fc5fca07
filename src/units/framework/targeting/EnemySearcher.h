#pragma once

#include "engine/scene/Component.h"
#include "units/framework/core/Timing.h"

namespace tussle {

class Collider;
class IAnimal;
class IAnimalInfo;

/// Keeps the nearest enemy, and the point on it to aim at. It looks from its own object, which rides a body.
class EnemySearcher final : public Component {
public:
  Ref<IAnimal> animalScript;
  /// Metres above the searcher, from which on an aim point is out of reach.
  float maxAttackHeightAdj = 2;
  /// Seconds between scans.
  float detectionPeriod = 0.5f;
  float detectionRange = 100;

  /// Tests false from the end of the frame in which the enemy dies.
  Ref<IAnimalInfo> closestEnemy;
  Ref<Object> closestDamagePoint;

  /// With nobody in range it keeps a living enemy, however far that has gone.
  void scanForEnemies();
  void overrideEnemy(IAnimalInfo& enemy);
  void reset();
  const Ref<IAnimalInfo>& getClosestEnemy() const { return closestEnemy; }
  float getDetectionRange() const { return detectionRange; }
  void setDetectionRange(float range) { detectionRange = range; }

  // These need an enemy.
  IAnimal& getEnemy() const;
  /// The enemy's own object stands in for an aim point that was destroyed since the last scan.
  Object& getClosestDamagePoint() const;
  Vec3 getClosestDamagePointPosition() const;
  /// The aim point when the enemy has no mid point.
  Object& getEnemyMidPoint() const;
  Vec3 getClosestEnemyMidPointPosition() const;
  /// The aim point of an enemy heavier than `bigFromMass` kg, and the middle of a smaller one.
  Object& getTargetPoint(float bigFromMass) const;

private:
  void start() override;
  /// The search, beside other units'.
  void updateApart() override;
  /// What it found, kept.
  void update() override;
  /// What it found is not kept past the frame.
  void onDisable() override;
  IAnimalInfo* findNearestEnemy() const;
  void keep(IAnimalInfo* enemy);

  Cooldown nextScan_;
  bool scanned_ = false;
  IAnimalInfo* found_ = nullptr;  ///< By the last search, until `update` keeps it.
};

/// Rings of triggers round a unit, for which the searcher's scan has left no work: it switches them off at its start.
class EnemyDetector final : public Component {
public:
  Ref<Collider> closeRangeDetection;
  Ref<Collider> midRangeDetection;
  Ref<Collider> longRangeDetection;

private:
  void start() override;
};

}  // namespace tussle
