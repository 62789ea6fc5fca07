#include "lab/units/Arena.h"
#include "lab/units/Battle.h"
#include "support/TestSupport.h"
#include "support/Units.h"
#include "units/framework/families/Primates.h"
#include "units/framework/kit/Rig.h"
#include "units/primates/Minotaur.h"
#include "units/primates/Werewolf.h"

namespace tussle {
namespace {

constexpr int kBerserker = 12;
constexpr int kKnockoutArtist = 14;
constexpr int kWerewolf = 61;
constexpr int kMinotaur = 64;

TEST(PrimateFights, AHeightBandCountsTheEdgesThatTheTargetLiesBelow) {
  using Bands = Primates::HeightBands;
  constexpr Bands kLevelCountsAsLow{.edges = {0, 1}, .count = 2, .edgeGoesLower = true};
  constexpr Bands kFourGuards{.edges = {0.6f, 0.9f, 1.2f}, .count = 3};
  struct Case {
    Bands bands;
    float depth;
    int band;
  };
  const Case cases[]{
      {kLevelCountsAsLow, -0.1f, 0}, {kLevelCountsAsLow, 0, 1}, {kLevelCountsAsLow, 1, 2}, {kFourGuards, 0.6f, 0},
      {kFourGuards, 0.61f, 1},       {kFourGuards, 1.2f, 2},    {kFourGuards, 1.3f, 3},    {kFourGuards, -2, 0},
  };
  for (const auto& [bands, depth, band] : cases) EXPECT_EQ(bands.of(depth), band) << depth;
}

std::set<int> statesSeen(int unit, int enemy, int count, int seed) {
  lab::Arena arena(seed);
  arena.place(unit, {0, 0, -8});
  for (int i = 0; i < count; ++i) arena.place(enemy, {i - count / 2, 0, 8}, 180, {.team = 2});
  arena.startBattle();
  return lab::watchBattle(arena.scene(), 40).fightStates[unit];
}

TEST(PrimateFights, EachApeGoesThroughEveryMoveOfItsFight) {
  using Wolf = Werewolf::Fight;
  using Bull = Minotaur::Fight;
  struct Case {
    int unit;
    std::set<int> used;
  };
  const Case cases[]{
      {kBerserker, {1, 2}},
      {kKingKhung, {1, 2}},
      {kKnockoutArtist, {1, 2}},
      {kWerewolf,
       {static_cast<int>(Wolf::Crouch), static_cast<int>(Wolf::Leap), static_cast<int>(Wolf::Hold),
        static_cast<int>(Wolf::BackOff)}},
      {kMinotaur, {static_cast<int>(Bull::Gore), static_cast<int>(Bull::Throw)}},
  };
  for (const auto& [unit, used] : cases) {
    std::set<int> seen;
    for (int seed = 1; seed <= 4 && !std::ranges::includes(seen, used); ++seed) {
      seen.merge(statesSeen(unit, kLegionnaire, 3, seed));
    }
    EXPECT_THAT(seen, testing::IsSupersetOf(used)) << unit;
  }
}

TEST(PrimateFights, AWerewolfsBiteAndClawsHurtNothingOnceItIsDead) {
  lab::Arena arena;
  IAnimal& wolf = arena.place(kWerewolf, {});
  const Ref<Object> jaw = wolf.object().get<Rig>().object("jawBite");
  const Ref<Object> claw = wolf.object().get<Rig>().object("clawL");
  arena.run(0.5f);
  wolf.kill();
  arena.run(0.1f);
  EXPECT_FALSE(jaw);
  EXPECT_FALSE(claw);
}

}  // namespace
}  // namespace tussle
