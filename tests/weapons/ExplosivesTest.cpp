/*
 * These tests set off blasts, mines, dynamite and dung among units and check damage, throw and
 * timing. Plain blasts go through the fixture's helper, which builds an explosion from given
 * settings; the mounted, laid and thrown weapons go off by themselves. A blast spreads over
 * several steps, so results are read after some simulated time, and a weapon that has gone off is
 * recognised by its reference turning empty.
 */
#include "units/framework/weapons/IAttachedWeapon.h"
#include "weapons/WeaponTest.h"
#include "weapons/common/LooseThings.h"
#include "weapons/explosives/Dynamite.h"
#include "weapons/explosives/Mine.h"
#include "weapons/explosives/MineExplosion.h"
#include "weapons/explosives/Poojectile.h"

namespace tussle {
namespace {

class Explosives : public WeaponTest {
protected:
  // The owner is filled in before the explosion is set off, as it decides who counts as a friend
  // or as the owner to be spared. Without one the blast is nobody's.
  void blast(const Vec3& position, const ExplosionSettings& settings, const Shooter& owner = {}) {
    MineExplosion& explosion = addExplosion(arena.scene().createObject("Bomb", {position}), settings);
    explosion.owner = owner;
    explosion.setOff();
  }
};

constexpr KnockBack kShove{.maxForce = 10'000, .maxForceToMassRatio = 60};

TEST_F(Explosives, DamageFallsOffAndSparesWhomItShould) {
  IAnimal& owner = target({0, 0, 1}, 1);
  IAnimal& ally = target({0, 0, -2}, 1);
  IAnimal& near = target({2, 0, 0});
  IAnimal& far = target({-6, 0, 0});
  IAnimal& outside = target({0, 0, 9});
  const Vec3 centre = kUp * 1.2f;

  blast(centre, {.radius = 8, .maxDamage = 100, .ignoreFriends = true}, owner);
  arena.run(1);
  // Damage falls in a straight line to nothing at the radius: at 2 m of 8 it is 100 * (1 - 2/8) =
  // 75, and at 6 m it is 25.
  EXPECT_NEAR(damageTo(near), 75, 0.1);
  EXPECT_NEAR(damageTo(far), 25, 0.1);
  EXPECT_EQ(damageTo(outside) + damageTo(ally) + damageTo(owner), 0);

  // Now only the owner is excepted, so the ally 2 m away takes the same 75 that the near enemy
  // took before.
  blast(centre, {.radius = 8, .maxDamage = 100, .ignoreOwnerAnimal = true}, owner);
  arena.run(1);
  EXPECT_NEAR(damageTo(ally), 75, 0.1);
  EXPECT_EQ(damageTo(owner), 0);
}

TEST_F(Explosives, LiftsFriendsAndCorpsesAlsoWhenItsOwnerHasGone) {
  IAnimal& owner = target({20, 0, 0}, 1);
  IAnimal& ally = arena.place(kLegionnaire, {0.5f, 0, 0});
  IAnimal& dead = arena.place(kLegionnaire, {-2, 0, 0}, 0, {.team = 2});
  const RigidBody& allyBody = ally.getHeightReference().get<RigidBody>();
  const RigidBody& corpse = dead.getHeightReference().get<RigidBody>();
  arena.run(0.5f);
  dead.kill();
  // Time for the corpse to come to rest, so that its later shift is due to the blast.
  arena.run(4);

  const Vec3 lay = corpse.position();
  const Vec3 stood = allyBody.position();
  // Set off half a metre to the left of the ally, which puts it between him and the corpse: he
  // must go right and the corpse left.
  blast(stood - kRight * 0.5f, {.maxDamage = 100, .push = kShove, .ignoreFriends = true}, owner);
  // Destroyed before the next step, so the blast spreads without its owner and must still know the
  // ally for a friend.
  destroy(owner.object());
  arena.run(0.3f);
  EXPECT_EQ(damageTo(ally), 0);
  EXPECT_GT(allyBody.position().y, stood.y + 0.2f) << "a blast at its own height must lift it";
  EXPECT_GT(allyBody.position().x, stood.x + 0.5f);
  EXPECT_LT(corpse.position().x, lay.x - 0.3f);
}

TEST_F(Explosives, ABlastPushesWhatIsLeftOfAUnitThatFallsApartAsItDiesNoFasterThanAWholeOne) {
  // The blast starts 1 m to the left of the spine it is given, the same for the living and the
  // dying unit, so the two speeds can be compared.
  const SpineFlight flight = spineFlight(
      [&](const RigidBody& spine) { blast(spine.position() - kRight * 1.f, {.maxDamage = 100, .push = kShove}); },
      0.4f);
  EXPECT_GT(flight.living, 5) << "it is thrown";
  EXPECT_LT(flight.dying, flight.living * 1.5f) << "the loose spine went at " << flight.dying << " m/s";
}

TEST_F(Explosives, MinesSetEachOtherOffAsTheBlastReachesThem) {
  const Ref first = lab::placeMine({});
  const Ref second = lab::placeMine({0, 0, 5});
  const Ref third = lab::placeMine({0, 0, 10});
  // Stands 7 m from the third mine, where the chain must end, while gaps of 5 m must carry it on.
  const Ref outOfReach = lab::placeMine({0, 0, 17});
  // Disabled, this mine must still go off when a blast reaches it.
  second->disableWeapon();
  arena.run(2);
  ASSERT_TRUE(first) << "lying on the ground must not set it off";

  arena.place(kLegionnaire, kUp * 0.5f);
  ASSERT_TRUE(arena.runUntil([&] { return !first; }, 1));
  for (const Ref<Mine>& next : {second, third}) {
    // Each delay is timed from the end of the mine before, not from the start of the chain.
    const float start = now();
    ASSERT_TRUE(arena.runUntil([&] { return !next; }, 1));
    // 5 m at 30 m/s take 0.167 s; with the added 0.04 s that makes about 0.21 s, give or take
    // 0.03.
    EXPECT_NEAR(now() - start, 5.f / 30 + 0.04f, 0.03f);
  }
  arena.run(6);
  EXPECT_TRUE(outOfReach);
  // After 6 s the blasts must have left nothing behind among the loose things.
  EXPECT_TRUE(looseThings().children().empty());
}

TEST_F(Explosives, MinesGoingOffTogetherThrowAUnitAsTheStrongestDoes) {
  // Lays mines on a grid 0.8 m apart, drops a soldier over its middle and returns the greatest
  // height he reaches. Nine mines fill three rows of three, from -0.8 to 0.8 m each way.
  const auto highestThrow = [&](int mines, const Vec3& at) {
    // Near enough that each sets off its neighbours as the first blast spreads.
    for (int i = 0; i < mines; ++i)
      lab::placeMine(at + Vec3(0.8f * static_cast<float>(i % 3 - 1), 0, 0.8f * static_cast<float>(i / 3 - 1)));
    arena.run(1);
    const IAnimal& soldier = arena.place(kLegionnaire, at + kUp * 0.5f);
    float highest = 0;
    for (int step = 0; step < 200; ++step) {
      arena.run(lab::kStep);
      highest = std::max(highest, soldier.getHeightReferencePos().y);
    }
    return highest;
  };
  const float alone = highestThrow(1, {-10, 0, 0});
  // Laid 20 m from the first trial, as both run in the same arena.
  const float nine = highestThrow(9, {10, 0, 0});
  EXPECT_GT(alone, 1) << "one mine throws a soldier";
  // Summed, the nine throw him over 100 m; the strongest of them in each step, over their spread, about 10.
  EXPECT_LT(nine, 20) << "one throws him " << alone << " m";
}

TEST_F(Explosives, DynamiteScattersAWallAndACrowd) {
  const Ref stick = lab::mount(arena.place(kLegionnaire, {}), kDynamite, kForward);
  const auto wall = lab::placeWall(arena, {0, 0, -2.5f}, 7, 3);
  const auto crowd = lab::placeCrowd(arena, kLegionnaire, 10, kForward * 2.5f);
  // Pairs each block and soldier with its place before the battle, so that the distance thrown can
  // be measured afterwards.
  std::vector<std::pair<Ref<Object>, Vec3>> watched;
  for (const auto& block : wall) watched.emplace_back(block, block->position());
  for (const auto& soldier : crowd)
    watched.emplace_back(soldier->getHeightReference(), soldier->getHeightReferencePos());
  arena.startBattle();

  ASSERT_TRUE(arena.runUntil([&] { return !stick; }, 10));
  arena.run(3);
  const auto thrown = std::ranges::count_if(
      watched, [](const auto& thing) { return distance(thing.first->position(), thing.second) > 3; });
  // Multiplying before dividing keeps the integer result close: 31 things would ask for 23.
  EXPECT_GE(thrown, std::ssize(watched) * 3 / 4);
  EXPECT_LE(IAnimal::animalRegister.size(), 2);
}

TEST_F(Explosives, DynamiteIsSafeInTheEditorAndStaysArmedOnACorpse) {
  IAnimal& carrier = arena.place(kLegionnaire, {});
  const Ref stick = lab::mount(carrier, kDynamite, -kForward);
  // Before the battle starts, even a blast 3 m away must leave the stick alone.
  blast({3, 1, 0}, {});
  arena.run(1);
  arena.startBattle();
  arena.run(1);
  carrier.kill();
  arena.run(3);
  ASSERT_TRUE(stick) << "its carrier and the ground never set it off";

  // The blast needs time to cover the 10 m: the stick must still be there after 0.16 s and be gone
  // by 0.28 s.
  blast(stick->position() + kRight * 10.f, {.radius = 12});
  arena.run(0.16f);
  EXPECT_TRUE(stick);
  arena.run(0.12f);
  EXPECT_FALSE(stick);
}

TEST_F(Explosives, DungBurstsWhereItLandsAndHurtsOnlyEnemies) {
  const lab::GunRig rig(arena);
  IAnimal& enemy = target({0.25f, 0, 5});
  IAnimal& ally = target({1.5f, 0, 5}, 1);
  const Ref dung = Poojectile::addTo(*rig.hand);
  // Has to be set before the launch, so that the dung flies with it.
  dung->overrideDamage(2);
  dung->launch(*rig.holder.animal, {0, 1.5f, 15});
  arena.run(1);
  EXPECT_GT(damageTo(enemy), 140);
  // The ally stands only 1.25 m to the side of the enemy, so being spared is a matter of team and
  // not of distance.
  EXPECT_EQ(damageTo(ally), 0);
  arena.run(3);
  EXPECT_FALSE(dung);
}

}  // namespace
}  // namespace tussle
