#pragma once

#include <vector>

#include "units/framework/core/PrefabsManager.h"
#include "units/framework/core/Timing.h"
#include "units/framework/families/Humans.h"
#include "units/humans/Scabbard.h"

namespace tussle {

class ConfigurableJoint;
class Helmet;
class Horse;
class Pike;

/// A lancer on his horse. He steers it at his enemy with his pike lowered, rides past and on, and turns for the next
/// charge. Once he has lost his seat he fights on foot with his sabre, and the horse fights by itself.
class Hussar final : public Humans {
  friend PrefabEntry hussarPrefab(PrefabEntry entry);

public:
  /// On horseback: each pass rides at the enemy, then charges through to a point beyond it.
  enum class Riding { Enter = 1, Pursue, Charge };
  enum class OnFoot { Enter = 1, Close, Strike };

  Hussar();

  void link(Rig& rig) override;
  /// Seats him on the horse of his template, which it builds beside him.
  void mountOn(Horse& horse, ConfigurableJoint& seat);

  bool isMounted() const { return mounted_; }
  const Ref<Horse>& horse() const { return horse_; }
  /// Takes him off the horse, once; the pike falls, and the helmet may.
  void dismount();
  /// Where the pike is aimed: the middle of a light enemy, the nearest aim point of a heavy one.
  Vec3 getTargetPoint() const;

  float runSpeedLimit() const override;

private:
  void idleInit(float crossPhade) override;
  void processIdling() override;
  void processWalking() override;
  void processRunning() override;
  void processEnemySearchState() override;
  void processForcedRunToDestinationState() override;
  void processForcedWalkToDestinationState() override;
  void processFightState() override;
  void extraStartProcessing() override;
  void extraFixedUpdateProcessing() override;
  void offTheGroundExtraProcessing() override;
  float heightConsideredOffGround() const override;
  void turnOnAIExtra() override;
  void turnOffAIExtra() override;
  void onHurt(float damage) override;
  void onDeath() override;

  void initHorse();
  void shareBattlefield();
  void ride();
  void handlePike(float distanceToEnemy);
  void pursue(const Vec3& enemy);
  void fightOnFoot();
  void rideOn();
  void slipOff();

  bool mounted_ = true;
  Ref<Horse> horse_;
  Ref<ConfigurableJoint> seat_;
  Ref<Pike> pike_;
  Ref<Collider> pikePiercer_;
  Ref<Object> pikePullPosition_;
  Ref<Helmet> helmet_;
  std::vector<Ref<RigidBody>> legs_;
  Scabbard scabbard_;
  float distanceToEnemy_ = 0;
  Cooldown nextStrike_;
  /// The first hit that leaves him weak may throw him, once.
  bool canFallOnHit_ = true;
};

/// The hussar's line of the template table: he and his horse, joined by the seat.
PrefabEntry hussarPrefab(PrefabEntry entry);

}  // namespace tussle
