#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>

#include "engine/physics/Collider.h"
#include "units/framework/behaviour/BalancedAnimal.h"
#include "units/framework/body/JointStrengthControl.h"

namespace tussle {

class SharpDamageInflicterMaster;

/// The base of all that walk on two legs like a man. The main body is the lower spine, and the chest the upper.
class Humans : public BalancedAnimal {
public:
  /// The fight of the types that close in to strike: it charges, walks in once near, strikes, and charges again once
  /// the enemy draws away.
  enum class Melee { Enter = 1, Charge, Strike };

  /// When the arms and spine hold the attack drive.
  enum class Stiffens { Throughout, WhileStriking, Never };

  /// Extra balancing while it strikes.
  struct Brace {
    Balancing balance;
    /// Only while upright within it; none at any lean.
    std::optional<float> tilt;
  };

  /// States that the arms and the head fade to; an empty one is left alone.
  struct Poise {
    std::string_view arms;
    std::string_view head;
  };

  /// How one type's melee differs from another's.
  struct Approach {
    Pace run;
    Pace walk;
    /// As it charges and as it closes in, after the gait's.
    Poise chargePoise;
    Poise strikePoise;
    float armsFade = 0.3f;
    float headFade = 0.3f;
    /// It sets off only when upright within it; none sets off at once.
    std::optional<float> entryTilt;
    /// Metres within which it closes in, and beyond which it charges again.
    float strikeWithin = 0;
    float chargeBeyond = 0;
    /// Distances count the height; otherwise they are level.
    bool straightLine = false;
    /// It closes in only on an enemy on its floor, and charges again when the enemy leaves it.
    std::optional<Floor> floor;
    /// Charging again, it goes straight back to the charge; otherwise to the entry, which may wait to be upright.
    bool rechargesAtOnce = false;
    Stiffens stiffens = Stiffens::Throughout;
    std::optional<Brace> brace;
  };

  /// How a big fighter closes in: it runs, walks once near an enemy on its floor that does not run away, and runs
  /// again once the enemy draws away, leaves the floor or runs.
  struct Closing {
    float walkWithin = 0;
    float runBeyond = 0;
    Floor floor;
  };

  void link(Rig& rig) override;

protected:
  /// A giant's torques grow with the editor's scale, as the pull of its weight about its feet does; a man's stay as
  /// they are at any size.
  enum class Build { Man, Giant };

  explicit Humans(const UnitTraits& traits, Build build = Build::Man);

  Ref<JointStrengthControl> jointStrengthControl;
  Ref<RigidBody> upperArmRRigidBody;
  Ref<RigidBody> lowerArmRRigidBody;

  /// To the creature's `attack` profile, and its groups' normal rows back; nothing without one. Both also act on a unit
  /// that lies limp.
  void setJointAttackStrength();
  void setJointNormalStrength();
  void calmDown() override;

  /// As `trackEnemyOrLeave`, but `distanceToTarget` counts the height too.
  bool trackEnemyInSpaceOrLeave();
  /// Makes a trigger of the template the edge of a blade that `hand` swings.
  SharpDamageInflicterMaster& addBlade(Object& edge, RigidBody& hand, float damage);
  /// Makes a piece of gear something that drops off, weighing `mass` once loose. One that is not solid while it is held
  /// lies on `looseCollider` once it has dropped.
  template <class Piece>
  static Piece& addPiece(Object& gear, float mass, Collider* looseCollider = nullptr) {
    Piece& piece = gear.add<Piece>();
    piece.detachedMass = mass;
    piece.looseCollider = looseCollider;
    if (looseCollider) looseCollider->setEnabled(false);
    return piece;
  }
  /// Its size in the editor, by which its reach and the other lengths of its fight grow.
  float size() const;
  /// Whether it walks in this step; `walking` says so for the next, and is kept from one fight to the next.
  bool walksIn(bool& walking, const Closing& closing) const;
  /// A heavy thud wherever one of these triggers of its fists lands, the ground aside.
  void addHeavyPunchSounds(Rig& rig, std::initializer_list<std::string_view> knuckles);
  /// Caps the turning of the arm that swings a weapon; in the start step.
  void limitSwordArmTurn();

  // The melee

  /// A whole fight step of a type that only closes in and strikes.
  void fightInMelee(const Approach& approach);
  /// Follows the enemy and stiffens as the approach says; leaves the fight without an enemy, and then answers false.
  bool trackInMelee(const Approach& approach);
  /// The step of the present sub-state.
  void meleeStep(const Approach& approach);
  /// The stances of the charge and of closing in.
  virtual void charge(const Approach& approach);
  virtual void closeIn(const Approach& approach);
  /// Every step of the charge, before it may close in.
  virtual void whileCharging() {}
  /// Every step of the strike, before it may charge again.
  virtual void strike() {}

private:
  bool isTargetOnFloor(const Approach& approach) const;
  void takePoise(const Poise& poise, const Approach& approach);

  DriveProfile attackDrives_;
};

}  // namespace tussle
