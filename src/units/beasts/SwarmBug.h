#pragma once

#include "units/framework/families/Dinosaur.h"

namespace tussle {

class Buzz;

/// A hornet as long as a forearm, one of the twelve of a hive, and never placed alone. It flies by forces on its one
/// body: it rests at its hive and flies home when it strays; in a fight it climbs away from the hive, hovers a few
/// metres above the enemy, and every 6 to 8 s dives onto it for up to 3 s, biting with its mandibles.
class SwarmBug final : public Dinosaur {
public:
  enum class Rest { Resting = 1, FlyingHome };
  enum class Fight { Leave = 1, PickHoverPoint, Hover, Dive };

  /// What one bug costs; it has no line of the table, and a map never stores it.
  static constexpr float kPrice = 7.5f;
  /// Newtons of its constant lift, which carries its 1.4 kg.
  static constexpr Vec3 kLift{0, 14, 0};

  /// Bugs alive, in every hive.
  static int aliveBugs() { return aliveCount_; }

  SwarmBug();

  void link(Rig& rig) override;
  /// The hive that it rests at.
  void belongTo(Object& hive) { hive_ = hive; }
  const Ref<Object>& hive() const { return hive_; }

private:
  // It flies: its legs drive nothing, it never tips over, falls or lands, and orders leave it where it is.
  void processIdling() override {}
  void processWalking() override {}
  void processRunning() override {}
  void processAttacking() override {}
  void processIdleState() override;
  void processEnemySearchState() override { processIdleState(); }
  void processFightState() override;
  void processForcedRunToDestinationState() override {}
  void processForcedWalkToDestinationState() override {}
  void processEscape() override {}
  void checkIfOffTheGround() override {}
  float heightConsideredOffGround() const override;
  void increaseAliveCount() override { ++aliveCount_; }
  void decreaseAliveCount() override { --aliveCount_; }
  void extraFixedUpdateProcessing() override;
  void onDeath() override;

  void rest();
  void flyHome();
  void hover();
  void dive();
  void flap();
  void level() { balancing(kLevelling); }
  /// Toward the world height `y`.
  void holdHeight(float y);
  float distanceToHive2D() const;

  static constexpr Balancing kLevelling{0.5f, 0.5f, 5, 5};
  static int aliveCount_;

  Ref<Object> hive_;
  Ref<Object> pullPos_;
  Ref<Animator> wingsAnimator_;
  Ref<Buzz> buzz_;
  Cooldown nextLookForHive_;
  Cooldown nextDive_;
  float distanceToHive_ = 0;
};

}  // namespace tussle
