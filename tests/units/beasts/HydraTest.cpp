/*
 * Damages the heads and the body of a three-headed unit in a fresh arena and checks which heads
 * lose health, how long the unit lives and how often its death is counted. The tests place their
 * units, start the battle, hit a head's health or the body's directly, and run the arena so that
 * the consequences can take effect. Units are held through Ref, which turns false once the unit is
 * gone. That is why a second hydra is placed wherever the count of the living must be read after
 * the first one's death.
 */
#include "lab/units/Arena.h"
#include "support/TestSupport.h"
#include "support/Units.h"
#include "units/framework/behaviour/RagdollAnimal.h"
#include "units/framework/heads/ManyHeads.h"
#include "units/framework/holds/ClawHook.h"
#include "units/framework/targeting/IAnimalInfo.h"
#include "units/framework/targeting/Pathfinding.h"

namespace tussle {
namespace {

constexpr int kHydra = 65;
constexpr int kMiddle = 0;
constexpr int kLeft = 1;
constexpr int kRight = 2;
// Far beyond the 3000 of the strongest head, so a single hit empties whichever head it is dealt
// to.
constexpr float kDeadly = 1e8f;

ManyHeads& headsOf(const IAnimal& hydra) {
  return hydra.object().get<ManyHeads>();
}

// The unit must still exist and the index must be one of the three above; the head's health is
// dereferenced without a check.
IDamageTakerProcessor& healthOf(const IAnimal& hydra, int head) {
  return *headsOf(hydra).head(head).health;
}

bool isInRegister(const Ref<IAnimal>& unit) {
  const auto& all = IAnimal::getAnimalRegister();
  return std::ranges::find(all, unit) != all.end();
}

TEST(Hydra, EachSideHeadHasAThirdOfTheHealthAtTheEditorsMultiplier) {
  // At a multiplier of 2 the middle head has 6000 and the side heads 2000 each. These are whole
  // numbers that a float holds exactly, so plain equality will do.
  for (const float multiplier : {1.f, 2.f}) {
    lab::Arena arena;
    const Ref<IAnimal> hydra = arena.place(kHydra, {}, 0, {.healthMultiplier = multiplier});
    arena.startBattle();
    EXPECT_EQ(healthOf(*hydra, kMiddle).health, 3000 * multiplier);
    EXPECT_EQ(healthOf(*hydra, kLeft).health, 1000 * multiplier);
    EXPECT_EQ(healthOf(*hydra, kRight).health, 1000 * multiplier);
  }
}

TEST(Hydra, ABiteOnASideHeadHurtsThatHeadAloneAndABlastReachesAllThree) {
  lab::Arena arena;
  const Ref<IAnimal> hydra = arena.place(kHydra, {});
  arena.startBattle();
  healthOf(*hydra, kLeft).processDamage(100, randomHitterCode(), nullptr);
  EXPECT_EQ(healthOf(*hydra, kLeft).health, 900);
  EXPECT_EQ(healthOf(*hydra, kMiddle).health, 3000);
  EXPECT_EQ(healthOf(*hydra, kRight).health, 1000);

  // A blast is played as two calls, one on the body's health and one for the extra parts. Between
  // them each head must lose 50 exactly once: 3000 to 2950, 900 to 850 and 1000 to 950.
  hydra->damageProcessorScript->processDamage(50, randomHitterCode(), nullptr);
  hydra->processExplosionOrVenomDamageExtra(50, nullptr);
  EXPECT_EQ(healthOf(*hydra, kMiddle).health, 2950);
  EXPECT_EQ(healthOf(*hydra, kLeft).health, 850);
  EXPECT_EQ(healthOf(*hydra, kRight).health, 950);
}

TEST(Hydra, ItLivesUntilItsLastHeadIsDeadWhicheverDiesFirst) {
  // The middle head dies first in one order and last in the other, so neither it nor a side head
  // may decide the unit's life alone.
  for (const std::array order : {std::array{kMiddle, kLeft, kRight}, std::array{kLeft, kRight, kMiddle}}) {
    lab::Arena arena;
    const Ref<IAnimal> hydra = arena.place(kHydra, {});
    const Ref<IAnimal> other = arena.place(kHydra, {0, 0, 30});
    arena.startBattle();
    const auto& ragdoll = dynamic_cast<const RagdollAnimal&>(*other);
    EXPECT_EQ(ragdoll.aliveCount(), 2);
    // Counted before any head dies, so that the drop after the first death can be seen.
    const std::size_t aimPoints = hydra->animalInfo->damagePositions.size();

    healthOf(*hydra, order[0]).processDamageExtra(kDeadly);
    arena.run(5);
    EXPECT_TRUE(hydra->isAlive());
    EXPECT_TRUE(isInRegister(hydra));
    EXPECT_TRUE(hydra->pathFindingScript) << "the controller stays with a unit that lives";
    EXPECT_TRUE(hydra->damageProcessorScript) << "the body's health stays with a unit that lives";
    EXPECT_LT(hydra->animalInfo->damagePositions.size(), aimPoints);
    EXPECT_FALSE(headsOf(*hydra).head(order[0]).jaw);

    healthOf(*hydra, order[1]).processDamageExtra(kDeadly);
    arena.run(1);
    EXPECT_TRUE(hydra->isAlive());
    // Two dead heads must not lower the count; only the death of the last one does.
    EXPECT_EQ(ragdoll.aliveCount(), 2);

    healthOf(*hydra, order[2]).processDamageExtra(kDeadly);
    arena.run(1);
    EXPECT_FALSE(hydra);
    EXPECT_EQ(ragdoll.aliveCount(), 1);
  }
}

TEST(Hydra, KillingItKillsEveryHeadAndCountsItOutOnce) {
  lab::Arena arena;
  const Ref<IAnimal> hydra = arena.place(kHydra, {});
  const Ref<IAnimal> other = arena.place(kHydra, {0, 0, 30});
  arena.startBattle();
  ManyHeads& heads = headsOf(*hydra);
  hydra->kill();
  // The heads are checked before the arena runs again, because the unit is removed in that run and
  // the reference to its heads would go with it.
  for (int i = 0; i < heads.count(); ++i) EXPECT_FALSE(heads.head(i).health->isAlive()) << i;
  arena.run(1);
  EXPECT_FALSE(hydra);
  EXPECT_EQ(dynamic_cast<const RagdollAnimal&>(*other).aliveCount(), 1);
}

TEST(Hydra, ItFightsOnAfterLosingASideHeadAndItsSideHeadsBiteFromTheCorpse) {
  lab::Arena arena;
  const Ref<IAnimal> hydra = arena.place(kHydra, {0, 0, -6});
  std::vector<Ref<IAnimal>> soldiers;
  for (int i = 0; i < 4; ++i) soldiers.push_back(&arena.place(kLegionnaire, {i * 1.5f - 2, 0, 6}, 180, {.team = 2}));
  arena.startBattle();
  healthOf(*hydra, kLeft).processDamageExtra(kDeadly);
  const auto soldiersHealth = [&] {
    float sum = 0;
    // A soldier who has been removed counts as 0, so a kill lowers the sum just as a wound does.
    for (const Ref<IAnimal>& soldier : soldiers) sum += soldier ? soldier->damageProcessorScript->health : 0;
    return sum;
  };
  // Taken after the left head's death, so a later drop cannot be that head's work.
  const float before = soldiersHealth();
  ASSERT_TRUE(arena.runUntil([&] { return soldiersHealth() < before; }, 30)) << "the middle and right heads bite";

  healthOf(*hydra, kMiddle).processDamageExtra(kDeadly);
  const ManyHeads::Head& right = headsOf(*hydra).head(kRight);
  EXPECT_TRUE(arena.runUntil([&] { return right.jaw->isPiercing(); }, 30)) << "the right head bites from the corpse";
  EXPECT_TRUE(hydra->isAlive());
}

}  // namespace
}  // namespace tussle
