#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "content/sounds/Sounds.h"
#include "units/framework/families/Dinosaur.h"

namespace tussle {

class ClawHook;

/// The two-legged hunters that fight with their jaws. Every fight step follows the enemy, runs the type's move and
/// calls out; the first move of a fight only turns the head, and the fight ends once the enemy is lost. The type's
/// moves work the prey of `jawBite` with `shake` and the moves beside `ClawHook`.
class Theropod : public Dinosaur {
public:
  /// How one theropod's fight step differs from another's.
  struct Frame {
    /// Of the head as a fight begins, from its rest by default.
    std::string_view entryHead;
    /// The arms go to it with the head; empty leaves them alone.
    std::string_view entryArms;
    float entryFade = 0.5f;
    /// The move that the entry leads to.
    int firstMove = 2;
    /// It sets off at this run as the fight begins, whatever its approach did before.
    std::optional<Pace> entryRun;
    /// A lost enemy ends the fight before the move, which then does not run; otherwise after it.
    bool leavesBeforeMove = false;
    /// Moves that run to their end when the enemy is lost; 0 is none.
    std::array<int, 2> finishedMoves{};
    float roarVolume = 1;
    /// It calls out only while it has an enemy.
    bool roarsAtEnemy = false;
    /// It has a `jawBite`; one without fights by other means.
    bool bites = true;
  };

  /// Jerks of the back spine to one side and then to the other, by the clock of `timeInState`, which may count
  /// either way: there are none while it is below 0.
  struct Shake {
    /// Newton metres, the first jerk's way; positive turns right.
    float torque = 0;
    /// Seconds: the jerks repeat with it; the second begins at `backFrom` in it, and each lasts `jerk`.
    float period = 0;
    float backFrom = 0;
    float jerk = 0.2f;
    /// About the world's vertical, in place of the back spine's own.
    bool aboutWorld = false;
  };

  void link(Rig& rig) override;

protected:
  Theropod(const UnitTraits& traits, const Frame& frame);

  /// The step of a move of the type's own: every one but the entry.
  virtual void fight(int move) = 0;
  /// Every step that the fight goes on, the entry's too, before the move: what holds in all of them.
  virtual void beforeMove() {}
  /// Every step that the fight goes on, the entry's too, after the move.
  virtual void afterMove() {}
  /// Just before a lost enemy ends the fight.
  virtual void onEnemyLost() {}

  void shake(const Shake& shake);
  void pullHeadDown(float force, const Vec3& at);
  /// Towards the motion target, along the line from `from`, at `at`.
  void pullHeadToTarget(float force, const Vec3& from, const Vec3& at);
  /// The bite's crunch, heard at `at`, and then the prey's blood and its death.
  void playCrunch(const Vec3& at);
  void crunchHeldPrey();
  /// Presses both toes to the ground, to brace the legs.
  void pushFeetDown(float force);

  Ref<ClawHook> jawBite;

private:
  void processFightState() final;
  /// Turns the head as the frame asks, and goes on to the type's first move.
  void beginFight();
  bool isFinishing() const;

  const Frame& frame_;
  Sound crunchSound_ = sound("crunch");
  /// The toes, where the body plan has them.
  std::array<Ref<RigidBody>, 2> feet_;
};

}  // namespace tussle
