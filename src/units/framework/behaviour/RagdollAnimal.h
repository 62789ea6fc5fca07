#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Clock.h"
#include "engine/physics/RigidBody.h"
#include "units/framework/behaviour/UnitTraits.h"
#include "units/framework/body/IJointStrengthControl.h"
#include "units/framework/core/IAnimal.h"
#include "units/framework/damage/DamageOverride.h"
#include "units/framework/sounds/IAnimalAudio.h"
#include "units/framework/targeting/EnemySearcher.h"

namespace tussle {

class Rig;

/// A unit with a jointed, animated body. From its `UnitTraits` it idles, searches, obeys orders, calls out, falls and
/// dies. Its family adds the forces that move it, and its type adds the fight.
class RagdollAnimal : public IAnimal, public AnimDamageOverride {
public:
  /// Something carries it through the air in this step, as wings do: a fall counts only while it is not carried.
  void carry() { carriedAt_ = now(); }
  /// The body that is measured and driven: the back or lower spine, or a crawler's head.
  Ref<RigidBody> mainRigidBody;
  /// The front or upper spine. This and all below may be empty, where the body plan has none.
  Ref<RigidBody> chestRigidBody;
  Ref<RigidBody> headRigidBody;
  Ref<Animator> legsAnimator;
  Ref<Animator> armsAnimator;
  Ref<Animator> headAnimator;
  Ref<IJointStrengthControl> jointStrength;
  Ref<IAnimalAudio> voice;

  const UnitTraits& traits() const { return traits_; }
  /// Called once on the built, sleeping template: fetch bodies and markers here, and add the type's own components.
  virtual void link(Rig& /*rig*/) {}
  /// The largest torque per rad/s that balances or steers the main body, which must have the inertia to take it.
  virtual float largestTorque() const;
  /// Metres a second, up to which the unit is driven when it runs; 0 when only its feet move it.
  virtual float runSpeedLimit() const { return traits_.locomotion.run.drive.maxSpeed; }
  /// Neither thrown nor tipped over.
  virtual bool isOnItsFeet() const { return !isFallingOrLanding(); }

  /// After each hit that the unit takes, the killing one too.
  virtual void onHurt(float /*damage*/) {}
  /// At death, before the body goes limp. This component lasts until the end of the frame.
  virtual void onDeath() {}

  IJointStrengthControl& getJointStrengthControl() const { return *jointStrength; }
  void increaseAliveCount() override { Chorus::of(traits_.voice).join(); }
  void decreaseAliveCount() override { Chorus::of(traits_.voice).leave(); }
  /// Of this type.
  int aliveCount() const { return Chorus::of(traits_.voice).aliveCount(); }
  void applyDamageMultiplier(float multiplier) override { damageMultiplier = multiplier; }

  /// The level part of the main body's forward axis.
  Vec3 forwardDirection() const override { return horizontal(mainRigidBody->object().forward()); }
  Object& getHeightReference() const override { return mainRigidBody->object(); }
  float forcedMoveFinalDestinationSeparation() const override { return traits_.orderSpacing; }

protected:
  RagdollAnimal(const UnitTraits& traits, const Family& family) : traits_(traits), family_(family) {}

  /// For a unit whose own rules make it faster as it grows: on the speed limit, and on the ground that its gaits
  /// cover. Set it in `extraStartProcessing`.
  float speedScale = 1;

  const Family& family() const { return family_; }
  bool goesLimp() const { return family_.goesLimp && !traits_.staysStiff; }

  // Stances. Each chooses the activity, and so the forces that act.

  virtual void idleInit(float crossPhade);
  virtual void walkInit(float crossPhade, float walkSpeed);
  virtual void runInit(float crossPhade, float runSpeed);
  virtual void walkBackwardsInit(float crossPhade, float walkSpeed);
  virtual void takeStance(ActivityMode activity, const Stance& stance, float crossPhade, float legsSpeed,
                          float armsSpeed);
  void setLimbsSpeed(float speed);
  /// Cross-fades, and remembers the state in `legsAnimation` or `armsAnimation`.
  void legsAnimatorPlay(std::string_view anim, float crossPhade);
  void armsAnimatorPlay(std::string_view anim, float crossPhade);
  std::string legsAnimation;
  std::string armsAnimation;

  // Outside the fight

  /// On entering the idle, search or an ordered state, after its stance: undo here what the fight left on.
  virtual void calmDown() {}
  /// Every idle and search step in which the searcher holds an enemy. Starts the fight.
  virtual void onEnemySighted();
  /// Whether the unit may set off on an order.
  virtual bool isReadyForOrders() const;
  /// Within `reach` metres of where it was ordered to, and on that floor.
  virtual bool isNearDestination(float reach) const;
  /// The level axes along which a wander point is chosen.
  virtual std::array<Vec3, 2> wanderAxes() const;

  void processIdleState() override;
  void processEnemySearchState() override;
  void processForcedRunToDestinationState() override;
  void processForcedWalkToDestinationState() override;

  // For the fight

  /// The editor's multiplier, for damage that the type deals by itself.
  float damageMultiplier = 1;
  /// From the main body to the motion target, level, as of the last `trackEnemy`.
  float distanceToTarget = 0;
  /// The step within a move, from 1, and the seconds spent in it: the move adds to them itself.
  int attackState = 1;
  float timeInState = 0;
  /// Adds this step to `timeInState`, and answers whether that is now past `duration`.
  bool hasLasted(float duration) {
    timeInState += deltaTime();
    return timeInState > duration;
  }
  /// On to `step` of the move, its clock back at 0.
  template <class Step>
  void toStep(Step step) {
    attackState = static_cast<int>(step);
    timeInState = 0;
  }

  bool hasEnemy() const { return static_cast<bool>(enemySearcher->closestEnemy); }
  /// Moves the motion target to the enemy's aim point and measures `distanceToTarget`. False without an enemy.
  bool trackEnemy();
  /// The same, but without an enemy it also leaves the fight.
  bool trackEnemyOrLeave();
  void leaveFight() { enterMode(defaultIdleState); }
  /// The enemy faces the way this unit does.
  bool isEnemyRunningAway() const;
  bool isTargetOnFloor(const Floor& floor) const { return sameFloor(motionTarget->position(), floor.up, floor.down); }
  /// The head back to its stances' rest; with `offset`, from that share of the clip on.
  void restHead(float fade) { headAnimator->crossFade(traits_.stances.headAtRest(), fade); }
  void restHead(float fade, float offset) { headAnimator->crossFade(traits_.stances.headAtRest(), fade, offset); }
  /// The sub-state as a type's own enumeration, whose entry must be 1.
  template <class State>
  State subStateAs() const {
    return static_cast<State>(subState);
  }
  /// Also starts `attackState` and `timeInState` afresh.
  template <class State>
  void setSubstate(State state) {
    subState = static_cast<int>(state);
    attackState = 1;
    timeInState = 0;
  }

  // Falls

  /// Metres a second, of the main body in the present or the last fall.
  float maxFallSpeed = 0;
  /// When it was carried last.
  float carriedAt_ = -1;

  float heightConsideredOffGround() const override;
  void offTheGroundExtraProcessing() override;
  void processingFallingExtraProcessing() override;
  void hitTheGroundExtraProcessing() override;

  void start() override;

private:
  void keepPaceWithSize();
  void takeGait(ActivityMode activity, const Stance& stance, float crossPhade, float speed);
  void lookOut(const Glances& glances);
  void pauseSearch(const RandomRange& pause);
  void chooseWanderPoint();
  void walkToWanderPoint();
  bool beginOrder();

  const UnitTraits& traits_;
  const Family& family_;
  Cooldown nextGlance_;
  Cooldown searchPause_;
  /// Seconds on the present wander leg or the last stretch of a run, or near the end of an ordered walk.
  float timeWalking_ = 0;
};

}  // namespace tussle
