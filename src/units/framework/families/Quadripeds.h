#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "units/framework/behaviour/RagdollAnimal.h"
#include "units/framework/body/JointStrengthControl.h"

namespace tussle {

/// A torque of fixed size that only changes its sign, and the rate that is wanted per unit of tilt.
struct FixedBalancing {
  float strength = 0;
  float speed = 0;
};

/// The forces of one activity of a `Quadripeds`. A part that is left out does not act.
struct QuadripedGait {
  FixedBalancing sideways;
  FixedBalancing front;
  Steering steer;
  /// Times the steering's speed: balancing that is added while the body turns fast.
  float turnBalancing = 0;
  RunDrive drive;
  /// The height of its heading beyond which the unit tips over.
  float forwardAngleMax = 0.5f;
  /// Otherwise it only balances while it is upright.
  bool alwaysBalances = false;
};

/// The chargers' one head attack: while the target is within reach the head butts, and beyond it the head is raised
/// and calmed again. The neck and head take the creature's drive profile "butt" for as long as a butt plays.
struct Butt {
  /// Metres from the searcher to the target: level, or in a straight line.
  float within = 2;
  bool inAStraightLine = false;
  /// Seconds from one butt to the next, however long it lasts. Without it, a butt that has ended plays again at once.
  std::optional<RandomRange> period;
  /// Of the state being left; 0 plays the butt at once.
  float fade = 0;
  /// Of the head; each butt plays one of those that are given.
  std::array<std::string_view, 2> states;
};

/// What a `Quadripeds` has in place of `UnitTraits::locomotion`.
struct QuadripedLocomotion {
  Tilt upright;
  QuadripedGait idle;
  QuadripedGait walk;
  QuadripedGait run;
  FixedBalancing recovery;
  /// Seconds before it gets up, less twice the share of health that is left.
  RandomRange getUpWait;
  /// When set, it stands again no sooner than this many seconds into getting up; otherwise as soon as it is upright.
  std::optional<float> shortestGetUp;
  /// Its weight shifts to the run markers while it runs.
  bool leansIntoRun = true;
};

/// The heavy four-legged chargers. Their spine bodies lie along x with z up: the back spine has +x forward and +y to
/// the right, and the front spine is turned half round z. The back spine is balanced and steered, and the front one
/// driven. The fight is a charge; a type adds its head attack. An override of `link` calls this one's.
class Quadripeds : public RagdollAnimal {
public:
  void link(Rig& rig) override;
  void onDeath() override { shiftWeight(fallCOG_); }

  /// From the front spine to a point ahead of it, of unit length.
  Vec3 forwardDirection() const override;
  float largestTorque() const override;
  float runSpeedLimit() const override { return locomotion_.run.drive.maxSpeed; }
  bool isOnItsFeet() const override { return !isOffBalance_ && RagdollAnimal::isOnItsFeet(); }

protected:
  Quadripeds(const UnitTraits& traits, const QuadripedLocomotion& locomotion, const Butt& butt);

  Ref<JointStrengthControl> jointStrengthControl;

  RigidBody& getRigidBodyForBalancing() const { return *mainRigidBody; }
  RigidBody& getRigidBodyForRunning() const { return *chestRigidBody; }
  bool isUpright() const;
  /// The forces of the present activity, for a type that chooses among more.
  virtual QuadripedGait gait() const;
  /// On entering the fight.
  virtual void beginCharge();
  /// Every step of the charge: the butt, and what a type adds to it.
  virtual void headAttack() { butt(); }
  void butt();
  /// From the searcher to the target, as the butt measures it.
  float buttDistance() const;
  /// Gives neck and head their standing drives.
  void calmDown() override;

  void idleInit(float crossPhade) override;
  void walkInit(float crossPhade, float walkSpeed) override;
  void runInit(float crossPhade, float runSpeed) override;

private:
  enum class Fight { Enter = 1, Charge };

  /// Points of the back and of the front spine.
  struct CentresOfMass {
    Vec3 back{0};
    Vec3 front{0};
  };

  void processActivityMode() override;
  void processFightState() override;
  bool isReadyForOrders() const override { return isUpright(); }
  std::array<Vec3, 2> wanderAxes() const override;

  /// The back takes the inertia that the present forces need, and no more. With the floor of its strongest gait at
  /// every pace, a small unit's back turns so sluggishly at a walk that its short legs fold under it.
  void keepInertiaFor(const QuadripedGait& gait);
  void balancing(const FixedBalancing& sideways, const FixedBalancing& front);
  void sidewaysBalancing(const FixedBalancing& values);
  void frontBalancing(const FixedBalancing& values);
  void direction(const Steering& steering, float turnBalancing);
  void applyRunForces(const RunDrive& drive);
  bool isWithin(const Tilt& tilt) const;
  void checkBalance(float forwardAngleMax);
  void getUp();
  void shiftWeight(const CentresOfMass& centres);

  const QuadripedLocomotion& locomotion_;
  const Butt& butt_;
  /// Of the neck and the head, for as long as it butts.
  DriveProfile buttDrives_;
  Cooldown nextButt_;
  Ref<Object> frontRef_;
  CentresOfMass normalCOG_;
  CentresOfMass runCOG_;
  CentresOfMass fallCOG_;
  /// Of the main body, in kg·m²; 0 until the first step.
  float inertiaFloor_ = 0;
  bool isOffBalance_ = false;
  bool spineRestored_ = true;
  float timeToStartGettingUp_ = 0;
  Cooldown extraBalancing_;
};

}  // namespace tussle
