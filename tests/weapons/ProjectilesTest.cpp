/*
 * Fires spears, ballista bolts and arrows along the z axis of a simulated arena and checks what
 * becomes of them in flesh, against barriers and past the end of their flight. The fixture
 * launches from one fixed pose, while the inherited helpers place dummies and slabs further along
 * the axis. A test sets up its targets first, launches, then runs the arena for a stated time
 * before it looks. Projectiles that may be removed meanwhile are held through Ref, which tests
 * false once its object is gone; plain references serve for those expected to last.
 */
#include "engine/physics/CollisionGroup.h"
#include "units/framework/weapons/IWeapon.h"
#include "weapons/WeaponTest.h"
#include "weapons/common/LooseThings.h"
#include "weapons/projectiles/Arrow.h"
#include "weapons/projectiles/BallistaBolt.h"
#include "weapons/projectiles/SpearAsProjectile.h"

namespace tussle {
namespace {

class Projectiles : public WeaponTest {
protected:
  static constexpr Pose kLaunch{{0, 1.3f, 0}};

  Object& spear() { return throwSpear(thrower, kLaunch, {0, 1, 35}, 50).object(); }
  Object& bolt(float scale = 1) { return BallistaBolt::fire(kLaunch, scale, thrower, 70).object(); }
  Object& arrow() { return Arrow::fire(thrower, kLaunch, {0, 1, 50}, 30).object(); }

  // Team 1, one metre behind the launch point. Dummies from target() default to team 2 and are
  // thus its enemies.
  IAnimal& thrower = target({0, 0, -1}, 1);
};

/// Whether anything meets it as a solid thing.
bool isSolid(const Object& thing) {
  // Triggers and disabled colliders do not count, and child objects are searched too.
  return std::ranges::any_of(thing.findAllInChildren<Collider>(),
                             [](const Collider* part) { return part->isEnabled() && !part->isTrigger(); });
}

TEST_F(Projectiles, TheyStickInFleshAndHurtOnlyAnEnemy) {
  // The enemy takes 50 from the spear, 70 from the bolt and 30 from the arrow, 150 in all. A unit
  // of the thrower's own team takes nothing, yet the three must stick in it just the same.
  for (const auto& [team, damage] : {std::pair(2, 150.f), std::pair(1, 0.f)}) {
    IAnimal& unit = target({0, 0, 8}, team);
    const Object& thrown = spear();
    const Object& shot = bolt();
    const Object& arrowShot = arrow();
    arena.run(4);
    EXPECT_EQ(damageTo(unit), damage);
    for (const Object* stuck : {&thrown, &shot, &arrowShot}) {
      EXPECT_EQ(stuck->parent(), &unit.getHeightReference());
      EXPECT_EQ(CollisionGroup::idAt(*stuck), CollisionGroup::idAt(unit.object())) << "it would fight its host";
    }
    EXPECT_TRUE(isSolid(thrown) && isSolid(shot)) << "a spear or a bolt stays a solid thing in a unit";
    EXPECT_FALSE(isSolid(arrowShot)) << "an arrow keeps no collider";
    // Counted over the whole scene: once stuck, none may still be a projectile in flight or a
    // loose weapon.
    EXPECT_EQ(count<StickingProjectile>() + count<MiscWeapon>(), 0);
    // The next round places its unit on the same spot, so this one has to go first.
    destroy(unit.object());
  }
}

/// Others come up against the shaft that sticks out of a unit, not against the unit.
TEST_F(Projectiles, AStuckSpearHoldsOffWhatComesAlongIt) {
  target({0, 0, 8});
  const Object& thrown = spear();
  arena.run(1);
  const Bounds shaft = thrown.get<Collider>().bounds();
  // The ball below travels along z, so the shaft must lie mostly that way for the test to mean
  // anything.
  ASSERT_GT(shaft.size().z, 1);

  constexpr float kRadius = 0.1f;
  // Starts on the shaft's centre line, a metre short of its near end. At 2 m/s and without gravity
  // it arrives after about 0.45 s.
  Object& ball = arena.scene().createObject("Ball", {{shaft.center().x, shaft.center().y, shaft.min.z - 1}});
  ball.add<SphereCollider>(kRadius);
  auto& body = ball.add<RigidBody>(20.f);
  body.setUseGravity(false);
  body.setVelocity({0, 0, 2});
  float farthest = ball.position().z;
  // The condition also records the farthest point at each call, so a ball that bounces back is
  // still judged by its deepest advance.
  arena.runUntil([&] { return (farthest = std::max(farthest, ball.position().z)) > shaft.max.z; }, 2);
  EXPECT_LT(farthest, shaft.min.z - kRadius + 0.05f) << "it came through the shaft";
}

TEST_F(Projectiles, ASpearKeepsItsSideWhenItsThrowerHasDied) {
  IAnimal& enemy = target({0, 0, 8});
  arena.run(0.2f);
  spear();
  // Killed while the spear is in flight; the hit must still count as one on an enemy.
  thrower.kill();
  arena.run(1);
  EXPECT_EQ(damageTo(enemy), 50);
}

TEST_F(Projectiles, AShieldTurnsBothAway) {
  // The slab stands between the launch point and the unit at z = 8, so any damage means that
  // something passed through.
  barrier(Layer::Shield, 6);
  IAnimal& enemy = target({0, 0, 8});
  const Object& thrown = spear();
  const Ref shot = bolt();
  arena.run(4);
  EXPECT_EQ(damageTo(enemy), 0);
  // A spear turned away becomes a loose weapon, unlike one that sticks.
  EXPECT_TRUE(thrown.find<MiscWeapon>());
  EXPECT_LT(shot->position().y, 0.5f) << "it has dropped";
  // The bolt still exists 4 s after launch but must be gone by 7 s.
  arena.run(3);
  EXPECT_FALSE(shot);
}

TEST_F(Projectiles, RockTakesASpearButTurnsABoltAndKeepsNeitherBeyondTheMap) {
  // The slab is 0.2 thick, so its near face is at z = 6. The spear comes to rest with its position
  // 0.4 beyond that face.
  barrier(Layer::Hard, 6.1f);
  const Ref thrown = spear();
  const Object& shot = bolt();
  arena.run(1);
  EXPECT_NEAR(thrown->position().z, 6.4f, 0.01f);
  // Without a body it is fixed in the rock, though still solid; the bolt keeps its body and stays
  // loose.
  EXPECT_FALSE(thrown->find<RigidBody>());
  EXPECT_TRUE(isSolid(*thrown));
  EXPECT_TRUE(shot.find<RigidBody>());
  clearLooseThings();
  arena.run(lab::kStep);
  EXPECT_FALSE(thrown);
}

/// Pushed by the mass of all of him, the spine of a skeleton that fell apart as the bolt killed him went at 100 m/s.
TEST_F(Projectiles, ABoltPushesWhatIsLeftOfAUnitThatFallsApartAsItDiesNoFasterThanAWholeOne) {
  const SpineFlight flight = spineFlight(
      [&](const RigidBody& spine) {
        // Starts 3 m from the spine and points straight at it, wherever the skeleton's stance has
        // put it.
        const Vec3 from = spine.position() - kForward * 3.f;
        BallistaBolt::fire({from, lookRotation(spine.position() - from)}, 1, thrower, 70);
      },
      0.3f);
  // Guards the comparison below, which says little if the bolt missed. A living spine at 8 m/s,
  // for instance, would allow a dying one just under 12.
  EXPECT_GT(flight.living, 5) << "it is struck";
  EXPECT_LT(flight.dying, flight.living * 1.5f) << "the loose spine went at " << flight.dying << " m/s";
}

TEST_F(Projectiles, ALargerBoltIsFasterAndOneThatMissesIsRemoved) {
  // At scale 4 it covers about 120 m in the first second, and having met nothing it is gone by 3.1
  // s.
  const Ref shot = bolt(4);
  arena.run(1);
  EXPECT_NEAR(shot->position().z, 120, 3);
  arena.run(2.1f);
  EXPECT_FALSE(shot);
}

TEST_F(Projectiles, OnlyTheLatestSpentOnesAreKept) {
  std::vector<Ref<Object>> thrown;
  for (std::size_t i = 0; i < kMostLitter + 20; ++i) {
    // Thrown downwards from 1.3 m at 3 m/s, a spear lands in under half a second, so the closing
    // run of 1 s lets the last ones come to rest too. The 20 thrown beyond the limit must be the
    // oldest.
    thrown.emplace_back(throwSpear(thrower, kLaunch, {0, -3, 10}, 50).object());
    arena.run(lab::kStep);
  }
  arena.run(1);
  EXPECT_TRUE(std::ranges::none_of(std::span(thrown).first(20), [](const Ref<Object>& spear) { return bool(spear); }));
  EXPECT_TRUE(
      std::ranges::all_of(std::span(thrown).last(kMostLitter), [](const Ref<Object>& spear) { return bool(spear); }));
}

}  // namespace
}  // namespace tussle
