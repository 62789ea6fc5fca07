/*
 * Fires bullets, a shotgun and machine guns, both hand-held and mounted, at targets in a simulated
 * arena. The tests place units, shoot or activate a weapon, advance time with arena.run and then
 * read the harm done or count the bullets left. damageTo gives a running total, so a later check
 * in the same test compares with the amount already reached. Many waits are chosen so that a shot
 * is still in flight, or a gun still turning, when the check comes.
 */
#include "units/framework/weapons/IAttachedWeapon.h"
#include "weapons/WeaponTest.h"
#include "weapons/common/LooseThings.h"
#include "weapons/explosives/Grenade.h"
#include "weapons/guns/Bullet.h"

namespace tussle {
namespace {

using Guns = WeaponTest;

TEST_F(Guns, ABulletKeepsItsSideWhenItsShooterHasGone) {
  IAnimal& shooter = target({10, 0, 0}, 1);
  IAnimal& enemy = target({0, 0, 30});
  IAnimal& ally = target({3, 0, 30}, 1);
  // Two bullets fly down x = 0 at the enemy and one down x = 3 at the ally, so 2 × 10 damage is
  // due to the enemy and none to the ally.
  for (const float x : {0.f, 0.f, 3.f}) Bullet::fire({{x, 1, 0}}, {.hitDamage = 10}, shooter);
  // The shooter goes before the arena takes a step, so the side must travel with the bullets; it
  // can't be looked up when they hit.
  destroy(shooter.object());
  arena.run(1);
  EXPECT_EQ(damageTo(enemy), 20) << "each bullet counts";
  EXPECT_EQ(damageTo(ally), 0);
}

TEST_F(Guns, MountedArmourStopsBulletsAndOtherPartsDoNot) {
  constexpr int kRoundShield = 4019;
  for (const int index : {kRoundShield, kPiercer}) {
    // The first host is not removed, so the second stands 30 m away from it.
    IAnimal& host = arena.place(kTRex, {0, 0, index == kPiercer ? 30 : 0});
    IAttachedWeapon& part = lab::mount(host, index, kRight);
    part.activate();
    arena.run(0.2f);
    // The bullet starts above the part on the part's own up axis and flies back down it, so it
    // meets the part before the host. It has no shooter.
    Bullet::fire({part.object().toWorldPoint(kUp * 3.f), lookRotation(-part.object().up())}, {.hitDamage = 10}, {});
    arena.run(0.1f);
    EXPECT_EQ(damageTo(host), index == kRoundShield ? 0 : 10);
  }
}

TEST_F(Guns, ABulletThatMissesEndsByItselfOrWithTheMap) {
  const Pose skyward{kUp, lookRotation(kUp)};
  Bullet::fire(skyward, {}, {});
  // Nothing stands in the way upwards, so only the bullet's own time limit can end it.
  arena.run(Bullet::kLongestFlight + 0.1f);
  EXPECT_EQ(count<Bullet>(), 0);

  Bullet::fire(skyward, {}, {});
  clearLooseThings();
  // This time the test doesn't wait out kLongestFlight: one step must be enough for the cleared
  // bullet to go.
  arena.run(lab::kStep);
  EXPECT_EQ(count<Bullet>(), 0);
}

TEST_F(Guns, ABulletPushesALightThingByItsMassAndAHeavyOneByItsCap) {
  // The light crate's force is 2 × 10 = 20, below the cap of 100; the heavy one's would be 1000,
  // so the cap holds. That makes 10 and 1 m/s², and the expected 2 and 0.2 m/s are what these give
  // in 0.2 s.
  for (const auto& [mass, speed] : {std::pair(2.f, 2.f), std::pair(100.f, 0.2f)}) {
    Object& crate = arena.scene().createObject("Crate", {{mass, 5, 10}});
    crate.setLayer(Layer::Block);
    crate.add<BoxCollider>();
    RigidBody& body = crate.add<RigidBody>(mass);
    // Without gravity the crate stays at the bullet's height and clear of the ground, where
    // friction would slow it.
    body.setUseGravity(false);
    Bullet::fire({{mass, 5, 0}}, {.knockBack = {.maxForce = 100, .maxForceToMassRatio = 10}}, {});
    arena.run(0.6f);
    EXPECT_NEAR(body.velocity().z, speed, speed * 0.11f);
  }
  EXPECT_EQ(count<Recoil>(), 0);
}

TEST_F(Guns, AShotgunsShotLandsWhenItsPelletDoesSoATargetCanStepOut) {
  const lab::GunRig rig(arena);
  Shotgun& gun = Shotgun::addTo(*rig.hand, rig.holder);
  IAnimal& enemy = target({0, 0, 50});
  enemy.object().setLocalScale(5);  // Wider than the spread.
  const Vec3 aim = enemy.getHeightReferencePos();

  gun.shoot(aim);
  // The pellet needs between 0.16 and 0.46 s for the 50 m, so the first check falls during its
  // flight and the second after it.
  arena.run(0.16f);
  EXPECT_EQ(damageTo(enemy), 0);
  arena.run(0.3f);
  EXPECT_EQ(damageTo(enemy), gun.shot.hitDamage);

  gun.shoot(aim);
  // The enemy moves after the shot but before the pellet arrives, so the total must stay at the
  // first shot's damage.
  enemy.object().setPosition({10, 0, 50});
  arena.run(0.5f);
  EXPECT_EQ(damageTo(enemy), gun.shot.hitDamage);
}

TEST_F(Guns, AShotgunDroppedWhileItsShotIsOnTheWayHitsNothingAndPutsItsPelletAway) {
  const lab::GunRig rig(arena);
  Shotgun& gun = Shotgun::addTo(*rig.hand, rig.holder);
  const Ref<Object> dropped = gun.object();
  IAnimal& enemy = target({0, 0, 50});
  gun.shoot(enemy.getHeightReferencePos());
  gun.detach();
  arena.run(0.5f);
  EXPECT_EQ(damageTo(enemy), 0);
  // The pellet remains a child of the dropped gun and is merely switched off.
  const Object* pellet = dropped->findChild("Pellet");
  ASSERT_TRUE(pellet);
  EXPECT_FALSE(pellet->isActive());
}

TEST_F(Guns, TheRifleLobsItsOneGrenadeAtACloseEnemyAndThenShoots) {
  const lab::GunRig rig(arena);
  MachineGun& gun = MachineGun::addTo(*rig.hand, rig.holder);
  // This Ref becomes empty when the grenade is destroyed, which the last check relies on.
  const Ref<Grenade> grenade = gun.grenade;
  const Object& can = grenade->object();
  IAnimal& enemy = target({0, 0, 9});
  Object& aim = enemy.getHeightReference();

  gun.shoot(aim);
  arena.run(1.4f);
  gun.shoot(aim);
  EXPECT_TRUE(gun.wasGrenadeShot());
  EXPECT_EQ(damageTo(enemy), 0);
  arena.run(0.2f);
  // No time passes between these two calls, so the second must add nothing.
  gun.shoot(aim);
  gun.shoot(aim);
  EXPECT_EQ(damageTo(enemy), gun.shot.hitDamage) << "two within 0.25 s count once";

  gun.detach();
  // The grenade runs on without its gun: no gas 1.3 s after the drop, gas by 3.8 s, and the
  // grenade itself gone by 10.8 s.
  arena.run(1.3f);
  EXPECT_FALSE(grenade->gasReleased());
  arena.run(2.5f);
  EXPECT_TRUE(grenade->gasReleased());
  EXPECT_TRUE(grenade->sleepArea().get<SphereCollider>().isEnabled());
  EXPECT_LT(distance(can.position(), aim.position()), 4) << "the cloud must reach its target";
  arena.run(7);
  EXPECT_FALSE(grenade);
}

TEST_F(Guns, AMachineGunOnATyrannosaurMowsDownLegionnaires) {
  IAnimal& trex = arena.place(kTRex, {});
  IAttachedWeapon& gun = lab::mount(trex, kMachineGun, kUp, "head");
  const auto legion = lab::placeCrowd(arena, kLegionnaire, 10, kForward * 30.f);
  arena.run(1);
  EXPECT_EQ(count<Bullet>(), 0) << "it is quiet until the battle";

  // Nobody's AI is on, so nothing but bullets can kill them.
  gun.activate();
  EXPECT_TRUE(arena.runUntil([] { return IAnimal::animalRegister.size() == 1; }, 30));
  // Bullets in the air at the last death have reached their time limit by now, so one found here
  // would have been fired at nobody.
  arena.run(Bullet::kLongestFlight + 1);
  EXPECT_EQ(count<Bullet>(), 0) << "it stops when they are dead";
}

TEST_F(Guns, AMountedGunTurnsToAnEnemyBesideItBeforeItOpensFire) {
  IAnimal& trex = arena.place(kTRex, {}, 0, {.aiOverride = AnimalPropsOverride::kStayIdle});
  IAttachedWeapon& gun = lab::mount(trex, kMachineGun, kUp, "head");
  IAnimal& enemy = target({-25, 0, 0});
  gun.activate();
  // A quarter of a turn at 150 degrees a second, and it fires only within 15 degrees.
  arena.run(0.45f);
  // At 150 degrees a second the gun has turned at most 67.5 of its 90 degrees, and the 22.5 left
  // are more than the 15 it fires within.
  EXPECT_EQ(count<Bullet>(), 0);
  arena.run(1);
  EXPECT_GT(damageTo(enemy), 0);

  enemy.object().setPosition({25, 0, 0});
  arena.run(0.2f);
  // After 0.2 s the enemy is far outside the firing angle. 0.5 s later the gun has turned at most
  // 105 of some 180 degrees, so the total must not have moved.
  const float hurt = damageTo(enemy);
  arena.run(0.5f);
  EXPECT_EQ(damageTo(enemy), hurt) << "it ceases fire while it turns the other way";
  arena.run(1.5f);
  EXPECT_GT(damageTo(enemy), hurt);
}

TEST_F(Guns, AMachineGunOnARunningHostThinsOutAChargeBeforeItArrives) {
  IAnimal& trex = arena.place(kTRex, {});
  lab::mount(trex, kMachineGun, kRight);
  const auto legion = lab::placeCrowd(arena, kLegionnaire, 6, kForward * 45.f);
  arena.startBattle();

  // An empty Ref, left by a soldier whose object is gone, counts as not arrived.
  const auto hasArrived = [&](const Ref<IAnimal>& soldier) {
    return soldier && distance(soldier->getHeightReferencePos(), trex.getHeightReferencePos()) < 8;
  };
  arena.runUntil([&] { return std::ranges::any_of(legion, hasArrived); }, 10);
  // The register also holds the tyrannosaur, so at most two of the six soldiers may be left.
  EXPECT_LE(IAnimal::animalRegister.size(), 1 + 2);
}

}  // namespace
}  // namespace tussle
