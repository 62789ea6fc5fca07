#pragma once

#include <string_view>

#include "units/framework/behaviour/BalancedAnimal.h"
#include "units/framework/behaviour/Flight.h"
#include "units/framework/body/JointStrengthControl.h"

namespace tussle {

/// Metres from the destination, level, and above the ground.
struct Nearness {
  float distance = 0;
  float height = 0;
};

/// Making room for an attack run, by flying out to a point beside the enemy.
struct SwoopOut {
  /// Metres: an enemy nearer than this is too near to dive at.
  float within = 0;
  /// The least and the most whole metres by which the point lies beyond the enemy.
  int leastBeyond = 0;
  int mostBeyond = 0;
  /// Seconds after which it turns on the nearest enemy anyway.
  float patience = 0;
};

/// What a flying type adds to its `UnitTraits`, in which the run stands for the flight to a destination.
struct FlyerTraits {
  /// Newtons that always lift it in flight; it must weigh as much.
  float minLiftForBalance = 0;
  /// Each unit draws its cruising height from this.
  RandomRange altitudeAdjustment;
  /// Higher above the ground than this, it is airborne.
  float airborneHeight = 0;
  /// A flight ends on the ground within these metres of its destination.
  float arrival = 0;
  /// Within the first it stops flying, and within the second it lowers its legs.
  Nearness landing;
  Nearness legsDown;
  Flight cruise;
  SwoopOut swoop;
  std::string_view wingFlap;
};

/// A unit that stands while it idles, takes off to travel or to fight, and lands when it has nothing left to do.
/// It never counts as falling. Its wings play on the arms animator, and its chest, which no animator may have, leans
/// with the flight. An override of `link` calls this one's.
class Flyer : public BalancedAnimal {
public:
  /// The sub-states of the fight. Each type flies them in its own way.
  enum class Fight { Choose = 1, SwoopOut, Dive, Strike, Carry };

  const FlyerTraits& flyerTraits() const { return flyer_; }
  bool isAirborne() const { return airBorne; }
  /// The world height that the last step of flight aimed at.
  float getCruisingAltitude() const { return cruisingAltitude; }
  float runSpeedLimit() const override { return flyer_.cruise.cruise.maxSpeed; }
  void link(Rig& rig) override;

protected:
  static constexpr std::string_view kWingsIdle = "WingsIdle";
  static constexpr std::string_view kWingsFlap = "WingsFlap";
  static constexpr std::string_view kLegsIdle = "LegsIdle";
  static constexpr std::string_view kLegsFly = "LegsFly";

  Flyer(const UnitTraits& traits, const FlyerTraits& flyer);

  /// One step of flight to the effective motion target, at a height that follows from the other two.
  virtual void fly(const Flight& flight, float distanceToTarget2D, const Vec3& targetPos) = 0;
  /// A step of the flight to a destination. Answers false once the unit is there, and has folded its wings.
  bool flyToDestination();
  void landIfAirborne();

  Animator& wingsAnimator() const { return *armsAnimator; }
  /// Degrees by which the chest dips and rolls to the left.
  void lean(float pitch, float roll) { frontSpineRef->setLocalEulerAngles({pitch, 0, roll}); }
  /// Level, from the back spine.
  float distanceTo(const Vec3& point) const;
  float distanceToMotionTarget() const { return distanceTo(motionTarget->position()); }

  // The fight. All of these run with a living `chosenEnemy`.

  virtual void swoopOut() = 0;
  virtual void dive() = 0;
  virtual void strike() = 0;
  virtual void carry() = 0;
  /// Asked at the end of every step but those of the carry. Prepares it and answers true when prey is held.
  virtual bool tryToCarry() = 0;
  /// When an attack begins.
  virtual void attackInit();
  virtual void enter(Fight state) { setSubstate(state); }

  /// Ends a step of `dive`: it strikes within `reach` metres of the motion target, and gives up after `patience` s.
  void closeIn(float reach, float patience);
  void aimStraightOn();
  Vec3 closestDamagePoint() const;

  void runInit(float crossPhade, float runSpeed) override;
  void calmDown() override { lean(0, 0); }
  void onDeath() override;
  void extraFixedUpdateProcessing() override;
  void processIdleState() override;
  void processForcedRunToDestinationState() override;

  Ref<JointStrengthControl> jointStrengthControl;
  Ref<IAnimalInfo> chosenEnemy;
  float cruisingAltitudeAdj = 0;
  float cruisingAltitude = 0;
  bool airBorne = false;
  /// The ground below its last take-off.
  Vec3 lastKnownLandPoint{0};

private:
  void extraStartProcessing() override;
  void checkIfOffTheGround() override;
  bool isNearDestination(float reach) const override;
  void processFightState() override;

  float stature() const;
  bool isWithin(const Nearness& limit) const;
  void fight();
  void chooseAttack();
  void endSwoopIfClear();

  const FlyerTraits& flyer_;
  Ref<Object> frontSpineRef;
};

}  // namespace tussle
