/*
 * Counts sword and spear blows against a box, once bare and once with a shield in front, and
 * compares how many of them wound it.
 */
#include "lab/units/Blows.h"

#include "lab/units/Arena.h"
#include "lab/weapons/Range.h"
#include "support/TestSupport.h"

namespace tussle::lab {
namespace {

constexpr int kBox = 87;
constexpr int kLegionnaire = 33;
constexpr int kRoundShield = 4019;

Blows blowsAt(bool shielded) {
  Arena arena(1);
  // Ten times the health lets the box outlast the blows that are to be counted.
  IAnimal& box = arena.place(kBox, {}, 0, {.healthMultiplier = 10});
  // The shield faces forward, the side on which the crowd is placed.
  if (shielded) mount(box, kRoundShield, kForward);
  placeCrowd(arena, kLegionnaire, 5, kForward * 6.f);
  arena.startBattle();
  BlowCounter counter(box);
  // The condition serves as a hook to step the counter. It always returns false, so the run ends
  // only at its limit of 15.
  arena.runUntil(
      [&] {
        counter.step();
        return false;
      },
      15);
  return counter.blows();
}

TEST(Blows, EveryBlowThatReachesABareBoxWoundsItAndAShieldInFrontTakesSomeAndTurnsSpears) {
  const Blows bare = blowsAt(false);
  EXPECT_GT(bare.swords, 20);
  EXPECT_GT(bare.spears, 0);
  EXPECT_EQ(bare.swordWounds, bare.swords);
  EXPECT_EQ(bare.spearWounds, bare.spears);
  EXPECT_FLOAT_EQ(bare.woundingShare(), 1);

  // Enough swords must still arrive here, or a lower share of wounds would prove little.
  const Blows shielded = blowsAt(true);
  EXPECT_GT(shielded.swords, 20);
  EXPECT_LT(shielded.swordWounds, shielded.swords);
  EXPECT_GT(shielded.spears, shielded.spearWounds);
  EXPECT_LT(shielded.woundingShare(), 1);
}

}  // namespace
}  // namespace tussle::lab
