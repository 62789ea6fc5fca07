/*
 * Launches homing missiles and follows them step by step until they are gone. A launch returns the
 * missile, follow samples its body on each step, and the resulting Flight tells how high it
 * climbed, where it was last seen and how long it lived. The tests compare that end with the
 * target's place, or with the last place of a target destroyed on the way.
 */
#include <algorithm>

#include "units/framework/targeting/IAnimalInfo.h"
#include "weapons/WeaponTest.h"
#include "weapons/projectiles/Missile.h"

namespace tussle {
namespace {

class Missiles : public WeaponTest {
protected:
  /// Fires a rocket from the ground at the target's aim point, and follows it until it has gone off.
  struct Flight {
    float highest = 0;
    Vec3 end{0};
    float seconds = 0;
  };

  Flight follow(
      Missile& missile, const std::function<void()>& onEachStep = [] {}) {
    Flight flight;
    const float start = now();
    // The missile's object is destroyed when it goes off, so the Ref turning empty marks the end.
    // flight.end is then the position from the last step on which the body still existed, and the
    // 10 s limit stops a missile that never ends.
    const Ref<Object> body = missile.object();
    arena.runUntil(
        [&] {
          if (!body) return true;
          flight.end = body->position();
          flight.highest = std::max(flight.highest, flight.end.y);
          onEachStep();
          return false;
        },
        10);
    flight.seconds = now() - start;
    return flight;
  }

  Object& shooterRoot() { return arena.scene().createObject("Launcher"); }

  /// The target 12 m away is destroyed that many seconds after the launch.
  void expectToEndWhereTheTargetWasLastSeen(float goneAfter) {
    Object& aim = arena.scene().createObject("Aim", {{0, 1, 12}});
    Shooter shooter;
    shooter.root = shooterRoot();
    Vec3 lastAim{0};
    Ref<Object> target = aim;
    const Flight flight = follow(Rocket::fire({kUp * 0.5f, {}}, 1, shooter, aim), [&] {
      if (!target) return;
      // The position is stored before the target may be destroyed, so lastAim keeps the last place
      // the missile could have seen. On later steps the empty Ref returns early.
      lastAim = target->position();
      if (now() > goneAfter) destroy(*target);
    });
    EXPECT_LT(distance(flight.end, lastAim), 1.5f);
    EXPECT_LT(flight.seconds, 5) << "it flew on until its fuse";
  }
};

TEST_F(Missiles, ARocketClimbsBeforeItHomesAndGoesOffAtItsTarget) {
  IAnimal& victim = target({0, 0, 3});
  Object& aim = *victim.animalInfo->damagePositions.front();
  Shooter shooter;
  shooter.root = shooterRoot();
  const Flight flight = follow(Rocket::fire({kUp * 0.5f, {}}, 1, shooter, aim));
  EXPECT_GT(flight.highest, 6) << "it homed before its climb";
  EXPECT_LT(distance(flight.end, aim.position()), 1.5f);
  EXPECT_LT(flight.seconds, 5);
  arena.run(0.5f);
  EXPECT_GT(damageTo(victim), 0);
}

TEST_F(Missiles, ARocketWhoseTargetIsGoneFliesOnToWhereItLastAimed) {
  expectToEndWhereTheTargetWasLastSeen(2);
}

TEST_F(Missiles, ARocketWhoseTargetIsGoneBeforeItHomesStillHomesOnWhereItWasLastSeen) {
  expectToEndWhereTheTargetWasLastSeen(0.5f);
}

TEST_F(Missiles, AnEllieMissileGoesOffAtItsFirstTouchEvenOfABlast) {
  Shooter shooter;
  shooter.root = shooterRoot();
  // As a trigger the barrier can't stop the missile bodily; it must go off by itself at z = 6.
  barrier(Layer::Area, 6).get<Collider>().setTrigger(true);
  const Flight flight = follow(EllieMissile::fire({kUp * 2.f, {}}, 1, shooter));
  EXPECT_NEAR(flight.end.z, 6, 1.6f);
}

}  // namespace
}  // namespace tussle
