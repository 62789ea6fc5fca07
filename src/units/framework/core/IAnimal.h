#pragma once

#include <vector>

#include "engine/scene/Object.h"
#include "units/framework/core/PrefabsManager.h"
#include "units/framework/core/Timing.h"

namespace tussle {

class AnimalPropsOverride;
class AnimalStats;
class EnemySearcher;
class IAnimalInfo;
class IAnimalRigidBodyControl;
class IDamageTakerProcessor;
class MeshRenderer;
class Pathfinding;
class TeamColourSetter;

enum class AIMode { NONE, IDLE, ENEMY_SEARCH, FIGHT, ESCAPE, FORCE_RUN_TO_DESTINATION, FORCE_WALK_TO_DESTINATION };
enum class ActivityMode { IDLE, WALK, RUN, FIGHT_CROUCH, BITING, ATTACK, FLY };

/// The root of every unit: its team, what it thinks and does each physics step, and its falls. It moves no body itself.
/// Death destroys this component and leaves the body.
class IAnimal : public Component, public PrefabStamp {
public:
  /// The sub-state in which every mode is entered.
  static constexpr int kEntry = 1;
  /// The ground distance of a unit that has nothing below it.
  static constexpr float kNoGround = 1000;

  /// The living placed units, in the order in which they started.
  static std::vector<Ref<IAnimal>> animalRegister;
  static const std::vector<Ref<IAnimal>>& getAnimalRegister() { return animalRegister; }
  static void setAnimalRegister(std::vector<Ref<IAnimal>> newRegister) { animalRegister = std::move(newRegister); }
  static void removeFromAnimalRegister(const IAnimal& animal);

  Ref<IAnimalInfo> animalInfo;
  Ref<EnemySearcher> enemySearcher;
  Ref<IDamageTakerProcessor> damageProcessorScript;
  Ref<IAnimalRigidBodyControl> rigidBodyControlScript;
  Ref<AnimalPropsOverride> propsOverrideScript;
  Ref<Pathfinding> pathFindingScript;
  Ref<AnimalStats> animalStats;
  Ref<TeamColourSetter> teamColourSetter;
  Ref<Object> selectCircle;
  /// What venom paints; may be empty.
  Ref<MeshRenderer> skinRenderer;
  /// Where the AI wants to go, and the point on the way there that the body steers to.
  Ref<Object> motionTarget;
  Ref<Object> motionTargetEffective;

  AIMode defaultIdleState = AIMode::ENEMY_SEARCH;
  AIMode mode = AIMode::NONE;
  int subState = kEntry;
  ActivityMode activityMode = ActivityMode::IDLE;

  // Team and AI

  /// 1 is the player's; all others are enemies of it and of each other.
  int getTeam() const { return team_; }
  void setTeam(int team);
  AIMode getCurrentAIMode() const { return mode; }
  ActivityMode getCurrentActivityMode() const { return activityMode; }
  AnimalPropsOverride& getPropsOverride() const;
  bool isAIOn() const { return isAIOn_; }
  /// Also activates the attached weapons.
  void turnOnAI();
  /// The unit still stands, falls and lands.
  void turnOffAI();

  // Orders

  virtual void forceStop();
  virtual void forceAnimalToRunToDestination(const Vec3& destination);
  virtual void forceAnimalToWalkToDestination(const Vec3& destination);
  virtual void forceAnimalToAttackChosenEnemy(IAnimalInfo& chosenEnemy);
  void overrideMotionTarget(const Vec3& destination) { motionTarget->setPosition(destination); }
  /// Metres between the units of a group that is ordered somewhere.
  virtual float forcedMoveFinalDestinationSeparation() const = 0;
  void showSelectCircle() { selectCircle->setActive(true); }
  void hideSelectCircle() { selectCircle->setActive(false); }

  // Health

  virtual bool isAlive() const;
  virtual void kill();
  float getMainHealthRatio() const;
  IDamageTakerProcessor& getDamageProcessor() const;
  /// Called after a blast, a flame or venom has done its damage. The attacker may be empty.
  virtual void processExplosionOrVenomDamageExtra(float /*damage*/, const Ref<IAnimal>& /*inflicterAnimal*/) {}
  /// Its own health has run out while another of its lives keeps it in the battle, as a head of a beast of many heads
  /// does: only what that health kept alive dies.
  virtual void onOwnHealthLost() {}
  /// A unit is counted in when it starts, and out when it dies or is destroyed alive.
  virtual void increaseAliveCount() {}
  virtual void decreaseAliveCount() {}

  // Body

  float getAnimalMass() const;
  /// Not always of unit length.
  virtual Vec3 forwardDirection() const = 0;
  /// The object from which the ground is measured.
  virtual Object& getHeightReference() const = 0;
  Vec3 getHeightReferencePos() const { return getHeightReference().position(); }
  float getDistanceToGround() const { return distanceToGround; }
  bool isFallingOrLanding() const { return fall_ != Fall::Grounded; }
  /// Whether `position` lies less than `upTolerance` above the height reference and less than `downTolerance` below it.
  bool sameFloor(const Vec3& position, float upTolerance, float downTolerance) const;

  int getPrefabIndex() const { return prefabIndex; }
  float getPrice() const { return price; }

  /// The unsigned angle, in radians, between (x, y) and the y axis.
  static float getAngle(float x, float y);

protected:
  /// As of the last ground check.
  bool isOffTheGround = false;
  float distanceToGround = 0;
  Vec3 groundPos{0};

  void enterMode(AIMode newMode);

  void start() override;
  void onDestroy() override;
  virtual void extraStartProcessing() {}
  /// At the end of every physics step, whatever the unit is doing.
  virtual void extraFixedUpdateProcessing() {}
  virtual void turnOnAIExtra() {}
  virtual void turnOffAIExtra() {}

  // Every step on the ground: the handler of `activityMode`.
  virtual void processActivityMode();
  virtual void processIdling() {}
  virtual void processWalking() {}
  virtual void processRunning() {}
  virtual void processFlying() {}
  virtual void processAttacking() {}

  // Then, while the AI is on: the handler of `mode`.
  virtual void processAIMode();
  virtual void processIdleState() {}
  virtual void processEnemySearchState() {}
  virtual void processFightState() {}
  virtual void processForcedRunToDestinationState() {}
  virtual void processForcedWalkToDestinationState() {}
  virtual void processEscape() {}

  virtual void checkIfOffTheGround();
  /// Measures `distanceToGround` and `groundPos` at most once a `period`, and answers whether it did.
  bool measureGround(float period);
  virtual float heightConsideredOffGround() const = 0;
  virtual void offTheGroundExtraProcessing() {}
  virtual void processingFallingExtraProcessing() {}
  virtual void hitTheGroundExtraProcessing() {}

private:
  enum class Fall { Grounded, Falling, Landing };

  void fixedUpdate() final;
  void processFalling();
  void orderMove(AIMode move, const Vec3& destination);

  int team_ = 0;
  bool isAIOn_ = true;
  bool isCounted_ = false;
  Fall fall_ = Fall::Grounded;
  Cooldown landing_;
  Cooldown groundCheck_;
};

namespace Util {
/// The unit that `object` belongs to; null when there is none, or it has died.
inline IAnimal* getAnimalScript(const Object& object) {
  return object.findInParents<IAnimal>();
}
}  // namespace Util

}  // namespace tussle
