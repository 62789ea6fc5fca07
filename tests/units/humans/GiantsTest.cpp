/*
 * Tests three giant units in two ways. Arena tests place units by hand and step time, to check
 * body numbering, damage and single rehearsed attacks. Battle tests draw up two sides from text
 * that gives a unit index and a count, run them under a fixed seed, and read from the report which
 * fight states were entered and how much damage was dealt. Reported states are plain ints, so the
 * enum values are cast before they are compared. The parameterised suites pair an enemy line-up
 * with the moves that it must bring out.
 */
#include "engine/physics/Physics.h"
#include "lab/units/Arena.h"
#include "lab/units/Battle.h"
#include "lab/units/Formation.h"
#include "lab/units/SandboxBattle.h"
#include "support/TestSupport.h"
#include "support/Units.h"
#include "units/framework/body/IAnimalRigidBodyControl.h"
#include "units/framework/weapons/IWeapon.h"
#include "units/humans/Demon.h"
#include "units/humans/HillGiant.h"
#include "units/humans/LavaGolemn.h"
#include "weapons/mounted/LavaGolemRoller.h"

namespace tussle {
namespace {

using Golem = LavaGolemn::Fight;
using Giant = HillGiant::Fight;
using DemonFight = Demon::Fight;

TEST(LavaGolem, RollsPunchesAndSmothersThenBurstsIntoLooseStonesThatSleep) {
  lab::SandboxBattle battle(lab::drawUp({fmt::format("{}x1", kLavaGolem), "33x13"}), 1);
  // The search result is dereferenced unchecked, so this has to run while the golem is in the
  // register. The object is kept instead of the unit because the loose stones are counted under it
  // after the kill.
  const Ref<Object> body = (*std::ranges::find_if(IAnimal::animalRegister, [](const Ref<IAnimal>& unit) {
                             return unit->getPrefabIndex() == kLavaGolem;
                           }))->object();
  const lab::BattleReport report = lab::watchBattle(battle.scene(), 60);
  const std::set<int>& states = report.fightStates.at(kLavaGolem);
  EXPECT_THAT(states, testing::IsSupersetOf({static_cast<int>(Golem::Enter), static_cast<int>(Golem::Approach),
                                             static_cast<int>(Golem::CloseRange), static_cast<int>(Golem::Smother),
                                             static_cast<int>(Golem::Curl)}));
  // One punch of the five is enough. The range test relies on Punch1 to Punch5 having consecutive
  // enum values with no other state between them.
  EXPECT_THAT(states, testing::Contains(testing::AllOf(testing::Ge(static_cast<int>(Golem::Punch1)),
                                                       testing::Le(static_cast<int>(Golem::Punch5)))));
  EXPECT_GT(report.damage[0], 0);

  // The loop walks a copy, so it stays valid even if kill() changes the register.
  for (const Ref<IAnimal>& animal : std::vector(IAnimal::animalRegister.begin(), IAnimal::animalRegister.end())) {
    animal->kill();
  }
  // The stones need time to come to rest before the count of awake bodies can be expected to reach
  // zero.
  battle.scene().runFor(20);
  EXPECT_EQ(body->findAllInChildren<MiscWeapon>().size(), 15u) << "each of its bodies is a loose stone";
  EXPECT_EQ(physicsCounts().awakeBodies, 0);
}

TEST(LavaGolem, ItsRollHurtsAnAllyInItsWayOnce) {
  lab::Arena arena;
  const Ref<IAnimal> golem = arena.place(kLavaGolem, {});
  // The ally stands at z 3.5, between the golem at the origin and the enemy at z 6, so a roll at
  // the enemy goes through him.
  const Ref<IAnimal> ally = arena.placeDummy({0, 0, 3.5f}, {.team = 1, .healthMultiplier = 50});
  arena.placeDummy({0.5f, 0, 6}, {.team = 2, .healthMultiplier = 50});
  arena.startBattle();
  ASSERT_TRUE(arena.runUntil([&] { return isIn(golem, Golem::Curl); }, 10));
  // Half a second beyond the roll's length, so that a late second hit would be counted too.
  arena.run(LavaGolemRoller::kRollTime + 0.5f);
  const float rollDamage = golem->object().findInChildren<LavaGolemRoller>()->damage;
  // The equality is exact on purpose: a second hit would make the sum twice the roller's damage.
  EXPECT_EQ(damageTo(*ally), rollDamage) << "an ally in the way, hit once by the whole roll";
}

TEST(HillGiant, EachLookIsItsOwnTemplateWithTheGiantsNumbering) {
  lab::Arena arena;
  for (const int index : {kHillGiant, 77, 78}) {
    IAnimal& giant = arena.place(index, {static_cast<float>(index), 0, 0});
    EXPECT_EQ(giant.getPrefabIndex(), index);
    EXPECT_EQ(giant.forcedMoveFinalDestinationSeparation(), 2);
    const RigidBodyMap& bodies = giant.rigidBodyControlScript->rigidBodies;
    // Only the first pair is spelled out, and the list takes its element type from it. The ASSERT
    // in the loop ends the test before a missing body could be dereferenced.
    for (const auto& [number, bone] : {std::pair{12, "handR"}, {13, "upperArmL"}, {15, "handL"}}) {
      ASSERT_NE(bodies.getRigidBody(number), nullptr) << number;
      EXPECT_EQ(bodies.getRigidBody(number)->object().name, bone) << index;
    }
  }
}

// One row of the table: the enemy line-up, the seed of the battle, and the moves that must all
// turn up in that single battle.
struct GiantFight {
  std::string enemies;
  int seed;
  std::vector<Giant> moves;
};

class HillGiantFights : public testing::TestWithParam<GiantFight> {};

// A man is grabbed and squeezed, a gorilla leaped at and crushed on the chest; both die in the grip.
TEST_P(HillGiantFights, PunchesAndKillsInItsGrip) {
  const GiantFight& fight = GetParam();
  lab::SandboxBattle battle(lab::drawUp({fmt::format("{}x1", kHillGiant), fight.enemies}), fight.seed);
  const lab::BattleReport report = lab::watchBattle(battle.scene(), 60);
  const std::set<int>& states = report.fightStates.at(kHillGiant);
  for (const Giant move : fight.moves) EXPECT_TRUE(states.contains(static_cast<int>(move))) << static_cast<int>(move);
  // Either arm will do, which is why no row lists a punch among its moves.
  EXPECT_TRUE(states.contains(static_cast<int>(Giant::RightPunch)) ||
              states.contains(static_cast<int>(Giant::LeftPunch)));
  // The giant's side is drawn up first. The winner is counted from 1, whereas the damage array is
  // indexed from 0.
  EXPECT_EQ(report.winner, 1);
}

// A row gets only one battle to show all its moves, so its result hangs on its seed. If the
// giant's choices change, a row may need another seed.
INSTANTIATE_TEST_SUITE_P(
    Enemies, HillGiantFights,
    testing::Values(GiantFight{"33x6", 1, {Giant::Guard, Giant::Grab, Giant::Squeeze, Giant::AfterSqueeze}},
                    GiantFight{"14x2", 2, {Giant::Leap, Giant::Crush, Giant::AfterCrush}}));

// Punch 3 is one that no draw offers against a man.
TEST(HillGiant, PlaysTheAttackThatItRehearsesInPlaceOfItsDraw) {
  // The fight state alone does not tell which punch is played, so each case also names the arm
  // animation it expects.
  struct Rehearsal {
    int move;
    Giant state;
    std::string_view arms;
  };
  for (const auto& [move, state, arms] :
       {Rehearsal{3, Giant::RightPunch, "ArmsPunch3"}, Rehearsal{HillGiant::kGrabMove, Giant::Grab, "ArmsGrab"}}) {
    lab::Arena arena;
    auto& giant = dynamic_cast<HillGiant&>(arena.place(kHillGiant, {}));
    // The first number past kLeapMove must be refused with an exception, and the giant must still
    // accept the valid move on the next line.
    EXPECT_THROW(giant.rehearse(HillGiant::kLeapMove + 1), std::invalid_argument);
    giant.rehearse(move);
    arena.place(kLegionnaire, {0, 0, 4}, 180, {.team = 2});
    arena.startBattle();
    const Ref<IAnimal> unit = giant;
    ASSERT_TRUE(arena.runUntil([&] { return isIn(unit, state); }, 15)) << move;
    // runUntil has just stopped at the step where the state was first seen, so the arm animation
    // has to begin together with the state.
    EXPECT_EQ(giant.armsAnimator->currentState(), arms);
  }
}

TEST(Demon, StandsOnItsOwnNumbering) {
  lab::Arena arena;
  IAnimal& demon = arena.place(kDemon, {});
  EXPECT_EQ(demon.forcedMoveFinalDestinationSeparation(), 3);
  const RigidBodyMap& bodies = demon.rigidBodyControlScript->rigidBodies;
  EXPECT_EQ(bodies.count(), 20);
  for (const auto& [number, bone] : {std::pair{4, "footR2"}, {9, "lowerSpine"}, {14, "fingersR"}, {19, "neck"}}) {
    ASSERT_NE(bodies.getRigidBody(number), nullptr) << number;
    EXPECT_EQ(bodies.getRigidBody(number)->object().name, bone);
  }
}

TEST(Demon, ItsRightJabThatNoDrawOffersLandsWhenRehearsed) {
  lab::Arena arena;
  auto& demon = dynamic_cast<Demon&>(arena.place(kDemon, {}));
  const Ref<IAnimal> dummy = arena.placeDummy({0, 0, 4}, {.team = 2, .healthMultiplier = 50});
  EXPECT_THROW(demon.rehearse(Demon::kActionCount), std::invalid_argument);
  demon.rehearse(Demon::kRightJab);
  arena.startBattle();
  // Entering the state is not yet a hit, so the battle runs on for a moment before the damage is
  // read.
  ASSERT_TRUE(arena.runUntil([&] { return isIn(demon, DemonFight::RightPunch); }, 15));
  arena.run(1.2f);
  EXPECT_GT(damageTo(*dummy), 0);
}

// Here the seed is only the first of several, and the moves may be spread over the battles of all
// of them.
struct DemonBattle {
  std::string enemies;
  int seed;
  std::vector<DemonFight> moves;
};

class DemonFights : public testing::TestWithParam<DemonBattle> {};

// Men are kicked, blasted and crushed; a gorilla is pinned and stabbed; a giant is punched, stabbed and kicked about.
TEST_P(DemonFights, PicksItsAttacksByTheEnemysWeightAndHeight) {
  constexpr int kSeeds = 3;
  const DemonBattle& fight = GetParam();
  std::set<int> wanted;
  for (const DemonFight move : fight.moves) wanted.insert(static_cast<int>(move));
  // Its choices are drawn: a battle of one seed may miss a move that the next one shows.
  std::set<int> states;
  // A row with seed 1 fights seeds 1, 2 and 3 at most, and stops as soon as all wanted states have
  // been seen. std::ranges::includes needs sorted ranges, which std::set provides. A row without
  // moves would fight no battle at all, since an empty set is always included.
  for (int seed = fight.seed; seed < fight.seed + kSeeds && !std::ranges::includes(states, wanted); ++seed) {
    lab::SandboxBattle battle(lab::drawUp({fmt::format("{}x1", kDemon), fight.enemies}), seed);
    const lab::BattleReport report = lab::watchBattle(battle.scene(), 40);
    EXPECT_GT(report.damage[0], 0) << seed;
    // merge moves nodes out of its source, and the report is const, so it is given a copy. States
    // seen in an earlier battle simply stay behind in that copy.
    states.merge(std::set<int>(report.fightStates.at(kDemon)));
  }
  // Other moves may show as well; only a missing one fails.
  EXPECT_THAT(states, testing::IsSupersetOf(wanted));
}

const std::vector<DemonFight> kMenFall{DemonFight::LeftKick, DemonFight::RightKick, DemonFight::GrabToLift,
                                       DemonFight::LiftAndCrush, DemonFight::JumpPunch};
const std::vector<DemonFight> kGorillaIsPinned{DemonFight::GrabToPin, DemonFight::PinAndStab};
const std::vector<DemonFight> kGiantIsBeaten{DemonFight::RoundHouseKick, DemonFight::LeftPunch, DemonFight::BoneStab,
                                             DemonFight::PowerfulPunch};
INSTANTIATE_TEST_SUITE_P(Enemies, DemonFights,
                         testing::Values(DemonBattle{"33x15", 1, kMenFall}, DemonBattle{"14x2", 1, kGorillaIsPinned},
                                         DemonBattle{fmt::format("{}x1", kHillGiant), 1, kGiantIsBeaten}));

}  // namespace
}  // namespace tussle
