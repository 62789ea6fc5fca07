#pragma once

#include <array>
#include <span>
#include <string_view>

#include "units/framework/behaviour/BalancedAnimal.h"
#include "units/framework/body/JointStrengthControl.h"

namespace tussle {

class ClawHook;

/// The base of the apes and of what is built like them. The main body is the lower spine, and the chest the upper.
/// Every fight step follows the enemy, runs the type's move and calls out; the type's moves are made of those below:
/// guards and punches by the height of the target, a throw of what the claws hold by its mass, and the pulls of a limb
/// at the target. An override of `link` calls this one's.
class Primates : public BalancedAnimal {
public:
  /// How one ape's fight step differs from another's.
  struct Frame {
    /// It also calls out in the step in which it loses its enemy.
    bool callsOutOnLoss = false;
  };

  /// Bands of the target's depth below the enemy searcher, from the highest down: a depth beyond the first `count`
  /// edges is in the band after them.
  struct HeightBands {
    std::array<float, 3> edges{};
    int count = 0;
    /// A depth right on an edge is in the lower band.
    bool edgeGoesLower = false;

    constexpr int of(float depth) const {
      int band = 0;
      while (band < count && (depth > edges[band] || (edgeGoesLower && depth == edges[band]))) ++band;
      return band;
    }
  };

  /// A throw of what the claws hold up into the air.
  struct Toss {
    /// Kilograms of the whole victim below which it is thrown.
    float lighterThan = 0;
    /// Newtons a kilogram on the held body.
    float liftPerKilogram = 0;
    /// Seconds from the start at which the claws let go, and the throw ends.
    float letGoAfter = 0;
    float duration = 0;
  };

  void link(Rig& rig) override;

protected:
  Primates(const UnitTraits& traits, const Frame& frame);

  /// The step of the type's move in the present sub-state, the entry's too, while it has an enemy.
  virtual void fight(int move) = 0;
  /// The fight goes on after the enemy is lost, towards the last target, while this holds: as while a thrown weapon
  /// is still to come back.
  virtual bool hasUnfinishedMove() const { return false; }

  Ref<JointStrengthControl> jointStrengthControl;
  /// Its hooks `clawL` and `clawR`, once `linkClaws` has fetched them; else empty.
  std::array<Ref<ClawHook>, 2> claws;
  void linkClaws(Rig& rig);
  /// A heavy thud when a fist's `knucklesL` or `knucklesR` trigger meets anything but the land and its scenery.
  void addPunchSounds(Rig& rig);
  /// What the arms were last asked to show by `guard` or `punch`: "" at first.
  std::string_view armState;

  /// The distance from the enemy searcher, level, in place of that from the main body.
  bool trackEnemyFromSearcher();
  /// Metres by which the target lies below the enemy searcher.
  float targetDepth() const;
  int targetBand(const HeightBands& bands) const { return bands.of(targetDepth()); }

  /// Cross-fades the arms to a state unless they were last asked for it; the arms then play at `speed`.
  void guard(std::string_view state, float fade, float speed);
  /// Plays a punch at once, unless it was the last asked for or the arms' present punch has not played out.
  void punch(std::string_view state, std::span<const std::string_view> punches);
  bool hasArmsPlayedOut() const;

  /// To the creature's `attack` profile and back; nothing without one.
  void setJointAttackStrength();
  void setJointNormalStrength();
  void calmDown() override { setJointNormalStrength(); }

  /// The first claw that holds an enemy lighter than the toss throws; else null.
  ClawHook* catchToToss(const Toss& toss) const;
  /// One step of the throw of a victim of `mass`, by `timeInState`: true once it is over.
  bool toss(const Toss& toss, float mass);
  /// A force on a body along the way from `from` to the motion target.
  void pullAtTarget(RigidBody& body, float force, const Vec3& from);
  void pullAtTarget(RigidBody& body, float force);
  /// The same towards another point.
  static void pullTowards(RigidBody& body, const Vec3& point, float force, const Vec3& from);
  static void pullTowards(RigidBody& body, const Vec3& point, float force);

private:
  void processFightState() final;

  const Frame& frame_;
  DriveProfile attackDrives_;
};

}  // namespace tussle
