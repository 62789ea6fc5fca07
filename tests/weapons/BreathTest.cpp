/*
 * These tests set off flames and fumes from a fixed mouth and measure whom they burn and push. The
 * fixture builds a breath with known damage and push for a given owner, whose team decides who is
 * spared. A blast unfolds over simulated time, so each blow is followed by a run before damage is
 * read.
 */
#include "units/framework/body/IAnimalRigidBodyControl.h"
#include "weapons/WeaponTest.h"
#include "weapons/common/Breath.h"

namespace tussle {
namespace {

constexpr KnockBack kPush{.maxForce = 6000, .maxForceToMassRatio = 12};

class Breaths : public WeaponTest {
protected:
  /// A flame, or fumes, 1.2 m up at the origin, blowing along z, owned by `owner`.
  Breath& flame(IAnimal& owner, bool isFumes = false) {
    Object& mouth = arena.scene().createObject("Mouth", {kUp * 1.2f});
    Breath& breath = isFumes ? Breath::addFumes(mouth, Color::hex(0x8ad04a)) : Breath::addFlame(mouth);
    breath.ownerAnimal = owner;
    breath.damage = 50;
    breath.push = kPush;
    return breath;
  }
};

// The parameter picks the kind: false for flame, true for fumes.
class EachBreath : public Breaths, public testing::WithParamInterface<bool> {};

TEST_P(EachBreath, BurnsEachEnemyOnceABlastAndPushesButSparesFriendsAndTheDead) {
  IAnimal& owner = target({0, 0, -3}, 1);
  IAnimal& enemy = target({0, 0, 2.5f});
  IAnimal& friendly = target({1, 0, 4}, 1);
  // On the enemy team, so that only its death sets it apart from a unit that would be burnt.
  IAnimal& dead = arena.place(kLegionnaire, {0, 0, 5.5f}, 0, {.team = 2});
  arena.run(0.5f);
  dead.kill();
  arena.run(2);
  // Read after 2 s on the ground, so that the fall itself is not taken for a push.
  const Vec3 lay = dead.getHeightReferencePos();
  Breath& breath = flame(owner, GetParam());

  breath.blow();
  arena.run(1);
  EXPECT_EQ(damageTo(enemy), 50) << "the three stages burn once";
  EXPECT_EQ(damageTo(friendly), 0);
  EXPECT_GT(dead.getHeightReferencePos().z, lay.z + 0.05f) << "a corpse is pushed along the blast";

  breath.blow();
  arena.run(1);
  EXPECT_EQ(damageTo(enemy), 100) << "each blast burns afresh";
}

INSTANTIATE_TEST_SUITE_P(FlameAndFumes, EachBreath, testing::Bool(),
                         [](const auto& info) { return info.param ? "Fumes" : "Flame"; });

TEST_F(Breaths, GoOnInNoOnesNameWhenTheirOwnerDiesInTheBlast) {
  IAnimal& owner = arena.place(kLegionnaire, {0, 0, -3});
  IAnimal& enemy = target({0, 0, 4});
  arena.run(0.5f);
  Breath& breath = flame(owner);
  breath.blow();
  arena.run(0.1f);
  // The owner dies 0.1 s into the blast, yet the enemy 7 m from him must still take the full 50.
  owner.kill();
  arena.run(1);
  EXPECT_EQ(damageTo(enemy), 50);
  EXPECT_FALSE(breath.isPushing());
}

TEST_F(Breaths, PushATenthSizeBodyByWhatItWeighsNotByItsCount) {
  // By its full-size count the push on this body of some 80 g would be 1000 N, and it would fly at kilometres a second.
  constexpr int kHumanoid = 88;
  constexpr float kFastestPushed = 15;
  IAnimal& owner = target({0, 0, -3}, 1);
  // A tenth of the size means a thousandth of the volume, which is how a body counted at some 80
  // kg comes to weigh 80 g.
  const IAnimal& body = arena.place(kHumanoid, {0, 0, 4.4f}, 0, {.team = 2, .scale = 0.1f});
  arena.run(0.5f);
  flame(owner).blow();
  float fastest = 0;
  // The peak is looked for step by step, since the body slows down again after the push.
  for (int step = 0; step < 50; ++step) {
    arena.run(lab::kStep);
    fastest = std::max(fastest, length(body.rigidBodyControlScript->rigidBodyForExplosionForce->velocity()));
  }
  EXPECT_GT(fastest, 1) << "it is pushed";
  EXPECT_LT(fastest, 2 * kFastestPushed);
}

}  // namespace
}  // namespace tussle
