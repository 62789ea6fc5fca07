/*
 * Sets one mantis zombie against different enemies and checks which attacks appear in the battle
 * report. Each row names moves that must occur and moves that must not, and the zombie must also
 * deal some damage.
 */
#include "lab/units/Battle.h"
#include "lab/units/Formation.h"
#include "lab/units/SandboxBattle.h"
#include "support/TestSupport.h"
#include "support/Units.h"
#include "units/humans/MantisZombie.h"

namespace tussle {
namespace {

using Fight = MantisZombie::Fight;

// A state in neither list goes unchecked, so a row can leave open what is merely likely.
struct ZombieFight {
  std::string enemies;
  int seed;
  std::vector<Fight> seen;
  std::vector<Fight> never;
};

class MantisZombieFights : public testing::TestWithParam<ZombieFight> {};

// Small, weak men are mostly hooked and ripped apart; a heavy beast only ever meets the blades.
TEST_P(MantisZombieFights, ChoosesItsAttacksByTheEnemysWeightAndHealth) {
  const ZombieFight& fight = GetParam();
  lab::SandboxBattle battle(lab::drawUp({fmt::format("{}x1", kMantisZombie), fight.enemies}), fight.seed);
  const lab::BattleReport report = lab::watchBattle(battle.scene(), 60);
  const std::set<int>& states = report.fightStates.at(kMantisZombie);
  for (const Fight move : fight.seen) EXPECT_TRUE(states.contains(static_cast<int>(move))) << static_cast<int>(move);
  for (const Fight move : fight.never) EXPECT_FALSE(states.contains(static_cast<int>(move))) << static_cast<int>(move);
  EXPECT_GT(report.damage[0], 0);
}

const std::vector<Fight> kHooks{Fight::HookPush, Fight::Rip};
const std::vector<Fight> kBlades{Fight::ThrustSeries, Fight::DoublePush, Fight::StrikeDown};
// The first row forbids nothing, as the blades may come out against men too. The second uses the
// hook list again, this time as the moves that must not appear.
INSTANTIATE_TEST_SUITE_P(Enemies, MantisZombieFights,
                         testing::Values(ZombieFight{"33x4", 1, kHooks, {}}, ZombieFight{"61x1", 1, kBlades, kHooks}));

}  // namespace
}  // namespace tussle
