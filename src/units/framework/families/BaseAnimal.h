#pragma once

#include "units/framework/behaviour/BalancedAnimal.h"

namespace tussle {

/// The base of the bodies that players build on. It has no attack of its own: its temperament only decides where it
/// carries whatever is bolted onto it.
class BaseAnimal : public BalancedAnimal {
public:
  /// In the order of the editor's AI overrides.
  enum class BaseAnimalAI {
    AI1,  ///< Closes in.
    AI2,  ///< Circles.
    AI3,  ///< Flees.
    AI4,  ///< Stands inert.
  };

  /// Metres to the enemy.
  struct Ranges {
    /// From here on it closes in at a walk.
    float attackDistance = 0;
    float circlingDistance = 0;
    /// It flees from an enemy nearer than this, until it has gained the buffer too.
    float fleeDistance = 0;
    float fleeBuffer = 0;
  };

  // What every body shares, for its traits to name. They differ in how far they wander and how fast they run.
  static constexpr float kFade = 0.3f;
  static constexpr Pace kWalk{1, kFade};
  static constexpr RandomRange kSearchPause{4, 7};
  /// An ordered run ends in a walk this many metres short of its end.
  static constexpr float kWalkWithin = 4;
  /// An ordered walk gives up after 6 s within this many metres.
  static constexpr float kVicinity = 5;

  BaseAnimalAI AI = BaseAnimalAI::AI1;

protected:
  BaseAnimal(const UnitTraits& traits, const Ranges& ranges);

  /// Takes the editor's AI override as the temperament, in place of its usual meaning.
  void setAI();

  void processIdleState() override { processEnemySearchState(); }
  void processEnemySearchState() override;
  void onEnemySighted() override;
  void processFightState() override;
  void processEscape() override;

private:
  void walk() { walkInit(traits().orders.walk.fade, traits().orders.walk.speed); }
  void run() { runInit(traits().orders.run.fade, traits().orders.run.speed); }
  void closeIn();
  void circle();
  void sideStep(const Vec3& enemy);
  void headAwayFrom(const Vec3& threat);
  /// The height counts too.
  float straightDistanceToEnemy() const;

  Ranges ranges_;
  Cooldown nextSideStep_;
};

}  // namespace tussle
